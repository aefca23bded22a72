"""Furniture, fires and the tools of the trades."""

import random

from trades.colours import (
    BRONZE,
    CLAY,
    DARK_WOOD,
    FLAME,
    GLOOM,
    GOLD,
    INK,
    LINEN,
    MADDER,
    PALE_WOOD,
    ROPE,
    STEEL,
    STONE,
    WOOD,
    darker,
    lighter,
    mix,
)
from trades.drawing import Drawing
from trades.shapes import arch, blob, curve, lathe, line, oval, poly, puff, rect, spread, union


def pole(points, width=7, colour=PALE_WOOD):
    return Drawing().rod(points, width, colour)


def rope(points):
    """Taut between the points."""
    return Drawing().flat(line(points).buffer(3), ROPE)


def table(width=220, height=100, cloth=None):
    half, d = width / 2, Drawing()
    for x, foot, colour in (
        (34 - half, -16, DARK_WOOD),
        (half + 4, -16, DARK_WOOD),
        (14 - half, 0, WOOD),
        (half - 16, 0, WOOD),
    ):
        d.solid(rect(x - 7, -height, 14, height + foot, 2), colour)
    d.flat(
        poly([(-half, -height), (24 - half, -height - 24), (half + 24, -height - 24), (half, -height)]),
        PALE_WOOD,
        (line([(12 - half, -height - 12), (half + 12, -height - 12)]), WOOD),
    )
    d.flat(
        poly([(half, -height), (half + 24, -height - 24), (half + 24, -height - 11), (half, 13 - height)]), DARK_WOOD
    )
    d.flat(rect(-half, -height, width, 13), WOOD)
    if cloth:
        x = half * 0.6
        d.flat(
            poly(
                [
                    (-x, 56 - height),
                    (-x, -height),
                    (24 - x, -height - 24),
                    (x + 24, -height - 24),
                    (x, -height),
                    (x, 56 - height),
                ]
            ),
            cloth,
            (rect(-x, -height, 2 * x, 56), darker(cloth, 0.15)),
            (rect(-x, 40 - height, 2 * x, 6), GOLD),
        )
    return d


def stool():
    d = Drawing().rod("-20,-58 -28,-3", 9, WOOD).rod("20,-58 28,-3", 9, WOOD).rod("-23,-24 23,-24", 6, DARK_WOOD)
    return d.solid(rect(-34, -68, 68, 13, 5), PALE_WOOD)


def shelves(rows, width, pitch=96):
    """A rack with the given rows of pieces, the lowest first."""
    half, height = width / 2, pitch * len(rows) + 16
    d = Drawing().flat(rect(-half, -height, width, height), darker(DARK_WOOD, 0.4))
    for level, row in enumerate(rows):
        y = -14 - level * pitch
        d.fade(rect(-half, y - pitch + 12, width, 44), INK, None, opacity=0.6)
        for i, piece in enumerate(row):
            d.put(piece, -half + 10 + (width - 20) * (i + 0.5) / len(row), y)
        d.solid(rect(-half, y, width, 13), WOOD)
    for x in (-half - 8, half - 6):
        d.solid(rect(x, -height, 14, height), WOOD)
    return d.solid(rect(-half - 16, -height - 8, width + 32, 16, 3), PALE_WOOD)


def ladder(height=300, lean=60):
    d = Drawing()
    for t in spread(0.1, 0.92, int(height / 38)):
        d.rod([(lean * t - 22, -height * t), (lean * t + 22, -height * t)], 7, WOOD)
    return d.rod([(-22, 0), (lean - 22, -height)], 9, PALE_WOOD).rod([(22, 0), (lean + 22, -height)], 9, PALE_WOOD)


def fence(span):
    d = Drawing().rod([(0, -58), (span / 2, -54), (span, -60)], 8, PALE_WOOD).rod([(0, -26), (span, -28)], 8, PALE_WOOD)
    for i, x in enumerate(spread(6, span - 6, int(span / 70) + 1)):
        d.rod([(x, -3), (x + i % 3 * 2 - 2, -76)], 11, WOOD)
    return d


def wheel(radius, spokes=4, colour=WOOD, teeth=0):
    """Centred on the origin."""
    d, rim = Drawing(), max(radius * 0.17, 8)
    for i in range(spokes):
        d.put(pole([(4 - radius, 0), (radius - 4, 0)], rim * 0.7, darker(colour, 0.12)), turn=20 + 180 * i / spokes)
    for i in range(teeth):
        d.put(
            Drawing().flat(rect(radius - 4, -rim * 0.4, rim + 4, rim * 0.8), lighter(colour, 0.2)), turn=360 * i / teeth
        )
    d.solid(oval(0, 0, radius) - oval(0, 0, radius - rim), colour)
    return d.solid(oval(0, 0, rim * 1.2), darker(colour)).solid(oval(0, 0, rim * 0.5), BRONZE)


