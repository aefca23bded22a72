"""Houses, porticoes and towers. Fronts face the eye and the shaded side recedes to the right."""

import random

from trades.colours import (
    DARK_WOOD,
    FLAME,
    GLOOM,
    GOLD,
    LINEN,
    MADDER,
    MARBLE,
    OCHRE,
    PLASTER,
    ROOF,
    ROSE,
    SACKING,
    SEA_GREEN,
    SHADOW,
    STONE,
    STRAW,
    TEAL,
    WOOD,
    darker,
    lighter,
    varied,
)
from trades.drawing import Drawing
from trades.props.goods import zigzag
from trades.props.plants import cypress
from trades.props.tools import fire
from trades.shapes import arch, blob, lathe, leaf, line, oval, poly, rect, scatter, spread, union


def masonry(shape, colour, block=(64, 30), share=1, seed=0):
    """Trims that lay a share of the shape in courses of stone."""
    rng, (width, height) = random.Random(seed), block
    left, top, right, bottom = map(int, shape.bounds)
    stones = [
        rect(x - row % 2 * width / 2 + 1.5, y + 1.5, width - 3, height - 3, 3)
        for row, y in enumerate(range(top, bottom, height))
        for x in range(left, right + width, width)
    ]
    joints = [(shape, darker(colour, 0.25))] if share == 1 else []
    return joints + [(stone, varied(colour, rng, 0.16)) for stone in stones if rng.random() < share]


def _roof(d, eave_left, eave_right, ridge_right, ridge_left, colour):
    def between(a, b, t):
        return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t

    count = int(abs(eave_right[0] - eave_left[0]) / 20) + 2
    ribs = [line([between(eave_left, eave_right, t), between(ridge_left, ridge_right, t)]) for t in spread(0, 1, count)]
    rows = [line([between(eave_left, ridge_left, t), between(eave_right, ridge_right, t)]) for t in (0.25, 0.5, 0.75)]
    outline = poly([eave_left, eave_right, ridge_right, ridge_left]) | union(oval(*rib.coords[0], 6) for rib in ribs)
    d.flat(
        outline,
        colour,
        (union(rows), darker(colour, 0.3)),
        (union(ribs).buffer(4.5), darker(colour, 0.25)),
        (union(ribs).buffer(2.5), lighter(colour, 0.25)),
    )


def window(lit=False, shutters=TEAL):
    d = Drawing().flat(rect(-17, -46, 34, 46), "#FFD06A" if lit else GLOOM)
    for x in (-32, 17):
        d.flat(rect(x, -46, 15, 46), shutters)
    return d.flat(rect(-24, 0, 48, 7), STONE)


def house(width, height, colour=PLASTER, doors=(), windows=(), door=(70, 120), roof=ROOF, lit=False, stone=False):
    """Doors are given by their x, windows by their x and y."""
    half, depth = width / 2, min(width * 0.3, 90)
    pitch, d = min(width * 0.24, 74), Drawing()
    d.flat(
        poly(
            [
                (half, 0),
                (half + depth, -depth * 0.3),
                (half + depth, -height - depth * 0.3),
                (half + depth / 2, -height - pitch),
                (half, -height),
            ]
        ),
        darker(colour, 0.3),
    )
    front = rect(-half, -height, width, height)
    d.flat(front, colour, *masonry(front, colour if stone else darker(colour, 0.08), (44, 22), 1 if stone else 0.14))
    d.fade(rect(-half, -height, width, 40), SHADOW, None, opacity=0.45)
    for x in doors:
        surround = arch(x, 0, door[0] + 24, door[1] + 12)
        d.flat(surround, lighter(STONE), *masonry(surround, lighter(STONE), (30, 24)))
        d.flat(arch(x, 0, *door), "#F5B04A" if lit else GLOOM)
    for x, y in windows:
        d.put(window(lit), x, y)
    d.rod([(half + depth / 2, -height - pitch), (half + depth + 8, -height - depth * 0.3 + 4)], 9, darker(roof, 0.3))
    _roof(
        d,
        (-half - 16, 4 - height),
        (half + 6, 4 - height),
        (half + depth / 2, -height - pitch),
        (depth / 2 - half - 10, -height - pitch),
        roof,
    )
    return d


