"""The three merchant ships, bound left. Their canvas is a separate white picture that takes the owner's colour."""

from typing import NamedTuple

from kit.palette import CREAM, INK, TEAL_DARK, TEAL_LIGHT, TERRACOTTA, WOOD, WOOD_DARK, dark, light
from kit.svg import box, clipped, cord, define, flat, group, inked, line, linear, oval, place, shaded, star, tag

from .finish import AMBER, CELL, token
from .sheets import Frame, publish_grid

_PEN = 2.4
_WHITE = "#FFFFFF"
_PLANK = "#B9783E"


class Ship(NamedTuple):
    hull: str
    canvas: str
    #: What lies over the canvas and keeps its own colours: yards, hems and the sail's device.
    trim: str
    wake: str


def _solid(path, colour, *details, depth=2):
    return shaded(path, colour, *details, depth=depth, width=_PEN)


def _spar(path, thickness=2.6):
    return cord(path, WOOD, thickness, 1.6)


def _rigging(path):
    return line(path, INK, 1.1)


def _square_sail(x, top, width, height, device=""):
    """The canvas and the trim of a sail bellying to the left under a yard centred on (x, top)."""
    half, belly = width / 2, width * 0.17

    def seam(share):
        """From the yard down to the foot, `share` of the way from the middle (0) to an edge (-1 or 1)."""
        return f"M{x + half * share} {top + 2 * share}c{-belly} {height * 0.3} {-belly} {height * 0.72} -1 {height}"

    foot = f"Q{x - 4} {top + height - 9} {x + half - 1} {top + 2 + height}"
    outline = f"{seam(-1)}{foot}c{-belly * 0.6} {-height * 0.3} {-belly * 0.6} {-height * 0.7} 1 {-height}Z"
    panels = line("".join(map(seam, (-0.55, 0.05, 0.65))), "#000000", width / 7, opacity=0.09)
    canvas = flat(outline, linear((0.45, _WHITE), (1, "#D8D8D8"), end=(1, 0.5))) + clipped(outline, panels)
    # A little wider than the trim's outline, so that no white shows between the two pictures.
    canvas += line(outline, INK, _PEN + 0.2)
    hem = place(line(f"M{x - half - 6} {top + height}{foot}", CREAM, height / 18), 0, -height / 9)
    trim = (clipped(outline, hem) + place(device, x - belly * 0.65, top + height * 0.41, height / 44, 3)
            + line(outline, INK, _PEN - 0.7)
            + _spar(f"M{x - half - 3} {top - 2.3}L{x + half + 3} {top + 2.3}", 2.2))
    return canvas, trim


def _pennant(x, y, length):
    return place(inked("M0 0C-6-3-12 3-22-1L-16 4-21 8C-12 10-6 5 0 8Z", _WHITE, 1.7), x, y, length / 22)


def _hull(outline, sheer, stripe):
    """`sheer` is the line of the deck; the painted strake and the planks follow it."""
    planks = "".join(place(line(sheer, dark(_PLANK, 0.5), 1), 0, drop) for drop in (13, 18, 23))
    strake = place(line(sheer, INK, 10.5) + line(sheer, stripe, 8) + line(sheer, AMBER, 2.2, stroke_dasharray="0.1 6"),
                   0, 4)
    return _solid(outline, _PLANK, planks, strake, depth=4)


def _eye(x, y):
    return place(inked("M-6 0Q0-6 6 0Q0 5-6 0Z", _WHITE, 1.4) + flat(oval(-0.6, -0.3, 2), INK), x, y, turn=14)


def _amphorae(*places):
    jar = (shaded("M-3-14H3V-10C9-8 7 2 3 6H-3C-7 2-9-8-3-10Z", TERRACOTTA, depth=1.5, width=1.7)
           + line("M-4-14H4", INK, 2.4))
    return "".join(place(jar, x, y) for x, y in places)


def _bale(x, y):
    return shaded(box(x, y, 15, 13, 4), CREAM, line(f"M{x + 5} {y}v13M{x + 10} {y}v13", WOOD_DARK, 1.2), depth=1.5,
                  width=1.7)


def _rudder(x, y):
    return place(_spar("M0-8V10", 2.2) + inked("M-2 7H2Q7 14 4 25H-4Q-6 14-2 7Z", light(_PLANK, 0.3), 1.8), x, y,
                 turn=-28)


def _wake(bow, stern, y):
    """Foam along the waterline, heaped at the bow and trailing astern."""
    crests = round((stern - bow) / 15)
    step = (stern - bow - 12) / crests
    foam = (f"M{bow - 3} {y - 1}q5-1 2-8q9-1 13 7" + f"q{step * 0.35} -6 {step * 0.6} -3t{step * 0.4} 3.4" * crests
            + f"Q{(bow + stern) / 2} {y + 9} {bow - 3} {y - 1}Z")
    ripples = line(f"M{stern - 8} {y + 5}h15M{bow + 2} {y + 5.5}h12", _WHITE, 1.8, opacity=0.85)
    shadow = flat(oval((bow + stern) / 2 + 2, y + 2, (stern - bow) / 2 + 6, 5), TEAL_DARK, opacity=0.25)
    return shadow + flat(foam, "#F4FBF8") + ripples


