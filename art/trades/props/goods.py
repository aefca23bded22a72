"""Wool, cloth and dyes, and what they are kept in."""

import random

from trades.colours import CLAY, DARK_WOOD, GOLD, INK, LINEN, SACKING, STRAW, WOAD, WOOD, WOOL, darker, lighter, varied
from trades.drawing import Drawing
from trades.props.animals import woolly
from trades.props.plants import flower_spike
from trades.shapes import blob, curve, lathe, line, oval, polar, poly, puff, rect, scatter, spread, taper, turned, union

HESSIAN = "#E2CC9E"


def _band(y, width, sag=5, reach=70):
    return curve([(-reach, y - sag), (0, y + sag), (reach, y - sag)]).buffer(width / 2)


def zigzag(left, right, y, step):
    count = max(int((right - left) / step), 2)
    return line([(x, y + step * (0.45 if i % 2 else -0.45)) for i, x in enumerate(spread(left, right, count + 1))])


def amphora(colour=CLAY, band=INK):
    d = Drawing()
    for side in (-1, 1):
        d.rod([(side * 9, -116), (side * 27, -116), (side * 26, -88)], 6, colour)
    d.solid(
        lathe("15,-130! 15,-124! 10,-120 12,-102 33,-84 33,-54 16,-18 8,-8! 15,0!"),
        colour,
        (_band(-76, 17), band),
        (zigzag(-36, 36, -72, 8), lighter(colour)),
        (_band(-54, 3), band),
    )
    return d


def jar(dye, colour=CLAY):
    """A wide pot brimming with dye."""
    d = Drawing()
    drip = taper("-12,-70 -13,-46", 5, 3) | taper("4,-70 4,-56", 4, 3)
    d.solid(
        lathe("28,-72! 25,-62! 40,-44 37,-18 22,0!"),
        colour,
        (_band(-36, 13), dye),
        (drip, dye),
        (zigzag(-42, 42, -32, 8), lighter(colour, 0.6)),
    )
    return d.solid(oval(0, -72, 31, 9), lighter(colour, 0.2)).flat(oval(0, -72, 24, 5.5), dye)


def heap(colour, width=40, height=36):
    return Drawing().solid(
        blob(
            [
                (-width, 2),
                (-width * 0.5, -height * 0.55),
                (0, -height),
                (width * 0.5, -height * 0.55),
                (width, 2),
                (0, 8),
            ]
        ),
        colour,
    )


def _piled(width, height, size):
    """The centres of things of one size in a pile, from the top down."""
    rows = max(int(height / size / 1.2), 1)
    for row in range(rows, -1, -1):
        half = (width - size) * (1 - row / (rows + 0.6))
        for x in spread(-half, half, int(half / size * 1.15) + 1):
            yield x, -row * size * 1.2 - size * 0.5


def lumps(colour, width=44, height=30, size=9, seed=0):
    """A pile of nuts or fruit."""
    rng, d = random.Random(seed), Drawing()
    for x, y in _piled(width, height, size):
        d.solid(
            oval(x, y + rng.uniform(-2, 2), size, size * 0.92),
            varied(colour, rng, 0.25),
            (curve([(x - 2, y - size), (x + 2, y), (x - 1, y + size)]), darker(colour, 0.4)),
        )
    return d


def ore(width=44, height=30, size=13, seed=0):
    """A pile of broken ironstone."""
    rng, d = random.Random(seed), Drawing()
    for x, y in _piled(width, height, size):
        start = rng.uniform(0, 72)
        corners = [polar(x, y, size * rng.uniform(0.95, 1.35), start + 72 * k) for k in range(5)]
        colour = rng.choice(("#5E5A68", "#77707C", "#8E5644"))
        d.solid(poly(corners), colour, (poly([(x, y), *sorted(corners, key=sum)[:2]]), lighter(colour, 0.4)))
    return d


def fleece(colour=WOOL, width=46, height=26, seed=0):
    return woolly(puff(0, -height * 0.8, width, height, 9, seed), colour, int(width * height / 200), seed)


def basket(contents=None):
    d = Drawing().flat(oval(0, -54, 45, 9), darker(STRAW, 0.5))
    if contents:
        d.put(contents, 0, -52)
    weave = [
        (curve([(x - 6, y), (x, y + 3), (x + 6, y)]), darker(STRAW, 0.4))
        for row, y in enumerate(range(-42, 0, 9))
        for x in range(-48 + row % 2 * 8, 50, 16)
    ]
    d.solid(blob("-45,-54! 0,-47 45,-54! 41,-24 32,-2! 0,2 -32,-2! -41,-24"), STRAW, *weave)
    return d.rod("-45,-54 0,-47 45,-54", 8, darker(STRAW, 0.12))