def shed(width, height, thatched=True):
    """An open-fronted shelter on posts."""
    half, d = width / 2, Drawing()
    d.flat(
        rect(10 - half, -height, width - 10, height - 18),
        darker(WOOD, 0.42),
        *((line([(x, -height), (x, 0)]), GLOOM) for x in range(int(-half), int(half), 30))
    )
    d.fade(rect(10 - half, -height, width - 10, height * 0.7), GLOOM, None, opacity=0.7)
    for side in (-1, 1):
        d.rod([(side * half, 54 - height), (side * (half - 50), -height)], 10, WOOD)
        d.solid(rect(side * half - 9, -height, 18, height, 3), WOOD)
    if not thatched:
        _roof(d, (-half - 30, -height), (half + 30, -height), (half + 6, -height - 76), (-half, -height - 76), ROOF)
        return d
    for out, y in ((38, 6), (22, -24), (6, -52)):
        fringe = list(zigzag(-half - out, half + out, y - height, 11).coords)
        layer = poly(fringe + [(half + out - 22, y - height - 40), (22 - half - out, y - height - 40)])
        d.solid(
            layer,
            STRAW,
            *(
                (line([(x, sy - 9), (x * 1.03, sy + 9)]), darker(STRAW, 0.3))
                for x, sy in scatter(layer, int(width / 7), out)
            )
        )
    return d


def column(height, colour=MARBLE, radius=20):
    d = Drawing()
    flutes = [(line([(radius * k, 0), (radius * k * 0.85, -height)]), darker(colour, 0.2)) for k in (-0.5, 0, 0.5)]
    d.solid(poly([(-radius, 0), (radius, 0), (radius * 0.82, -height), (-radius * 0.82, -height)]), colour, *flutes)
    d.solid(rect(-radius * 1.35, -radius * 0.7, radius * 2.7, radius * 0.7, 3), colour)
    d.solid(rect(-radius * 1.4, -height, radius * 2.8, radius * 0.8, 3), colour)
    for side in (-1, 1):
        at = (side * radius * 1.2, radius * 0.7 - height)
        d.solid(oval(*at, radius * 0.52), colour, (oval(*at, radius * 0.22), GOLD))
    return d


def portico(width=400, height=220, columns=6):
    half, d = width / 2, Drawing()
    d.flat(rect(16 - half, -height - 30, width - 32, height), darker(ROSE, 0.45)).flat(arch(0, -30, 64, 150), GLOOM)
    for step in range(3):
        d.flat(rect(-half - 30 + step * 12, -11 * step - 11, width + 60 - step * 24, 11), lighter(STONE, 0.15 * step))
    for x in spread(24 - half, half - 24, columns):
        d.put(column(height, radius=16), x, -33)
    top = -height - 33
    d.flat(
        rect(-half - 4, top - 32, width + 8, 32),
        MARBLE,
        (union(rect(x, top - 25, 12, 17) for x in spread(-half + 4, half - 16, columns * 2 + 1)), TEAL),
    )
    gable = poly([(-half - 26, top - 32), (half + 26, top - 32), (0, top - 32 - width * 0.22)])
    d.flat(gable, MARBLE).flat(gable.buffer(-11), SEA_GREEN)
    fronds = union(
        leaf(0, top - 46, width * (0.14 + abs(angle + 90) / 900), angle, 0.1) for angle in spread(-174, -6, 9)
    )
    return d.solid(fronds & gable.buffer(-14), GOLD)


