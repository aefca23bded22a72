"""Goods, gold and markers. They are shown as small as 22 pixels, so each is one bold shape in one hue.

Every dye is a vessel and every cloth a textile; a dye and its cloth share their colour and their motif.
"""

from kit.palette import CREAM, DYES, INK, LEAF, TEAL_LIGHT, WOOD, dark, light
from kit.svg import box, cord, flat, inked, line, mirrored, oval, place, polar, polygon, shaded, star

from .sheets import publish_grid
from .finish import AMBER, token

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
    return "M{:.1f} {:.1f}".format(*points[0]) + "".join(f"A{radius:.1f} {radius:.1f} 0 0 1 {px:.1f} {py:.1f}" for px, py in points[1:]) + "Z"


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
    return (_solid(heap, "#FFDE3D", grains) + _solid("M11 72H117Q112 102 82 108L87 117H41L46 108Q16 102 11 72Z", WELD, stripes, depth=5)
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
    return (inked(oval(67, 67, 52), _OCHRE, _PEN) + inked(oval(61, 61, 52), AMBER, _PEN)
            + line(oval(62, 62.5, 41), light(AMBER, 0.7), 3) + line(oval(61, 61, 41), _OCHRE, 3.5)
            + place(flat(galley, light(AMBER, 0.75)), 1.6, 1.8) + flat(galley, "#B9761A")
            + line("M16 50A47 47 0 0 1 50 15", "#FFFBE0", 4))


def first_player():
    """The cockerel, who is up before everyone."""
    plumes = "".join(inked(path, colour, 3) for path, colour in (
        ("M72 76C84 56 104 62 100 86Q94 72 80 82Z", "#E6822E"), ("M70 72C72 42 100 38 104 62Q88 54 80 78Z", MADDER),
        ("M68 70C60 40 78 24 92 34Q76 44 78 74Z", AMBER)))
    bird = "M35 42C35 28 53 28 54 42Q56 62 76 62Q86 66 80 78C72 98 32 94 35 62Z"
    return (_solid(star(64, 64, 58, 51, 18), AMBER, depth=3) + _solid(oval(64, 64, 46), TEAL_LIGHT, depth=3)
            + line("M54 88V101H47M65 88V101H58", AMBER, 3.5) + plumes
            + inked("M36 34Q28 22 39 24Q42 14 48 23Q59 20 53 36Z", MADDER, 3) + inked(oval(35, 51, 4.5, 7), MADDER, 2.5)
            + inked("M36 37L23 42 36 46Z", AMBER, 2.5) + shaded(bird, _LINEN, depth=4)
            + line("M49 66Q54 82 71 72", INK, 2.5) + flat(oval(43, 39, 2.5), INK))


def plain_cloth():
    weave = line("".join(f"M20 {y}H120" for y in range(56, 110, 11)) + "".join(f"M{x} 40V116" for x in range(32, 112, 11)),
                 "#D9CBAA", 2)
    return (_solid("M26 40H108Q104 76 116 106Q96 118 74 109T30 112Q20 80 26 40Z", _LINEN, weave)
            + _solid("M24 14H102C120 14 120 52 102 52H24Z", _LINEN, depth=8) + inked(oval(24, 33, 14, 19), "#EADDBE", _PEN)
            + line("M25 33c-4 4-7-6 0-8s7 16-2 17", INK, 3))


def blue_cloth():
    def fold(y, colour, *details):
        return _solid(f"M30 {y}H114Q109 {y + 15} 114 {y + 30}H30C6 {y + 30} 6 {y} 30 {y}Z", colour, *details, depth=4)

    return (fold(83, dark(WOAD, 0.12), _waves(99)) + fold(55, WOAD, _waves(71))
            + _solid("M40 18H102L114 44Q110 51 114 58H28C8 58 12 44 20 36Z", light(WOAD, 0.16),
                     line("M26 44H114", dark(WOAD), 3), depth=3))


def red_cloth():
    hanging = "M22 16H106V96L64 119 22 96Z"
    border = line("M32 30V90L64 107 96 90V30", AMBER, 3.5)
    return (_cord("M11 21H117", AMBER, 6)
            + _solid(hanging, MADDER, border, _lozenges((64,), 64, 25), flat(star(64, 64, 11, 8, 2), MADDER),
                     line("M22 30H106", dark(MADDER), 3)))


def yellow_cloth():
    stripes = line("M-16-26Q-6 0-16 26M6-26Q16 0 6 26M28-26Q38 0 28 26", _OCHRE, 7)
    roll = (_solid("M-36 10H44V36Q24 42 4 36T-36 38Z", dark(WELD, 0.08), line("M-16 20V44M6 20V44M28 20V44", _OCHRE, 7), depth=3)
            + _solid("M-40-24H40C60-24 60 22 40 22H-40Z", "#FFD435", stripes, depth=5)
            + inked(oval(-40, -1, 14, 23), light(WELD, 0.45), _PEN) + line("M-39-1c-4 4-7-7 0-10s7 20-2 22", INK, 3))
    return place(roll, 61, 59, turn=-32)


def brown_cloth():
    fringe = "".join(f"M{x} 12V116" for x in range(30, 100, 11))
    borders = line("M20 33H108M20 95H108", dark(WALNUT, 0.5), 5)
    rug = cord(fringe, light(WALNUT, 0.7), 4, 2.5) + _solid("M22 23H105Q101 64 105 105H22Q26 64 22 23Z", WALNUT, borders, _chevrons(59), _chevrons(79))
    return place(place(rug, -64, -64), 64, 64, turn=82, scale=0.98)


def black_cloth():
    cloak = "M48 20H80C100 30 108 72 118 106Q100 118 82 110Q64 122 46 110Q28 118 10 106C20 72 28 30 48 20Z"
    hem = line("M10 98Q28 110 46 102Q64 114 82 102Q100 110 118 98", _SILVER, 4)
    folds = line("M56 40Q48 70 46 110M72 40Q80 70 82 110", INK, 3)
    return (_solid(cloak, IRON, folds, hem, _sparkles((64, 80, 13), (34, 78, 8), (94, 78, 8)))
            + _solid("M44 12Q64 20 84 12L92 30Q74 44 64 36Q54 44 36 30Z", "#6C6B7C", depth=2) + inked(oval(64, 36, 7), AMBER, 3))


def victory_points():
    purple = "#8E3FA8"
    leaf = shaded("M0 0C-11-8-9-22 0-30C9-22 11-8 0 0Z", light(LEAF, 0.08), depth=2.5, width=3)
    branch = "".join(place(leaf, *polar(64, 62, 41, angle), size, angle + lean)
                     for angle in (-36, -8, 20, 48, 76) for lean, size in ((24, 0.86), (-30, 0.8)))
    return (_solid(oval(64, 62, 38), purple, depth=4) + mirrored(branch, 64)
            + shaded(star(64, 62, 31, 14.5), AMBER, depth=2.5, width=3.5)
            + inked(polygon([(64, 106), (48, 120), (44, 103), (64, 108), (84, 103), (80, 120)]), purple, 3.5)
            + inked(oval(64, 107, 6), light(purple, 0.2), 3.5))


def render():
    goods = (wool, woad, madder, weld, walnut, iron, gold, first_player, plain_cloth,
             blue_cloth, red_cloth, yellow_cloth, brown_cloth, black_cloth, victory_points)
    publish_grid("parts/products", [token(draw()) for draw in goods], columns=5)