def bowl(dye):
    d = Drawing().put(heap(dye, 30, 36), 0, -22)
    return d.solid(blob("-36,-24! 0,-19 36,-24! 26,-7 14,0! -14,0! -26,-7"), CLAY, (_band(-15, 3), LINEN))


def sack(contents=None, colour=SACKING):
    d = Drawing()
    if contents:
        d.solid(
            blob("-36,-70! 36,-70! 44,-30 38,-2 0,2 -38,-2 -44,-30"),
            colour,
            (curve("-22,-58 -28,-30 -22,-10"), darker(colour)),
            (curve("18,-58 24,-36"), darker(colour)),
        )
        return d.put(contents, 0, -70, 0.85).rod("-36,-70 0,-63 36,-70", 13, lighter(colour, 0.2))
    d.solid(
        blob("-9,-82! -20,-104! 0,-99 19,-105! 9,-82! 36,-56 42,-18 30,0 -30,0 -42,-18 -35,-56"),
        colour,
        (curve("-5,-80 -16,-56"), darker(colour)),
        (curve("5,-80 13,-60"), darker(colour)),
    )
    return d.rod("-11,-83 11,-83", 5, DARK_WOOD)


def bale(colour=HESSIAN, seed=0):
    """Wool corded into a sheet, and bursting out of it."""
    d = Drawing().put(fleece(WOOL, 54, 24, seed), 0, -40)
    d.solid(
        blob("-62,-60! -30,-44 0,-50 30,-42 62,-60! 58,-30 60,0! 0,1 -60,0! -58,-30"),
        colour,
        (curve("-56,-6 -44,-20"), darker(colour)),
        (curve("56,-6 46,-22"), darker(colour)),
        (poly("-10,-22 0,-33 10,-22 0,-11"), WOAD),
    )
    for x in (-28, 28):
        d.rod([(x * 0.85, -80), (x * 1.06, -44), (x, -1)], 4.5, WOOD)
    return d


def roll_end(colour, radius=20):
    """A roll of cloth seen end on."""
    d = Drawing()
    coil = curve(
        [
            (r * x, r * y - radius)
            for r, (x, y) in zip(spread(1, radius * 0.9, 10), ((1, 0), (0, 1), (-1, 0), (0, -1)) * 3)
        ]
    )
    return d.solid(oval(0, -radius, radius), colour, (coil, darker(colour, 0.55)))


def bolt(colour, length=130, trim=GOLD):
    """A roll of cloth lying across the view."""
    half = length / 2
    stripes = [(curve([(x, -38), (x + 7, -18), (x, 2)]).buffer(w), trim) for x, w in ((half - 24, 3), (half - 35, 1.2))]
    d = Drawing().solid(rect(-half, -36, length, 36, 13), colour, *stripes)
    return d.put(roll_end(lighter(colour, 0.12), 18), -half + 12, 0)


def folded(colours, width=96):
    d = Drawing()
    for i, colour in enumerate(colours):
        x, y = -width / 2 + (i * 7 % 9) - 4, -19 * (i + 1)
        d.solid(
            rect(x, y, width, 19, 8),
            colour,
            (line([(x + 14, y + 10), (x + width, y + 10)]), darker(colour, 0.4)),
            (rect(x + width - 26, y, 6, 19), lighter(colour, 0.5)),
        )
    return d


def hanging(colour, width=90, length=200, trim=None, sway=0):
    """A length of cloth that hangs from the origin."""
    half = width / 2

    def across(y):
        drift = sway * (y / length) ** 2
        return [(x + drift, y + (5 if i % 2 else -3) * y / length) for i, x in enumerate(spread(-half, half, 6))]

    edge = [across(y) for y in spread(0, length, 8)]
    sheet = poly([row[0] for row in edge] + list(curve(edge[-1]).coords) + [row[-1] for row in reversed(edge)])
    folds = [(taper([edge[1][i], edge[4][i], edge[7][i]], 0.5, width / 17), darker(colour, 0.15)) for i in (1, 3)]
    hem = across(length - 26)
    border = [(curve(hem).buffer(10), trim), (zigzag(hem[0][0], hem[-1][0], length - 25, 9), colour)] if trim else []
    return Drawing().solid(sheet, colour, *folds, *border)


