"""The three merchant ships, bound left. Their canvas is a separate white picture that takes the owner's colour."""

from kit.palette import CREAM, INK, MADDER, TEAL_LIGHT, TERRACOTTA, WOOD, WOOD_DARK, dark, light
from kit.svg import box, clipped, cord, flat, inked, line, linear, oval, place, shaded

from .sheets import Frame, publish_grid
from .finish import AMBER, CELL, token

_PEN = 2.4
_WHITE = "#FFFFFF"
_PLANK = "#B9783E"


def _solid(path, colour, *details, depth=2):
    return shaded(path, colour, *details, depth=depth, width=_PEN)


def _spar(path, thickness=2.6):
    return cord(path, WOOD, thickness, 1.6)


def _rigging(path):
    return line(path, INK, 1.1)


def _square_sail(x, top, width, height):
    """A sail bellying to the left under a yard centred on (x, top)."""
    half, belly = width / 2, width * 0.17

    def seam(share):
        """From the yard down to the foot, `share` of the way from the middle (0) to an edge (-1 or 1)."""
        return (x + half * share, top + 2 * share), f"c{-belly} {height * 0.3} {-belly} {height * 0.72} -1 {height}"

    (left, left_top), luff = seam(-1)
    (right, right_top), _ = seam(1)
    outline = (f"M{left} {left_top}{luff}Q{x - 4} {top + height - 9} {right - 1} {right_top + height}"
               f"c{-belly * 0.6} {-height * 0.3} {-belly * 0.6} {-height * 0.7} 1 {-height}Z")
    panels = "".join(line("M{} {}".format(*start) + run, "#000000", width / 7, opacity=0.13, stroke_linecap="square")
                     for start, run in map(seam, (-0.55, 0.05, 0.65)))
    cloth = flat(outline, linear((0.35, _WHITE), (1, "#D2D2D2"), end=(1, 0.5))) + clipped(outline, panels)
    return cloth + line(outline, INK, _PEN) + line(f"M{left - 4} {left_top - 0.3}L{right + 4} {right_top + 0.3}", INK, 4)


def _pennant(x, y, length):
    return place(inked("M0 0C-6-3-12 3-22-1L-16 4-21 8C-12 10-6 5 0 8Z", _WHITE, 1.7), x, y, length / 22)


def _hull(outline, sheer, stripe):
    """`sheer` is the line of the deck; the painted strake and the planks follow it."""
    planks = "".join(place(line(sheer, dark(_PLANK, 0.5), 1), 0, drop) for drop in (13, 18, 23))
    strake = place(line(sheer, INK, 10.5) + line(sheer, stripe, 8) + line(sheer, AMBER, 2.2, stroke_dasharray="0.1 6"), 0, 4)
    return _solid(outline, _PLANK, planks, strake, depth=4)


def _eye(x, y):
    return place(inked("M-6 0Q0-6 6 0Q0 5-6 0Z", _WHITE, 1.4) + flat(oval(-0.6, -0.3, 2), INK), x, y, turn=14)


def _amphorae(*places):
    jar = shaded("M-3-14H3V-10C9-8 7 2 3 6H-3C-7 2-9-8-3-10Z", TERRACOTTA, depth=1.5, width=1.7) + line("M-4-14H4", INK, 2.4)
    return "".join(place(jar, x, y) for x, y in places)


def _bale(x, y):
    return shaded(box(x, y, 15, 13, 4), CREAM, line(f"M{x + 5} {y}v13M{x + 10} {y}v13", WOOD_DARK, 1.2), depth=1.5, width=1.7)


def _rudder(x, y):
    return place(_spar("M0-8V10", 2.2) + inked("M-2 7H2Q7 14 4 25H-4Q-6 14-2 7Z", light(_PLANK, 0.3), 1.8), x, y, turn=-28)


def _wake(left, crests, y):
    foam = f"M{left} {y}" + "q3-8 9-5q-2 4 5 5" * crests + f"q{-crests * 7} 11 {-crests * 14} 0Z"
    return inked(foam, "#DDF1F0", 1.6)