def awning(width, colour=MADDER, drop=70):
    """Striped canvas that slopes down towards the eye from the origin."""
    d, count = Drawing(), int(width / 40)
    edges = spread(-width / 2, width / 2, count + 1)
    for i, (a, b) in enumerate(zip(edges, edges[1:])):
        tone = LINEN if i % 2 else colour
        scallop = oval((a + b) / 2, drop + 6, (b - a) / 2, 18) | rect(a, drop, b - a, 6)
        d.flat(scallop, darker(tone, 0.14)).flat(poly([(a * 0.88, 0), (b * 0.88, 0), (b, drop), (a, drop)]), tone)
    return d


def lighthouse():
    d = Drawing().glow(0, -372, 130, "#FFD98A", 0.7).put(fire(0.8), 0, -346)
    for foot, top, low, high in ((62, 48, 0, -190), (38, 31, -190, -290), (22, 20, -290, -340)):
        tier = poly([(-foot, low), (foot, low), (top, high), (-top, high)])
        d.solid(tier, MARBLE, *masonry(tier, STONE, (30, 18), 0.25))
        d.solid(rect(-top - 9, high - 9, 2 * top + 18, 14, 2), STONE).flat(arch(0, high + 44, 13, 26), GLOOM)
    return d.flat(arch(0, 0, 34, 58), GLOOM).glow(0, -366, 50, FLAME, 0.5)


def dome(colour=TEAL):
    d = Drawing().solid(lathe("2,-196! 44,-176 70,-136 74,-110!"), colour).solid(oval(0, -202, 7), GOLD)
    d.solid(rect(-80, -112, 160, 112), PLASTER, (union(arch(x, -40, 22, 50) for x in (-46, 0, 46)), GLOOM))
    return d


def town(span, rows=3, lit=False, seed=0):
    """Houses that climb a hill centred on the origin; each is about 150 wide."""
    rng, reach = random.Random(seed), span / 2
    d = Drawing().flat(
        blob(
            [
                (-reach - 260, 26),
                (-reach - 60, -50),
                (0, -rows * 95 + 60),
                (reach + 90, -50),
                (reach + 300, 26),
                (0, 44),
            ]
        ),
        "#9BAE68",
        (rect(-span, 6, 2 * span, 60), SACKING),
    )
    for row in range(rows - 1, -1, -1):
        half = span / 2 * (1 - row / (rows + 0.4))
        if row == rows - 1:
            d.put(portico(260, 130, 5) if seed % 2 == 0 else dome(), 0, -row * 95 - 90)
        for x in reversed(spread(-half, half, int(half / 80) + 1)):
            if rng.random() < 0.45:
                d.put(cypress(), x + 90, -row * 95, 0.75)
            height = rng.uniform(100, 160)
            d.put(
                house(
                    rng.uniform(130, 170),
                    height,
                    rng.choice((PLASTER, MARBLE, MARBLE, OCHRE, ROSE)),
                    (),
                    [(rng.uniform(-24, 24), 78 - height)],
                    lit=lit and rng.random() < 0.7,
                ),
                x,
                -row * 95,
            )
    return d


def wall(span, height, colour=STONE):
    """Runs to the right from the origin."""
    face = rect(0, -height, span, height)
    d = Drawing().flat(face, colour, *masonry(face, colour, (52, 25)))
    return d.solid(rect(-6, -height - 12, span + 12, 15, 4), lighter(colour))


def mine_mouth():
    d = Drawing().flat(poly("-84,0 -74,-190 74,-190 84,0"), "#1F171C").glow(10, -70, 70, FLAME, 0.5)
    for scale, colour in ((0.5, darker(DARK_WOOD, 0.4)), (0.74, DARK_WOOD), (1, WOOD)):
        frame = Drawing().rod("-86,-6 -76,-190", 22, colour).rod("86,-6 76,-190", 22, colour)
        d.put(frame.solid(rect(-108, -212, 216, 28, 4), colour), 0, -30 * (1 - scale), scale)
    return d