def swag(colour, width=220, drop=130):
    """Cloth looped between two points level with the origin."""
    half = width / 2
    loop = blob(
        [(-half, 0), (0, drop * 0.08), (half, 0), (half * 0.64, drop * 0.77), (0, drop), (-half * 0.64, drop * 0.77)]
    )
    return Drawing().solid(
        loop,
        colour,
        *((oval(0, 0, half * (0.45 + k / 2), drop * k).exterior, darker(colour)) for k in (0.45, 0.65, 0.85))
    )


def washing_line(colours, span, length=170, trim=None, sway=12):
    """Cloths on a pole that runs to the right from the origin."""
    d = Drawing().rod([(-14, 0), (span + 14, 0)], 10, WOOD)
    pitch = span / len(colours)
    for i, colour in enumerate(colours):
        d.put(hanging(colour, pitch * 0.86, length * (1 - 0.09 * (i * 2 % 3)), trim, sway), pitch * (i + 0.5), -7)
    return d


def skein(colour):
    """A twisted hank of yarn that hangs from the origin."""
    d = Drawing().solid(oval(0, 10, 11, 16) - oval(0, 8, 4, 9), colour)
    for y in (78, 62, 46, 30):
        twist = turned(oval(0, y, 18, 11), -38, (0, y))
        d.solid(twist, colour, *((line([(-20, y + 15 + k), (20, y - 15 + k)]), darker(colour, 0.3)) for k in (-5, 3)))
    return d.stroke("-4,88 -6,104", colour, 3).stroke("2,88 5,100", colour, 3)


def yarn_ball(colour):
    return Drawing().solid(
        oval(0, -16, 17),
        colour,
        *((curve([(x - 8, -34), (x + 4, -18), (x, 2)]), darker(colour)) for x in (-10, -2, 6, 14))
    )


def sheaf(colour, stalk="#9BA548"):
    d = Drawing()
    d.solid(
        poly("-24,0 -10,-50 -22,-84 22,-84 10,-50 24,0"),
        stalk,
        *((line([(x, 0), (x * 0.4, -50), (x, -84)]), darker(stalk)) for x in (-12, 0, 12))
    )
    for x in (-34, 34, -18, 18, 0):
        d.put(flower_spike([(x * 0.45, -76), (x * 0.8, -106), (x * 1.1, -146 + abs(x) * 0.6)], colour))
    return d.rod("-12,-50 12,-50", 7, DARK_WOOD)


def crate(width=90, height=70):
    half = width / 2
    d = Drawing().flat(
        poly([(half, 0), (half + 22, -14), (half + 22, -height - 14), (half, -height)]), darker(WOOD, 0.3)
    )
    d.flat(
        poly([(-half, -height), (22 - half, -height - 14), (half + 22, -height - 14), (half, -height)]), lighter(WOOD)
    )
    d.flat(
        rect(-half, -height, width, height),
        WOOD,
        *((line([(-half, y), (half, y)]), DARK_WOOD) for y in spread(-height, 0, 5))
    )
    battens = rect(-half, -height, width, height) - rect(10 - half, 10 - height, width - 20, height - 20)
    return d.flat(battens | line([(8 - half, -8), (half - 8, 8 - height)]).buffer(5), lighter(WOOD, 0.2))


def coins(count=5):
    d = Drawing()
    for i in range(count):
        d.flat(rect(-13 + i * 5 % 3, -6 * i - 7, 26, 7, 3), "#E3AE32")
    return d.flat(oval(1, -6 * count - 1, 13, 4.5), GOLD)


def chest():
    d = Drawing().solid(rect(-54, -112, 108, 58, 14), DARK_WOOD, (rect(-44, -102, 88, 50, 8), "#7A2030"))
    hoard = puff(0, -60, 50, 20, 7)
    d.solid(hoard, GOLD, *((oval(x, y, 6, 3.5).exterior, "#B07F1E") for x, y in scatter(hoard, 22)))
    d.solid(rect(-56, -56, 112, 56, 4), WOOD, (union(rect(x, -56, 11, 56) for x in (-42, 31)), "#E3AE32"))
    return d.solid(rect(-9, -52, 18, 22, 4), GOLD).wash(oval(0, -42, 3), INK)


def stack(pieces, bottom_row, pitch, rise):
    """A pyramid built of the pieces in turn."""
    d, count = Drawing(), 0
    for row in range(bottom_row):
        for i in range(bottom_row - row):
            d.put(pieces[count % len(pieces)], (i - (bottom_row - row - 1) / 2) * pitch, -row * rise)
            count += 1
    return d
