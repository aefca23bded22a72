"""Trees, the three dye plants and small growth."""

import random

from trades.colours import DARK_LEAF, DARK_WOOD, GOLD, LEAF, MADDER, OLIVE, PLUM, WELD, WOOD, darker, lighter, varied
from trades.drawing import Drawing
from trades.shapes import blob, curve, leaf, oval, polar, puff, scatter, spread, taper, union

BARK = "#7D5A3C"


def _crown(d, clumps, colour, leaf_length, seed):
    rng = random.Random(seed)
    for i, (x, y, rx, ry) in enumerate(clumps):
        tone = darker(colour, 0.28 * (1 - i / max(len(clumps) - 1, 1)))
        mass = puff(x, y, rx, ry, leaf_length * 0.75, seed + i)
        d.solid(mass, tone)
        for lx, ly in scatter(mass.buffer(-4), int(rx * ry / leaf_length**2 * 2.6), seed + i):
            sunny = (lx - x) / rx + (ly - y) / ry < rng.uniform(-0.4, 0.5)
            d.wash(
                leaf(lx, ly, leaf_length, rng.uniform(20, 150), 0.22),
                lighter(tone, 0.3) if sunny else darker(tone, 0.22),
            )


def cypress(seed=0):
    d = Drawing().rod("0,0 0,-40", 12, BARK)
    body = blob("0,-300! 16,-240 31,-140 32,-60 14,-22 -14,-22 -31,-66 -28,-150 -13,-244")
    return d.solid(
        body,
        DARK_LEAF,
        *(
            (leaf(x, y, 26, -90 + x, 0.13), lighter(DARK_LEAF, 0.2) if x < 2 else darker(DARK_LEAF))
            for x, y in scatter(body, 44, seed)
        )
    )


def olive_tree(seed=0):
    d = Drawing()
    d.solid(
        union(
            [
                taper("0,-12 -12,-50 6,-90 -6,-150", 21, 8),
                taper("2,-80 40,-112 66,-160", 11, 5),
                taper("-4,-70 -46,-110 -70,-150", 10, 5),
                oval(0, -6, 32, 8),
            ]
        ),
        BARK,
        (curve("-8,0 -18,-48 0,-90"), DARK_WOOD),
        (curve("10,0 -2,-46 12,-84"), DARK_WOOD),
    )
    _crown(d, [(64, -172, 62, 38), (20, -224, 66, 40), (-78, -164, 56, 34), (-34, -196, 62, 38)], OLIVE, 14, seed)
    return d


def pine(seed=0):
    d = Drawing()
    d.solid(
        union(
            [
                taper("0,-6 8,-110 -4,-250", 13, 7),
                taper("4,-170 44,-220 74,-262", 7, 4),
                taper("2,-190 -40,-226 -76,-258", 6, 4),
            ]
        ),
        BARK,
    )
    _crown(d, [(76, -274, 72, 28), (-78, -270, 68, 28), (-4, -298, 98, 36)], "#4C7D45", 13, seed)
    return d


def palm(sway=24):
    d = Drawing()
    d.solid(
        taper([(0, -6), (sway * 0.2, -140), (sway, -290)], 13, 8),
        WOOD,
        *((curve([(-30, y), (10, y + 5), (50, y)]), DARK_WOOD) for y in range(-280, 0, 18))
    )
    for i, angle in enumerate((-105, -70, -140, -38, -170, -8, 160, 24)):
        mid, tip = polar(sway, -292, 62, angle), polar(sway, -292, 116, angle)
        rib = curve([(sway, -292), mid, (tip[0], tip[1] + 34)])
        spots = [rib.interpolate(t, normalized=True) for t in spread(0.12, 0.92, 8)]
        leaflets = [leaf(p.x, p.y, 32, angle + side, 0.16) for p in spots for side in (-42, 42)]
        d.flat(union(leaflets + [rib.buffer(3)]), darker(LEAF, 0.1 * (i % 3)), (rib, lighter(LEAF)))
    return d.solid(puff(sway, -278, 16, 12, 5), "#D98A2E")


def walnut_tree(seed=0):
    d = Drawing()
    d.solid(
        union(
            [
                taper("0,-16 -4,-90 6,-220", 24, 12),
                taper("0,-110 56,-160 100,-230", 14, 6),
                taper("-2,-100 -60,-150 -104,-220", 13, 6),
                blob("-44,0! -20,-30 20,-30 46,0!"),
            ]
        ),
        BARK,
        *((curve([(x, -4), (x * 0.6 - 4, -70), (x * 0.5, -140)]), DARK_WOOD) for x in (-16, 0, 16))
    )
    clumps = [(116, -226, 76, 50), (66, -310, 88, 56), (-120, -222, 72, 48), (20, -240, 80, 48), (-56, -300, 90, 60)]
    _crown(d, clumps, LEAF, 16, seed)
    for x, y in scatter(union(oval(*clump) for clump in clumps).buffer(-10), 20, seed):
        d.solid(oval(x, y, 6.5, 7.5), "#C4D060").solid(oval(x + 10, y + 4, 6, 7), "#B98546")
    return d


