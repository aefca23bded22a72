"""Goods, gold and markers. They are shown as small as 22 pixels, so each is one bold shape in one hue.

Every dye is a vessel and every cloth a textile; a dye and its cloth share their colour and their motif.
"""

from kit.palette import CREAM, DYES, INK, SEA, WOOD, dark, light
from kit.svg import box, cord, flat, inked, line, mirrored, oval, place, polar, polygon, shaded, star

from .finish import AMBER, token
from .materials import scalloped
from .sheets import publish_grid

_PEN = 4.5
_LINEN = "#FAF3E0"
_OCHRE = "#C98A1B"
_SILVER = "#D5D8E2"
WOAD, MADDER, WELD, WALNUT, IRON = DYES.values()


def _solid(path, colour, *details, depth=7):
    return shaded(path, colour, *details, depth=depth, width=_PEN)


def _cord(path, colour, thickness):
    return cord(path, colour, thickness, 4)


def _gloss(path):
    return line(path, "#FFFFFF", 4.5, opacity=0.55)


def _waves(y):
    return line(f"M0 {y}" + "q6-9 12 0t12 0" * 6, CREAM, 4.5)


def _lozenges(xs, y, size):
    return "".join(flat(star(x, y, size, size * 0.7, 2), AMBER) for x in xs)


def _chevrons(y):
    return line(f"M4 {y}" + "l10-10 10 10" * 6, light(WALNUT, 0.7), 4.5)


def _sparkles(*places):
    return "".join(flat(star(x, y, size, size * 0.36, 4), _SILVER) for x, y, size in places)


def _puffs(x, y, rx, ry, count):
    """The outline of a cloud."""
    points = [(x + rx * px, y + ry * py) for px, py in (polar(0, 0, 1, 360 * i / count) for i in range(count + 1))]
    radius = 1.75 * (rx + ry) / count
    arcs = "".join(f"A{radius:.1f} {radius:.1f} 0 0 1 {px:.1f} {py:.1f}" for px, py in points[1:])
    return "M{:.1f} {:.1f}".format(*points[0]) + arcs + "Z"


def wool():
    muzzle = "#6B5B58"
    curls = line("M72 46a7 7 0 1 1 10 8M90 66a7 7 0 1 1 2 12M62 76a7 7 0 1 0 12 4", "#C9B999", 3.5)
    eyes = "".join(flat(oval(x, 57, 4.4), "#FFFFFF") + flat(oval(x - 0.5, 57.6, 2.4), INK) for x in (28, 43))
    return (_cord("M50 96V113M88 96V113", muzzle, 7) + _solid(_puffs(69, 63, 43, 34, 10), "#FFFDF6", curls)
            + inked("M24 45Q10 43 7 56Q18 60 26 54ZM47 45Q62 43 65 56Q54 60 45 54Z", muzzle, 4)
            + _solid("M19 52C19 34 52 34 52 52C52 70 45 83 35 83S19 70 19 52Z", muzzle, depth=3) + eyes
            + line("M31 71L35 75 39 71", "#F0B8A8", 3) + inked(_puffs(35, 38, 13, 7, 6), "#FFFDF6", 3.5))


def woad():
    flask = "M52 26H76V42C122 54 116 118 64 118S6 54 52 42Z"
    return (_solid(box(53, 9, 22, 18, 4), WOOD, depth=3) + _solid(flask, WOAD, _waves(84), _gloss("M31 70Q35 58 47 53"))
            + _solid(box(44, 23, 40, 11, 5), light(WOAD, 0.3), depth=2))


def madder():
    amphora = "M51 18H77V34C108 42 100 84 72 106L80 119H48L56 106C28 84 20 42 51 34Z"
    return (mirrored(_cord("M76 25C108 14 114 46 94 58", MADDER, 5), 64)
            + _solid(amphora, MADDER, _lozenges((44, 64, 84), 66, 12), _gloss("M40 51Q43 45 50 42"))
            + _solid(box(44, 9, 40, 12, 5), light(MADDER, 0.15), depth=2))


def weld():
    heap = "M18 72C38 56 50 18 64 18S90 56 110 72Z"
    grains = "".join(flat(oval(x, y, 2.4), _OCHRE) for x, y in ((66, 38), (55, 52), (76, 54), (64, 60)))
    stripes = line("M32 70L42 112M53 70L57 112M75 70L71 112M96 70L86 112", _OCHRE, 6)
    return (_solid(heap, "#FFDE3D", grains)
            + _solid("M11 72H117Q112 102 82 108L87 117H41L46 108Q16 102 11 72Z", WELD, stripes, depth=5)
            + _solid(box(8, 66, 112, 11, 5), light(WELD, 0.2), depth=2))


