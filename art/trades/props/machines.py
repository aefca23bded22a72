"""Looms, mills and cranes."""

from trades.colours import (
    BRONZE,
    CLAY,
    DARK_WOOD,
    FOAM,
    LINEN,
    MADDER,
    PALE_WOOD,
    ROPE,
    STONE,
    WALNUT,
    WATER,
    WOAD,
    WOOD,
    WOOL,
    darker,
    lighter,
)
from trades.drawing import Drawing
from trades.props.goods import bolt, lumps, zigzag
from trades.props.tools import rope, shears, wheel
from trades.shapes import blob, curve, lathe, line, oval, poly, puff, rect, spread, taper, union


def _woven(left, right, y, colour):
    return (rect(left, y - 11, right - left, 22), colour), (zigzag(left, right, y, 12).buffer(1.8), WOOL)


def weighted_loom(border=MADDER):
    d = Drawing()
    for x in (-122, 122):
        d.solid(taper([(x * 1.08, -6), (x, -350)], 10, 8) | taper([(x, -316), (x * 1.16, -350)], 7, 5), WOOD)
    d.rod("-128,-104 128,-104", 11, DARK_WOOD)
    for x in spread(-90, 90, 9):
        for dx in (-7, 0, 7):
            d.stroke(line([(x + dx, -200), (x + dx, -100), (x, -62)]), WOOL, 2.4)
        d.put(Drawing().solid(lathe("4,-28! 10,-8 10,0!"), CLAY), x, -34 + x % 2 * 8)
    d.flat(
        rect(-100, -320, 200, 128),
        LINEN,
        *_woven(-100, 100, -278, border),
        *_woven(-100, 100, -224, WOAD),
        (rect(-100, -253, 200, 4), border)
    )
    return (
        d.rod("-146,-322 146,-322", 15, PALE_WOOD)
        .solid(rect(-104, -336, 208, 30, 12), LINEN)
        .rod("-134,-160 134,-160", 8, PALE_WOOD)
    )


def strap_loom():
    """Runs from the weaver's lap at the origin up to a cord tied at (402, -186)."""
    d = rope("290,-186 402,-186 314,-110")
    for t in spread(0, 1, 13):
        d.stroke(
            line([(-10 + 22 * t, -36 + 66 * t), (290 + 24 * t, -182 + 68 * t)]), MADDER if t % 0.5 < 0.1 else WOOL, 3
        )
    stripes = [
        (line([(-10 + 22 * t, -36 + 66 * t), (290 + 24 * t, -182 + 68 * t)]).buffer(4), MADDER) for t in (0.1, 0.9)
    ]
    diamonds = [
        (poly([(x - 15, y + 7), (x - 4, y - 14), (x + 15, y - 7), (x + 4, y + 14)]), WOAD)
        for x, y in ((30, -17), (68, -35), (106, -54))
    ]
    d.flat(poly("-11,-39 124,-104 147,-33 13,33"), LINEN, *stripes, *diamonds)
    for x, y in ((0, -3), (142, -72), (214, -106), (302, -148)):
        d.rod([(x - 17, y - 50), (x + 17, y + 50)], 9, PALE_WOOD)
    return d


def water_wheel(radius=130):
    """Centred on the origin."""
    d = Drawing().put(wheel(radius, 4, darker(WOOD, 0.4)), 20, -6)
    for i in range(14):
        d.put(Drawing().flat(rect(radius * 0.72, -7, radius * 0.42, 14), PALE_WOOD), 8, -2, turn=360 * i / 14)
    d.solid(oval(0, 0, radius * 0.6) - oval(0, 0, radius * 0.52), WOOD)
    return d.put(wheel(radius, 4))


def waterfall(height, width=34):
    """Pours from the origin."""
    d = Drawing().flat(
        taper([(0, 0), (20, 22), (30, height * 0.5), (32, height)], width * 0.35, width * 0.6),
        WATER,
        *((curve([(x, 0), (20 + x, 22), (30 + x, height * 0.5), (32 + x * 1.4, height)]), FOAM) for x in (-8, 0, 8))
    )
    return d.wash(puff(32, height + 6, width * 1.5, 17, 9), FOAM)


def fulling_stocks():
    """Two mallets, tripped by a shaft, that pound cloth in a trough."""
    d = Drawing()
    for x in (-104, 104):
        d.solid(rect(x - 10, -290, 20, 290), WOOD)
    d.solid(rect(-150, -206, 280, 26, 8), DARK_WOOD).flat(oval(0, -62, 110, 18), WATER)
    d.solid(puff(0, -68, 88, 20, 12), WOOL)
    for x, y in ((-42, -132), (42, -76)):
        d.solid(rect(x - 9, y - 200, 18, 170), PALE_WOOD)
        d.solid(rect(x - 29, y - 60, 58, 60, 6), WOOD, (rect(x - 30, y - 48, 60, 8), BRONZE))
    d.solid(rect(-124, -274, 248, 22, 3), WOOD)
    d.solid(poly("-122,-62 122,-62 110,0 -110,0"), STONE, (line("-122,-50 122,-50"), darker(STONE)))
    d.solid(blob("-70,-68! -14,-68! -16,-18! -42,-24 -68,-14!"), WOOL)
    for x, y in ((84, -100), (98, -84), (4, -104), (76, -122)):
        d.wash(oval(x, y, 4, 6), FOAM)
    return d


