"""The key-patterned border that is laid over every illustration."""

from kit.palette import BRASS, PARCHMENT, TEAL_DARK
from kit.raster import rasterise, save
from trades.colours import GOLD, MADDER, TEAL
from trades.drawing import Drawing
from trades.printing import Printer
from trades.scenes.stage import HEIGHT, WIDTH
from trades.shapes import leaf, line, oval, rect, spread, union

MARGIN, BAND, CORNER = 2, 26, 44


def _ring(outer, inner):
    def inset(by):
        return rect(by, by, WIDTH - 2 * by, HEIGHT - 2 * by)

    return inset(outer) - inset(inner)


def _meander(length):
    """Runs to the right from the origin."""
    starts = spread(0, length, round(length / 30) + 1)
    unit = starts[1] / 4
    key = ((0, 8), (0, -8), (3, -8), (3, 2.6), (2, 2.6), (2, -2.6), (1, -2.6), (1, 8), (4, 8))
    return Drawing().stroke(line([(x + dx * unit, y) for x in starts[:-1] for dx, y in key]), BRASS, 2.6)


def _rosette():
    d = Drawing().flat(rect(-CORNER / 2, -CORNER / 2, CORNER, CORNER, 4), BRASS)
    d.flat(rect(5 - CORNER / 2, 5 - CORNER / 2, CORNER - 10, CORNER - 10), MADDER)
    return d.solid(union(leaf(0, 0, 20 if i % 2 else 16, 45 * i, 0.22) for i in range(8)), GOLD).solid(
        oval(0, 0, 5), TEAL
    )


def render():
    inner, middle = MARGIN + BAND, MARGIN + BAND / 2
    d = Drawing().wash(_ring(0, inner + 9), TEAL_DARK, 0.5, 4).wash(_ring(-1, inner), PARCHMENT)
    d.flat(_ring(MARGIN, inner), TEAL).flat(_ring(inner, inner + 5), BRASS)
    start = CORNER + 6
    for y in (middle, HEIGHT - middle):
        d.put(_meander(WIDTH - 2 * start), start, y)
    for x in (middle, WIDTH - middle):
        d.put(_meander(HEIGHT - 2 * start), x, start, turn=90)
    at = CORNER / 2 + 2
    for x in (at, WIDTH - at):
        for y in (at, HEIGHT - at):
            d.put(_rosette(), x, y)
    save(rasterise(Printer(pen=2.2, finest=1).print(d), WIDTH, HEIGHT, 1), "im/imOver.png")