def walnut():
    cask = "M31 26C16 52 16 86 31 110Q64 125 97 110C112 86 112 52 97 26Z"
    hoops = line("M16 44Q64 64 112 44M16 92Q64 112 112 92", dark(WALNUT, 0.55), 6)
    return (_solid(cask, WALNUT, hoops, _chevrons(83)) + inked(oval(64, 26, 34, 15), light(WALNUT, 0.3), _PEN)
            + flat(oval(64, 27, 26, 9), dark(WALNUT, 0.45)) + line("M48 26Q54 22 63 22", light(WALNUT), 3))


def iron():
    pot = "M25 50C0 84 26 112 64 112S128 84 103 50Z"
    return (_cord("M24 50C24-2 104-2 104 50", "#8A8C9A", 3.5) + _cord("M39 102L33 115M89 102L95 115", IRON, 6)
            + _solid(pot, IRON, _sparkles((64, 86, 15), (38, 80, 8), (90, 80, 8)))
            + inked(oval(64, 50, 47, 14), "#767888", _PEN) + flat(oval(64, 50, 37, 7.5), "#1C1A22")
            + line("M42 50Q50 46 60 46", "#767888", 2.5))


def gold():
    """A coin struck with a galley."""
    galley = "M33 68Q42 73 61 73V67H46Q41 52 47 39H76Q70 52 77 67H66V73Q82 73 90 62Q88 87 62 87Q40 87 33 68Z"
    return (inked(oval(66, 66, 52), _OCHRE, _PEN) + inked(oval(61, 61, 52), AMBER, _PEN)
            + line(oval(62, 62.5, 41), light(AMBER, 0.7), 3) + line(oval(61, 61, 41), _OCHRE, 3.5)
            + place(flat(galley, light(AMBER, 0.75)), 1.6, 1.8) + flat(galley, "#B9761A")
            + line("M16 50A47 47 0 0 1 50 15", "#FFFBE0", 4))


def first_player():
    """The cockerel, who is up before everyone."""
    plumes = "".join(inked(path, colour, 3) for path, colour in (
        ("M72 76C84 56 104 62 100 86Q94 72 80 82Z", "#E6822E"), ("M70 72C72 42 100 38 104 62Q88 54 80 78Z", MADDER),
        ("M68 70C60 40 78 24 92 34Q76 44 78 74Z", AMBER)))
    bird = "M35 42C35 28 53 28 54 42Q56 62 76 62Q86 66 80 78C72 98 32 94 35 62Z"
    return (shaded(scalloped(64, 64, 57, 16, 4), AMBER, depth=2, width=3.5) + shaded(oval(64, 64, 45), SEA, depth=3)
            + line("M54 88V101H47M65 88V101H58", AMBER, 3.5) + plumes
            + inked("M36 34Q28 22 39 24Q42 14 48 23Q59 20 53 36Z", MADDER, 3) + inked(oval(35, 51, 4.5, 7), MADDER, 2.5)
            + inked("M36 37L23 42 36 46Z", AMBER, 2.5) + shaded(bird, _LINEN, depth=4)
            + line("M49 66Q54 82 71 72", INK, 2.5) + flat(oval(43, 39, 2.5), INK))


def plain_cloth():
    """A folded length of linen, its fringed end hanging over the front."""

    def fold(y, colour):
        return _solid(f"M12 {y}L58 {y - 26}Q66 {y - 29} 74 {y - 25}L116 {y - 6}Q123 {y + 4} 115 {y + 13}L68 {y + 41}"
                      f"Q60 {y + 45} 52 {y + 41}L13 {y + 20}Q5 {y + 10} 12 {y}Z", colour, depth=5)

    selvedge = line("M22 38L68 60V90M30 33L76 55V86", "#C2A877", 3)
    fringe = cord("".join(f"M{64 + 9.5 * i} {90 - 5.5 * i}v12" for i in range(6)), _LINEN, 3.5, 2.5)
    top = "M11 40L58 15Q66 11 74 15L112 32Q118 36 117 44L116 66 59 97Q62 76 52 71L15 57Q6 50 11 40Z"
    crease = line("M14 42L54 59Q60 62 66 58L110 35", "#C2A877", 3)
    return (fold(74, "#E4D3AC") + fold(56, "#F0E4C6") + fringe
            + _solid(top, "#FFFCF2", flat("M60 61L120 30V110H56Z", "#EFE3C6"), selvedge, crease, depth=3))


