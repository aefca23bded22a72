"""Merchant ships, afloat on the origin with the bow to the right."""

from trades.colours import DARK_WOOD, FOAM, GOLD, INK, LINEN, MADDER, PALE_WOOD, TEAL, WOOD, WOOL, darker
from trades.drawing import Drawing
from trades.props.goods import zigzag
from trades.shapes import blob, curve, leaf, line, moved, oval, polar, poly, rect, spread, taper, union

AMBER = "#F2B93A"


def square_sail(width, height, stripe, emblem=False):
    """Hangs from a yard centred on the origin."""
    half = width / 2

    def seam(t):
        x = -half + width * t
        return [
            (x, -14 * (1 - (2 * t - 1) ** 2)),
            (x + width * 0.12, height * 0.5),
            (x + width * 0.05, height - height * 0.5 * t * (1 - t)),
        ]

    def panel(a, b):
        return poly(list(curve(seam(a)).coords) + list(curve(seam(b)).coords)[::-1])

    edges = spread(0, 1, 15)
    panels = [panel(a, b).buffer(0.3) for a, b in zip(edges, edges[1:])]
    striped = (0, 1, 12, 13) if emblem else (2, 3, 6, 7, 10, 11)
    trims = [(union(panels[i] for i in striped), stripe)] + [(curve(seam(t)), darker(LINEN, 0.2)) for t in edges[2::2]]
    if emblem:
        x, y, r = width * 0.12, height * 0.43, height * 0.3
        trims += [
            (poly([polar(x, y, r * (0.55 if i % 2 else 1), 15 * i) for i in range(24)]), stripe),
            (oval(x, y, r * 0.4), GOLD),
        ]
    return Drawing().solid(union(panels), WOOL, *trims).rod([(-half - 20, 4), (0, -15), (half + 20, 4)], 9, WOOD)


def _furled_sail(width):
    d = Drawing()
    for x in spread(-width * 0.4, width * 0.4, 5):
        d.solid(oval(x, 10 - 15 * (1 - (2 * x / width) ** 2), width * 0.115, 15), WOOL)
    return d.rod([(-width / 2 - 20, 4), (0, -15), (width / 2 + 20, 4)], 9, WOOD)


def _post(colour):
    return Drawing().solid(taper("-4,14 14,-24 14,-50", 12, 8), colour)


def _horse_head():
    d = Drawing().solid(taper("-14,0 -12,-50 12,-84", 9, 9), DARK_WOOD)
    d.solid(blob("-20,18! -8,-36 8,-76 12,-98! 24,-82! 44,-62 58,-44 48,-36 28,-48! 26,-16 10,22!"), AMBER)
    return d.wash(oval(28, -67, 3.2), INK)


def _swan_neck():
    d = Drawing().flat(poly("-40,-76 -26,-74 -38,-50"), MADDER)
    d.solid(taper("-12,22 14,-38 4,-88 -24,-92 -32,-76", 16, 9), WOOL)
    return d.wash(oval(-29, -84, 2.8), INK)


def _hull(half, side, colour, strake, prow, stern):
    def sheer(drop):
        return curve(
            [
                (-half - 10, -side - 44 + drop),
                (-half * 0.6, -side - 6 + drop),
                (0, -side + drop),
                (half * 0.6, -side - 6 + drop),
                (half + 16, -side - 38 + drop),
            ]
        )

    keel = curve(
        [
            (half + 16, -side - 38),
            (half - 6, -side * 0.5),
            (half * 0.76, 6),
            (0, 8),
            (-half * 0.72, 6),
            (-half + 4, -side * 0.6),
            (-half - 10, -side - 44),
        ]
    )
    d = Drawing().put(stern, -half, -side - 40, flip=True).put(prow, half + 6, -side - 34)
    studs = union(
        oval(*sheer(17).interpolate(t, normalized=True).coords[0], 4) for t in spread(0.04, 0.96, int(half / 11))
    )
    d.solid(
        poly(list(sheer(0).coords) + list(keel.coords)),
        colour,
        *((sheer(drop), darker(colour, 0.4)) for drop in range(44, side + 50, 15)),
        (sheer(17).buffer(13), strake),
        (studs, GOLD),
        (rect(-half, -9, 2 * half, 20), darker(colour, 0.5)),
    )
    d.solid(sheer(0).buffer(5), PALE_WOOD)
    eye = (half * 0.8, -side * 0.62)
    d.flat(moved(blob("-19,2! 0,-10 19,-2! 2,9"), *eye), WOOL, (oval(*eye, 7), INK))
    return d.solid(
        taper([(-half * 0.62, -side - 50), (-half * 0.8, -30)], 5, 5)
        | taper([(-half * 0.8, -30), (-half * 0.88, 8)], 8, 15),
        PALE_WOOD,
    )


def ship(size, stripe=MADDER, deck=None, furled=False, colour=WOOD, strake=TEAL):
    """Size 1 is an open boat, 2 has a figurehead, and 3 a cabin and two more sails. `deck` stands on the deck's middle."""
    half, side, mast = ((170, 52, 330), (240, 72, 410), (310, 98, 500))[size - 1]
    width, yard = half * 1.25, (62 if size < 3 else 96) - mast
    d = Drawing()
    for x in (-half, -half * 0.5, -half * 0.4, half * 0.35, half + 10):
        d.stroke(line([(0, 14 - mast), (x, -side - 14)]), DARK_WOOD, 2.2)
    d.solid(taper([(0, -side), (0, -mast)], 9, 5), WOOD)
    d.solid(blob(f"2,{-mast}! 40,{-mast - 8} 92,{-mast + 4}! 46,{-mast + 10} 2,{-mast + 20}!"), stripe)
    if size == 3:
        d.rod([(half * 0.66, -side), (half + 56, -side - 190)], 9, WOOD)
        d.put(_furled_sail(130) if furled else square_sail(150, 140, stripe), half + 46, -side - 168, 0.66, turn=8)
        d.solid(
            rect(-250, -side - 78, 112, 80),
            PALE_WOOD,
            (union(rect(x, -side - 58, 18, 28, 6) for x in (-230, -190)), INK),
        )
        d.solid(rect(-262, -side - 96, 136, 22, 9), stripe, (zigzag(-262, -126, -side - 85, 10), GOLD))
        if not furled:
            d.solid(poly([(0, 20 - mast), (width * 0.42, yard - 8), (-width * 0.42, yard - 8)]), stripe)
    height = mast - side - (150 if size < 3 else 186)
    if not furled:
        for x, cleat in ((-0.45, -0.7), (0.55, 0.4)):
            d.stroke(line([(width * x, yard + height), (half * cleat, -side)]), DARK_WOOD, 2.2)
    d.put(_furled_sail(width) if furled else square_sail(width, height, stripe, size == 3), 0, yard)
    if deck:
        d.put(deck, 0, 16 - side)
    d.wash(oval(0, 22, half * 0.92, 24), TEAL, 0.45, 7)
    d.put(
        _hull(
            half,
            side,
            colour,
            strake,
            _horse_head() if size == 2 else _post(strake),
            _swan_neck() if size == 3 else _post(strake),
        )
    )
    for i, x in enumerate(spread(-half * 1.02, half * 0.62, int(half / 26))):
        d.wash(leaf(x, 7 + i % 3 * 4, 76, 0, 0.04 if furled else 0.07), FOAM, 0.9)
    if not furled:
        d.put(
            Drawing().wash(blob("-90,12! -30,0 6,-24 34,-26 44,-12! 26,-12 22,4 60,14! 0,18"), FOAM),
            half * 0.86,
            4,
            half / 310,
        )
    return d