def coaster():
    outline = "M22 74Q27 70 29 76Q32 91 48 92H78Q96 90 96 76Q96 68 103 69C112 82 104 113 78 114H50C30 113 22 94 22 74Z"
    hull = (_rigging("M62 40L26 76M62 40L99 74") + _spar("M62 27V96") + _amphorae((74, 91), (84, 89)) + _bale(42, 83)
            + _hull(outline, "M20 80Q32 93 48 92H78Q96 92 108 78", TEAL_LIGHT) + _eye(39, 101) + _rudder(92, 92))
    canvas, trim = _square_sail(64, 42, 48, 37, flat(star(0, 0, 12, 4, 4), CREAM))
    return Ship(hull, _pennant(61, 27, 17) + canvas, trim, _wake(30, 100, 113))


def trader():
    outline = ("M14 72L24 72Q26 88 44 89H84Q104 87 105 70C106 60 101 57 98 56C108 48 119 60 117 76"
               "C115 98 104 114 84 114H44C22 113 14 94 14 72Z")
    horse = (_solid("M22 52Q31 58 27 76H21Z", WOOD_DARK, depth=1)
             + _solid("M14 78Q13 70 16 65L9 68Q4 66 6 62L15 52 17 46 21 52Q27 60 25 78Z", AMBER)
             + flat(oval(15.5, 57.5, 1.4), INK))
    hull = (_rigging("M64 24L25 74M64 24L106 70") + _spar("M64 12V92", 3.2) + _amphorae((76, 88), (86, 87), (95, 84))
            + _bale(33, 78) + _bale(47, 80) + _hull(outline, "M10 76Q26 90 44 89H84Q106 89 120 70", WOOD_DARK) + horse
            + _eye(32, 99) + _rudder(101, 90))
    canvas, trim = _square_sail(67, 28, 60, 45, flat(star(0, 0, 12, 4.6, 8), CREAM))
    return Ship(hull, _pennant(63, 12, 20) + canvas, trim, _wake(22, 108, 113))


def grain_ship():
    outline = "M7 72L15 70Q18 84 36 85H84V79H106Q112 78 112 70H122C124 96 110 116 88 116H40C16 115 8 94 7 72Z"
    swan = (_solid("M112 74C114 64 106 60 107 52C108 43 121 43 121 51Q118 54 114 52C116 58 123 62 122 74Z", CREAM,
                   depth=1.5)
            + inked("M120 49L124.5 54 119 53Z", TERRACOTTA, 1.2) + flat(oval(116, 48.5, 1.1), INK))
    cabin = (_solid(box(88, 68, 21, 14), CREAM,
                    flat("M92 80v-5a2.5 2.5 0 0 1 5 0v5ZM100 80v-5a2.5 2.5 0 0 1 5 0v5Z", INK))
             + _solid("M85 69L90 62H107L112 69Z", TERRACOTTA, depth=1))
    wale = line("M10 91Q24 104 40 103H86Q110 103 122 86", AMBER, 2)
    hull = (_rigging("M68 12L19 42M68 12L108 62") + _spar("M68 7V88", 3.6) + _spar("M30 84L17 38") + cabin
            + _amphorae((38, 83), (47, 84), (56, 84)) + _bale(70, 76)
            + _hull(outline, "M4 72Q18 86 36 85H84Q110 86 124 70", TEAL_LIGHT) + clipped(outline, wale) + swan
            + inked(oval(11, 69, 5.5), AMBER, 2) + line("M11 69a1.2 1.2 0 1 1 2 1.6a3 3 0 1 1-1-5", INK, 1)
            + _eye(24, 93) + _rudder(106, 91))
    topsail = inked("M68 8Q52 13 42 21L96 25Q82 14 68 8Z", "#EEEEEE", 2)
    foresail, fore_trim = _square_sail(17.5, 41, 16, 20)
    sun = line(oval(0, 0, 11.5), CREAM, 1.6) + flat(star(0, 0, 10.5, 3.8, 8), CREAM)
    mainsail, main_trim = _square_sail(71, 23, 60, 47, sun)
    return Ship(hull, topsail + foresail + mainsail, fore_trim + main_trim, _wake(16, 112, 115))


def _without(picture, holes):
    """The picture with the shapes of `holes` cut out of it."""
    blacken = define("filter", tag("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0"))
    return group(picture, mask=define("mask", flat(box(0, 0, CELL, CELL), _WHITE), group(holes, filter=blacken)))


def render():
    for number, ship in enumerate((coaster(), trader(), grain_ship()), 1):
        afloat = token(ship.hull + ship.canvas + ship.trim, keyline=0.8).body + ship.wake
        publish_grid(f"parts/ship{number}", [Frame(afloat, CELL, CELL)])
        publish_grid(f"parts/shipOver{number}", [Frame(_without(ship.canvas, ship.trim), CELL, CELL)])