def blue_cloth():
    tunic = "M48 14Q64 28 80 14L98 20 119 50 101 63 91 50Q88 70 101 112Q64 122 27 112Q40 70 37 50L27 63 9 50 30 20Z"
    trim = mirrored(line("M14 42L32 55", CREAM, 4.5), 64) + line("M43 17Q64 42 85 17", CREAM, 4.5)
    folds = line("M52 70L48 88M76 70L80 88", dark(WOAD), 3)
    return _solid(tunic, WOAD, trim, folds, _waves(102), line("M38 66Q64 73 90 66", dark(WOAD, 0.5), 6), depth=5)


def red_cloth():
    hanging = "M22 16H106V96L64 119 22 96Z"
    border = line("M32 30V90L64 107 96 90V30", AMBER, 3.5)
    return (_cord("M11 21H117", AMBER, 6)
            + _solid(hanging, MADDER, border, _lozenges((64,), 64, 25), flat(star(64, 64, 11, 8, 2), MADDER),
                     line("M22 30H106", dark(MADDER), 3)))


def yellow_cloth():
    stripes = line("M-16-26Q-6 0-16 26M6-26Q16 0 6 26M28-26Q38 0 28 26", _OCHRE, 7)
    roll = (_solid("M-36 10H44V36Q24 42 4 36T-36 38Z", dark(WELD, 0.08),
                   line("M-16 20V44M6 20V44M28 20V44", _OCHRE, 7), depth=3)
            + _solid("M-40-24H40C60-24 60 22 40 22H-40Z", "#FFD435", stripes, depth=5)
            + inked(oval(-40, -1, 14, 23), light(WELD, 0.45), _PEN) + line("M-39-1c-4 4-7-7 0-10s7 20-2 22", INK, 3))
    return place(roll, 61, 59, 1.03, -32)


def brown_cloth():
    fringe = "".join(f"M{x} 14V114" for x in range(30, 100, 11))
    borders = line("M20 33H108M20 95H108", dark(WALNUT, 0.5), 5)
    pile = _solid("M22 23H105Q101 64 105 105H22Q26 64 22 23Z", WALNUT, borders, _chevrons(59), _chevrons(79))
    rug = cord(fringe, light(WALNUT, 0.7), 4, 2.5) + pile
    return place(place(rug, -64, -64), 64, 64, turn=82, scale=0.98)


def black_cloth():
    cloak = "M44 38H84C102 46 108 78 119 104Q102 119 84 112H44Q26 119 9 104C20 78 26 46 44 38Z"
    lining = inked("M64 50Q68 88 84 112Q64 119 44 112Q60 88 64 50Z", "#1C1A22", 3)
    hem = mirrored(line("M60 58Q56 86 40 106Q26 110 14 99", _SILVER, 3.5), 64)
    return (_solid(cloak, IRON, hem, _sparkles((38, 76, 11), (90, 76, 11))) + lining
            + _solid("M64 8C84 14 92 30 88 44Q76 54 64 54T40 44C36 30 44 14 64 8Z", light(IRON, 0.1), depth=3)
            + flat("M64 22Q78 30 77 42L64 51 51 42Q50 30 64 22Z", "#1C1A22") + inked(oval(64, 54, 6.5), _SILVER, 3))


def victory_points():
    purple = "#8E3FA8"
    leaf = shaded("M0 0C-11-8-9-22 0-30C9-22 11-8 0 0Z", "#7DBB45", depth=2, width=2.4)
    branch = "".join(place(leaf, *polar(64, 62, 42, angle), size, angle + lean)
                     for angle in (-36, -8, 20, 48, 76) for lean, size in ((24, 0.86), (-30, 0.8)))
    return (_solid(oval(64, 62, 38), purple, depth=4) + mirrored(branch, 64)
            + shaded(star(64, 62, 31, 14.5), AMBER, depth=2.5, width=3.5)
            + inked(polygon([(64, 106), (48, 120), (44, 103), (64, 108), (84, 103), (80, 120)]), purple, 3.5)
            + inked(oval(64, 107, 6), light(purple, 0.2), 3.5))


def render():
    goods = (wool, woad, madder, weld, walnut, iron, gold, first_player, plain_cloth,
             blue_cloth, red_cloth, yellow_cloth, brown_cloth, black_cloth, victory_points)
    publish_grid("parts/products", [token(draw()) for draw in goods], columns=5, quantise=True)