def bush(colour=LEAF, blossom=None, seed=0):
    d = Drawing()
    _crown(d, [(30, -26, 42, 26), (-20, -32, 50, 33)], colour, 12, seed)
    for x, y in scatter(oval(0, -32, 60, 24), 14 if blossom else 0, seed):
        d.wash(puff(x, y, 5, 5, 2.4), blossom).wash(oval(x, y, 1.5), GOLD)
    return d


def woad(flowering=True, seed=0):
    """A blue-green rosette under a cloud of small yellow flowers."""
    rng, d = random.Random(seed), Drawing()
    for x in (-30, 28, -2) if flowering else ():
        top = -rng.uniform(104, 134)
        d.stroke([(0, -10), (x * 0.5, top / 2), (x, top)], "#3F7468", 3.5)
        d.flat(leaf(x * 0.5, top / 2 - 8, 28, -90 + (x or 1) * 1.8), "#5B9C98")
        d.solid(puff(x, top, 21, 11, 5, seed), "#F3DC5A")
    for i, angle in enumerate((-100, -72, -128, -46, -152, -20, -174, -88)):
        length = rng.uniform(56, 72) * (0.7 if i == 7 else 1)
        d.solid(
            leaf(0, -3, length, angle, 0.19),
            varied("#4A8DA0", rng, 0.22),
            (curve([(0, -3), polar(0, -3, length * 0.85, angle)]), "#BFE0DC"),
        )
    return d


def madder_roots(seed=0):
    """A tangle that hangs from the origin."""
    rng, strands = random.Random(seed), []
    for x in (-42, -20, 0, 20, 40):
        knots = [(0, 0)] + [(x * t**0.6 + rng.uniform(-7, 7), t * (88 - abs(x) / 2)) for t in spread(0.25, 1, 4)]
        fork = knots[2]
        strands += [taper(knots, 5.5, 1.5), taper([fork, (fork[0] + x * 0.5 + 5, fork[1] + 12)], 2.5, 1)]
    return Drawing().solid(union(strands), MADDER)


def madder(roots=False, seed=0):
    """Whorls of leaves on sprawling stems; the dye is in the red roots."""
    rng, d = random.Random(seed), Drawing()
    if roots:
        d.put(madder_roots(seed))
    for x, height in ((-44, 70), (42, 76), (-2, 104)):
        d.stroke([(0, 0), (x * 0.5, -height * 0.55), (x, -height)], "#7A3B2C", 4)
        for share in (0.55, 1):
            at = (x * share, -height * share)
            start = rng.uniform(0, 60)
            d.flat(union(leaf(*at, 23, start + 60 * k, 0.21) for k in range(6)), varied(LEAF, rng, 0.2))
            d.wash(oval(*at, 4), MADDER)
    return d


def flower_spike(points, colour=WELD):
    stem = curve(points)
    buds = [(stem.interpolate(t, normalized=True), 1 - 0.68 * t) for t in spread(0, 1, 9)]
    spike = union([stem.buffer(2)] + [oval(p.x + side * 5 * k, p.y + side, 6 * k) for p, k in buds for side in (-1, 1)])
    return Drawing().flat(
        spike,
        colour,
        *((oval(p.x + (2 if i % 2 else -3), p.y, 2.6 * k), lighter(colour, 0.7)) for i, (p, k) in enumerate(buds))
    )


def weld(seed=0):
    """Tall yellow spikes."""
    rng, d = random.Random(seed), Drawing()
    for x in (-36, 34, -14, 12):
        height = rng.uniform(170, 200) - abs(x) * 1.3
        d.stroke([(0, 0), (x * 0.45, -height * 0.3), (x * 0.7, -height * 0.55)], "#5F7F32", 3.5)
        d.put(
            flower_spike(
                [(x * 0.66, -height * 0.55), (x * 0.86, -height * 0.8), (x * 1.25, -height)],
                lighter(WELD, rng.uniform(0, 0.25)),
            )
        )
    return d.flat(union(leaf(0, 0, 56, angle, 0.1) for angle in spread(-165, -15, 8)), "#7FA040")


def tuft(colour=LEAF, flower=None, seed=0):
    rng, d = random.Random(seed), Drawing()
    for angle in spread(-130, -50, 5):
        d.wash(leaf(angle / 10 + 9, 0, rng.uniform(16, 30), angle, 0.09), varied(colour, rng, 0.2))
    if flower:
        d.stroke("0,0 3,-30", colour, 1.6).wash(puff(3, -32, 7, 6, 3.2), flower).wash(oval(3, -32, 2), DARK_WOOD)
    return d


def vine(length, grapes=True, seed=0):
    """A garland that runs to the right from the origin."""
    rng, d = random.Random(seed), Drawing()
    d.rod([(x, rng.uniform(-10, 10)) for x in range(0, length + 1, 50)], 6, BARK)
    for x in range(50, length, 130) if grapes else ():
        for dx, dy in ((-9, 26), (0, 24), (9, 26), (-5, 36), (5, 36), (0, 46)):
            d.solid(oval(x + dx, dy + 6, 6), PLUM)
    for x in range(0, length, 13):
        y, start = rng.uniform(-22, 16), rng.uniform(-30, 110)
        d.flat(union(leaf(x, y, 25, start + 42 * k, 0.36) for k in (-1, 0, 1)), varied(LEAF, rng, 0.3))
    return d