def cart(load):
    d = Drawing().rod("60,-70 200,-96", 9, WOOD).put(load, 0, -92)
    d.solid(
        poly("-104,-112 104,-112 94,-56 -94,-56"),
        PALE_WOOD,
        *((line([(-104, y), (104, y)]), DARK_WOOD) for y in (-93, -74)),
        (union(rect(x, -112, 10, 56) for x in (-80, 70)), WOOD)
    )
    return d.put(wheel(46), -6, -46)


def fire(size=1):
    d = Drawing()
    tongue = blob("-22,0 -32,-20 -24,-48! -19,-37 -12,-33! -11,-54 4,-78! 5,-56 15,-38! 21,-43 24,-54! 32,-22 22,0")
    for share, colour in ((1, "#E8501E"), (0.72, FLAME), (0.42, "#FFEE9A")):
        d.put(Drawing().wash(tongue, colour), scale=size * share)
    return d


def smoke(height=200, colour="#FFFFFF", drift=50, opacity=0.55, seed=0):
    rng, d = random.Random(seed), Drawing()
    for t in spread(0.08, 1, 7):
        radius = 12 + height * 0.17 * t
        x = drift * t * t + rng.uniform(-12, 12)
        d.wash(puff(x, -height * t, radius, radius * 0.75, radius * 0.4, seed), colour, opacity * (1.05 - t * 0.8), 2.5)
    return d


def _liquor(d, y, rx, ry, dye):
    ripples = [
        (oval(-rx * 0.1, y, rx * k, ry * k).exterior - rect(0, y - ry, rx, ry), lighter(dye, 0.45))
        for k in (0.35, 0.68)
    ]
    d.flat(oval(0, y, rx, ry), darker(dye, 0.35), (oval(0, y + ry * 0.3, rx, ry), dye), *ripples)


def vat(dye, colour=CLAY):
    d = Drawing()
    drips = union(line([(x, -100), (x, y)]).buffer(w) for x, y, w in ((-48, -52, 5), (-34, -66, 4), (30, -58, 5)))
    d.solid(
        blob("-84,-100! 84,-100! 88,-60 68,-8! 0,6 -68,-8! -88,-60"),
        colour,
        (curve("-90,-52 0,-32 90,-52").buffer(3), darker(colour)),
        (drips, dye),
    )
    d.solid(oval(0, -100, 92, 27), lighter(colour, 0.2), (oval(-40, -80, 22, 10), dye))
    _liquor(d, -101, 78, 19, dye)
    return d


def cauldron(dye):
    """A bronze pan on a brick hearth."""
    d = Drawing()
    bricks = [
        (rect(x + row % 2 * 18, y, 36, 19).exterior, darker(STONE, 0.4))
        for row, y in enumerate(range(-76, 0, 19))
        for x in range(-126, 100, 36)
    ]
    d.solid(blob("-92,-76! 92,-76! 96,-4! 0,6 -96,-4!"), STONE, *bricks).flat(arch(0, 4, 70, 60), "#5A1E14")
    d.put(fire(0.72), 0, 2).glow(0, -16, 90, FLAME, 0.45)
    d.solid(
        blob("-88,-128! 88,-128! 94,-98 78,-70 0,-62 -78,-70 -94,-98"),
        BRONZE,
        *((oval(x, -88 - abs(x) / 6, 3), darker(BRONZE, 0.4)) for x in range(-72, 80, 18))
    )
    d.solid(oval(0, -128, 96, 24), lighter(BRONZE, 0.25))
    _liquor(d, -129, 83, 17, dye)
    return d


def lamp(drop=90):
    """An oil lamp that hangs from the origin."""
    d = Drawing().stroke(line([(0, 0), (0, drop - 50), (-20, drop), (0, drop - 50), (20, drop)]))
    d.glow(0, drop - 12, 100, "#FFD98A", 0.6).put(fire(0.4), 0, drop + 2)
    return d.put(Drawing().solid(lathe("27,0! 20,13 5,19! 3,26!"), BRONZE), 0, drop)


def brazier():
    d = Drawing().rod("-16,-90 -14,-40 -30,-2", 6, GLOOM).rod("16,-90 14,-40 30,-2", 6, GLOOM)
    d.glow(0, -130, 130, "#FFC870", 0.55).put(fire(0.9), 0, -104)
    return d.solid(lathe("40,-110! 32,-92 10,-82!"), BRONZE)


def shears():
    """Spring shears, held at the origin and pointing right."""
    bow = curve("22,-13 -4,-13 -22,-15 -32,0 -22,15 -4,13 22,13").buffer(3.5)
    d = Drawing().solid(blob("16,17! 16,1! 90,22! 52,26"), darker(STEEL, 0.1))
    return d.solid(blob("16,-17! 16,3! 90,-22! 52,-26"), lighter(STEEL, 0.4)).solid(bow, "#66707E")