def shearing_engine():
    """A crank and cogs that work a great pair of shears on an arm."""
    d = Drawing().rod("-66,-10 -8,-270", 18, WOOD).rod("66,-10 8,-270", 18, WOOD)
    d.solid(rect(-92, -20, 184, 20, 4), DARK_WOOD).rod("-30,-282 200,-262", 16, PALE_WOOD).rod(
        "30,-170 120,-266", 10, WOOD
    )
    d.put(wheel(40, 2, BRONZE, 10), 30, -262).put(wheel(72, 3, BRONZE, 16), -8, -146)
    d.put(wheel(20, 1, BRONZE), 200, -262).stroke(line("30,-296 200,-282"), ROPE, 4)
    d.rod("200,-262 214,-214", 9, darker(BRONZE)).put(shears(), 224, -190, 1.05, turn=68)
    return d.rod("-8,-146 -66,-176", 10, DARK_WOOD).rod("-66,-176 -104,-176", 12, PALE_WOOD)


def power_loom():
    d = Drawing()
    for x in (-120, 170):
        d.solid(rect(x - 9, -330, 18, 290), darker(WOOD, 0.3))
    d.solid(rect(-124, -262, 296, 34, 15), WOOL, *((line([(x, -262), (x, -228)]), ROPE) for x in range(-116, 170, 9)))
    for x in spread(-130, 130, 30):
        d.stroke(line([(x + 24, -232), (x + 10, -180), (x, -150)]), WOOL, 2.6)
    for y in (-214, -186):
        d.rod([(-132, y), (156, y)], 9, PALE_WOOD)
    for x in (-80, 96):
        d.stroke(line([(x - 12, -214), (x - 12, -306), (x + 12, -306), (x + 12, -186)]), ROPE, 3)
        d.put(wheel(16, 1, BRONZE), x, -300)
    d.flat(
        poly("-132,-152 134,-152 126,-116 126,-40 -142,-40 -142,-116"),
        LINEN,
        *_woven(-142, 130, -94, WOAD),
        (rect(-142, -122, 280, 5), MADDER),
        (rect(-142, -72, 280, 5), MADDER)
    )
    d.solid(blob("-30,-156! 10,-166 50,-156! 10,-147"), DARK_WOOD, (rect(-4, -160, 28, 7), MADDER))
    d.put(bolt(LINEN, 210, WOAD), -8, -8, 1.3)
    for x in (-162, 150):
        d.solid(rect(x - 12, -330, 24, 330), WOOD, (union(rect(x - 12, y, 24, 8) for y in (-290, -140, -40)), BRONZE))
    d.solid(rect(-186, -346, 372, 26, 4), PALE_WOOD)
    return d.put(wheel(34, 2, BRONZE, 9), -168, -252).put(wheel(62, 3, BRONZE, 15), -182, -144)


def edge_mill():
    """An upright stone that is walked round a basin by its beam."""
    d = Drawing()
    d.solid(
        blob("-128,-78! 128,-78! 120,-10! 0,10 -120,-10!"),
        STONE,
        *((line([(x, -70), (x, 10)]), darker(STONE, 0.35)) for x in (-84, -30, 34, 88))
    )
    d.solid(oval(0, -78, 132, 32), lighter(STONE)).flat(oval(0, -79, 112, 23), darker(WALNUT, 0.2))
    d.solid(rect(22, -250, 22, 172, 5), WOOD).put(lumps(WALNUT, 40, 16), 66, -70)
    d.solid(oval(-8, -152, 66, 80), darker(STONE, 0.3))
    d.solid(
        oval(-34, -150, 64, 80),
        lighter(STONE, 0.1),
        (oval(-34, -150, 46, 60).exterior, darker(STONE, 0.3)),
        (oval(-34, -64, 70, 20), WALNUT),
    )
    d.solid(oval(-36, -152, 15, 18), DARK_WOOD).rod("-36,-152 -230,-168", 14, PALE_WOOD)
    d.solid(rect(96, -56, 58, 14, 4), STONE).rod("152,-48 162,-38 164,-16", 7, WALNUT)
    return d


def crane(load, drop=130):
    """A treadwheel crane whose load hangs at the right."""
    d = rope("-110,-6 -20,-250 210,-400").put(wheel(92, 4), -30, -98)
    d.rod("-20,-10 -20,-256", 17, WOOD).rod("30,-10 210,-400", 19, PALE_WOOD).rod("-20,-240 116,-200", 11, WOOD)
    d.solid(rect(-124, -18, 200, 18, 3), DARK_WOOD).stroke(line([(222, -396), (222, drop - 400)]), DARK_WOOD, 4)
    d.put(wheel(16, 1, BRONZE), 208, -398).put(load, 222, drop - 290)
    sling = union(curve([(222, drop - 400), (222 + x, drop - 350), (222 + x, drop - 290)]) for x in (-46, 46))
    return d.stroke(sling, DARK_WOOD, 3.5).solid(rect(160, drop - 292, 124, 10, 3), WOOD)