def coaster():
    outline = "M22 74Q27 70 29 76Q32 91 48 92H78Q96 90 96 76Q96 68 103 69C112 82 104 113 78 114H50C30 113 22 94 22 74Z"
    hull = (_rigging("M62 40L26 76M62 40L99 74") + _spar("M62 33V96") + _amphorae((74, 91), (84, 89)) + _bale(42, 83)
            + _hull(outline, "M20 80Q32 93 48 92H78Q96 92 108 78", TEAL_LIGHT) + _eye(39, 101) + _rudder(92, 92) + _wake(28, 5, 115))
    return hull, _pennant(61, 30, 17) + _square_sail(64, 45, 44, 34)


def trader():
    outline = "M14 72L24 72Q26 88 44 89H84Q104 87 105 70C106 60 101 57 98 56C108 48 119 60 117 76C115 98 104 114 84 114H44C22 113 14 94 14 72Z"
    horse = (_solid("M22 52Q31 58 27 76H21Z", WOOD_DARK, depth=1)
             + _solid("M14 78Q13 70 16 65L9 68Q4 66 6 62L15 52 17 46 21 52Q27 60 25 78Z", AMBER) + flat(oval(15.5, 57.5, 1.4), INK))
    hull = (_rigging("M64 24L25 74M64 24L106 70") + _spar("M64 16V92", 3.2) + _amphorae((76, 88), (86, 87), (95, 84))
            + _bale(33, 78) + _bale(47, 80) + _hull(outline, "M10 76Q26 90 44 89H84Q106 89 120 70", MADDER) + horse
            + _eye(32, 99) + _rudder(101, 90) + _wake(21, 6, 115))
    return hull, _pennant(63, 13, 20) + _square_sail(67, 29, 60, 44)


def grain_ship():
    outline = "M7 72L15 70Q18 84 36 85H84V79H106Q112 78 112 70H122C124 96 110 116 88 116H40C16 115 8 94 7 72Z"
    swan = (_solid("M112 74C114 64 106 60 107 52C108 43 121 43 121 51Q118 54 114 52C116 58 123 62 122 74Z", CREAM, depth=1.5)
            + inked("M120 49L124.5 54 119 53Z", TERRACOTTA, 1.2) + flat(oval(116, 48.5, 1.1), INK))
    cabin = (_solid(box(88, 68, 21, 14), CREAM, flat("M92 80v-5a2.5 2.5 0 0 1 5 0v5ZM100 80v-5a2.5 2.5 0 0 1 5 0v5Z", INK))
             + _solid("M85 69L90 62H107L112 69Z", TERRACOTTA, depth=1))
    wale = line("M10 91Q24 104 40 103H86Q110 103 122 86", AMBER, 2)
    hull = (_rigging("M68 12L19 42M68 12L108 62") + _spar("M68 7V88", 3.6) + _spar("M30 84L17 38") + cabin
            + _amphorae((38, 83), (47, 84), (56, 84)) + _bale(70, 76)
            + _hull(outline, "M4 72Q18 86 36 85H84Q110 86 124 70", TEAL_LIGHT) + clipped(outline, wale) + swan
            + inked(oval(11, 68, 5), AMBER, 2) + _eye(24, 93) + _rudder(106, 91) + _wake(15, 7, 117))
    topsail = inked("M68 8Q52 13 42 21L96 25Q82 14 68 8Z", "#EEEEEE", 2)
    return hull, topsail + _square_sail(20, 45, 21, 19) + _square_sail(70, 24, 64, 48)


def render():
    for number, draw in enumerate((coaster, trader, grain_ship), 1):
        hull, canvas = draw()
        publish_grid(f"parts/ship{number}", [token(hull + canvas, keyline=0.9)])
        publish_grid(f"parts/shipOver{number}", [Frame(canvas, CELL, CELL)])