def hafted(kind, length=150):
    """A "pick", "hammer", "hoe" or "sickle" whose handle runs up from the origin."""
    heads = {
        "pick": "-56,16! -26,-6 0,-11 26,-6 56,16! 24,5 0,5 -24,5",
        "hammer": "-24,-13! 26,-15! 26,15! -24,13!",
        "hoe": "-8,-7! 20,-8! 54,4! 48,26! 16,6! -8,7!",
        "sickle": "-4,2! -12,-28 12,-54 50,-42! 14,-42 0,-24 5,2!",
    }
    d = pole([(0, 0), (0, -length)], 8)
    return d.put(Drawing().solid(blob(heads[kind]), darker(STEEL, 0.2)), 0, -length)


def anvil():
    d = Drawing().solid(
        blob("-40,-62! 40,-62! 46,-2! 0,4 -46,-2!"),
        WOOD,
        *((line([(x, -60), (x * 1.15, 4)]), DARK_WOOD) for x in (-24, -6, 14, 28))
    )
    return d.solid(
        blob("-52,-116! 36,-116! 78,-112! 50,-96 22,-88 20,-74 36,-60! -36,-60! -22,-76 -28,-92 -52,-98!"),
        "#5E6470",
        (rect(-52, -116, 130, 6), STEEL),
    )


def furnace():
    d = Drawing().glow(0, -270, 110, FLAME, 0.6).put(fire(1.15), 0, -246)
    courses = [(curve([(-110, y - 8), (0, y + 6), (110, y - 8)]), darker(CLAY, 0.4)) for y in range(-230, 0, 28)]
    joints = [
        (line([(x + row % 2 * 20, y + 4), (x + row % 2 * 20, y + 30)]), darker(CLAY, 0.4))
        for row, y in enumerate(range(-230, 0, 28))
        for x in range(-100, 100, 40)
    ]
    d.solid(
        lathe("46,-252! 46,-236! 40,-230 66,-150 98,-60 102,0!"),
        darker(CLAY, 0.12),
        *courses,
        *joints,
        (puff(0, -252, 60, 34, 10), mix(CLAY, INK, 0.6))
    )
    d.solid(arch(0, 0, 108, 112), STONE).flat(arch(0, 0, 78, 96), "#B8321A").put(fire(1.15), 0, -2)
    return d.glow(0, -36, 130, "#FFC24A", 0.55)


def scales(left, right):
    d = Drawing().solid(lathe("4,-150! 5,-30 12,-14 32,-6 32,0!"), BRONZE)
    for x, y, load in ((-70, -138, left), (70, -152, right)):
        d.stroke(line([(x - 30, y + 78), (x, y), (x + 30, y + 78)]), width=1.8).put(load, x, y + 80)
        d.put(Drawing().solid(lathe("35,0! 24,11 2,15!"), BRONZE), x, y + 77)
    return d.rod("-72,-138 72,-152", 7, BRONZE).solid(oval(0, -147, 9), GOLD)


def scroll():
    """Open, and centred on the origin."""
    d = Drawing().flat(
        rect(-30, -36, 60, 72),
        lighter(LINEN),
        *((line([(-20, y), (20 - y % 9, y)]), DARK_WOOD) for y in range(-22, 18, 9))
    )
    return d.rod("-32,-37 32,-37", 11, LINEN).rod("-32,37 32,37", 11, LINEN).solid(oval(14, 23, 8), MADDER)


def cup():
    return Drawing().solid(lathe("17,-28! 13,-15 4,-10 4,-4 10,0!"), BRONZE).flat(oval(0, -28, 16, 4), "#7A2030")


def rope_coil():
    d = Drawing()
    for y in (-8, -17, -26):
        d.solid(
            oval(0, y, 42, 13) - oval(0, y - 3, 24, 5),
            ROPE,
            *((line([(x, y - 14), (x + 6, y + 14)]), darker(ROPE)) for x in range(-40, 40, 9))
        )
    return d


def anchor():
    d = Drawing().solid(oval(0, -140, 14) - oval(0, -140, 7), BRONZE)
    iron = union(
        [
            rect(-6, -128, 12, 122),
            curve("-50,-46 -32,-14 0,-6 32,-14 50,-46").buffer(6),
            poly("-64,-36 -54,-66 -34,-44"),
            poly("64,-36 54,-66 34,-44"),
        ]
    )
    return d.solid(iron, "#66707E").rod("-36,-112 36,-112", 11, WOOD)


def bollard():
    return Drawing().solid(lathe("12,-66! 24,-58 17,-44 20,0!"), STONE).rod("-19,-32 0,-27 19,-32", 8, ROPE)


def rock(colour=STONE, seed=0):
    rng = random.Random(seed)
    top = [(x + rng.uniform(-7, 7), y + rng.uniform(-7, 7)) for x, y in ((-44, -28), (-16, -54), (22, -48), (46, -22))]
    return Drawing().flat(
        poly([(-52, 0), *top, (54, 0), (4, 6)]),
        colour,
        (poly([top[2], (60, -40), (60, 8), (0, 8), (8, -26)]), darker(colour, 0.28)),
        (poly([top[0], top[1], top[2], (8, -26)]), lighter(colour, 0.3)),
    )
