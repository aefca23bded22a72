"""Sheep and the other beasts of farm and harbour."""

from trades.colours import BRONZE, GOLD, INK, MADDER, STRAW, TEAL, WOOL, darker, lighter
from trades.drawing import Drawing
from trades.shapes import blob, chain, curve, leaf, oval, poly, puff, rect, scatter, taper, union

SHEEP_FACE = "#5C4A46"
SHORN = "#F0D2BC"


def woolly(shape, colour=WOOL, curls=10, seed=0):
    d = Drawing()
    return d.solid(
        shape,
        colour,
        *(
            (curve([(x - 6, y - 2), (x - 3, y + 4), (x + 4, y + 4), (x + 6, y - 1)]), darker(colour, 0.24))
            for x, y in scatter(shape.buffer(-7), curls, seed)
        )
    )


def _sheep_head(horns):
    d = Drawing()
    d.solid(leaf(8, -12, 26, -24, 0.25), SHEEP_FACE)
    d.solid(blob("-14,-10 4,-17 20,-6 33,12 28,23 12,22 -10,10"), SHEEP_FACE)
    d.solid(leaf(-6, -5, 30, 160, 0.25), SHEEP_FACE, (leaf(-11, -3, 19, 160, 0.16), "#D79A8C"))
    d.solid(puff(-1, -16, 18, 10, 6), WOOL)
    if horns:
        d.solid(taper("-2,-16 -20,-20 -30,-2 -18,14 -6,8", 8, 3), STRAW)
    d.wash(oval(10, 0, 4.4), "#FFF8EC").wash(oval(11, 0.5, 2.6), INK)
    return d.stroke("25,11 28,14 26,19", "#D79A8C", 1.8)


def sheep(grazing=False, fleece="full", horns=False, seed=0):
    """The fleece is "full", "half" shorn or "none"."""
    d = Drawing()
    for x, kick, shade in ((-28, 4, 0.3), (38, 5, 0.3), (-42, -3, 0), (24, -2, 0)):
        d.solid(chain([(x, -50), (x - 2, -26), (x + kick, -4)], [8, 5, 4.5]), darker(SHEEP_FACE, shade))
    if fleece != "full":
        d.solid(
            blob("-56,-66 -40,-90 10,-88 48,-100 62,-84 46,-50 0,-42 -44,-44") | leaf(-52, -76, 24, 130),
            SHORN,
            *((curve([(x, -84), (x + 6, -68), (x + 2, -50)]), darker(SHORN, 0.15)) for x in (-36, -16, 4, 24))
        )
    if fleece == "full":
        coat = union([puff(-2, -70, 64, 37, 11, seed), puff(46, -62 if grazing else -86, 24, 24, 9), oval(-68, -74, 9)])
        d.put(woolly(coat, curls=12, seed=seed))
    elif fleece == "half":
        d.put(woolly(puff(-32, -68, 40, 38, 10, seed), curls=7))
    return d.put(_sheep_head(horns), *((72, -36) if grazing else (66, -100)), turn=38 if grazing else 0)


def dog(coat="#B9793F"):
    d = Drawing()
    d.solid(taper("-30,-8 -54,-14 -62,-40", 7, 3), coat)
    d.solid(taper("24,-52 28,-5 36,-4", 7, 5), darker(coat, 0.15))
    d.solid(blob("-38,0! -38,-30 -8,-66 6,-92 28,-86 30,-54 14,-20 8,0!"), coat, (oval(28, -58, 13, 26), WOOL))
    d.solid(taper("10,-50 12,-6 22,-4", 8, 5), coat).solid(oval(-16, -17, 21, 17) | oval(-2, -4, 12, 5), coat)
    d.solid(blob("0,-100 14,-116 34,-110 42,-101 58,-97 55,-86 30,-81 8,-84"), coat, (oval(52, -88, 17, 9), WOOL))
    d.solid(leaf(14, -113, 32, 115, 0.3), darker(coat, 0.4)).rod("5,-80 28,-75", 5, MADDER)
    return d.wash(oval(32, -102, 2.8), INK).wash(oval(57, -96, 4.5), INK)


def cat(coat="#DE9144"):
    d = Drawing()
    d.solid(taper("-16,-5 -38,-6 -44,-26 -36,-40", 5, 4), coat)
    d.solid(
        blob("-24,0! -24,-24 -4,-50 16,-48 20,-22 20,0!"),
        coat,
        (oval(16, -30, 8, 18), WOOL),
        *((curve([(-28, y), (-8, y + 4)]).buffer(2), darker(coat)) for y in (-34, -24, -14))
    )
    d.solid(union([oval(10, -58, 17, 14), poly("-6,-62 -5,-81 8,-70"), poly("12,-70 25,-81 26,-62")]), coat)
    return d.stroke("1,-59 4,-57 8,-59").stroke("15,-59 18,-57 22,-59").wash(oval(12, -53, 2), MADDER)


def donkey(load=None, coat="#9A8C84"):
    d = Drawing()
    for x, step, shade in ((-44, 16, 0.2), (52, -12, 0.2), (-62, -10, 0), (40, 16, 0)):
        d.solid(
            chain([(x, -104), (x - 4 + step / 2, -52), (x + step, -7)], [17, 8, 7]),
            darker(coat, shade),
            (rect(-100, -11, 200, 14), INK),
        )
    d.solid(taper("-76,-136 -92,-112 -92,-74", 3, 7), darker(coat, 0.45))
    d.solid(taper("44,-152 74,-186 98,-202", 8, 9), darker(coat, 0.5)).solid(leaf(104, -196, 54, -78, 0.17), coat)
    d.solid(
        blob(
            "-80,-122 -60,-152 0,-148 44,-152 92,-196 118,-194 150,-150 146,-134 124,-136 96,-152 66,-104 "
            "36,-82 -20,-78 -66,-88"
        ),
        coat,
        (oval(146, -140, 21) | oval(-8, -76, 44, 14), lighter(coat, 0.65)),
        (curve("136,-170 120,-138").buffer(2) | curve("128,-154 98,-190").buffer(2), MADDER),
    )
    d.solid(leaf(96, -192, 56, -108, 0.17), coat, (leaf(94, -200, 38, -108, 0.1), darker(coat, 0.4)))
    d.wash(oval(118, -176, 3.6), INK).wash(oval(143, -148, 2), INK)
    d.solid(rect(-46, -156, 86, 58, 8), TEAL, (rect(-46, -112, 86, 6), GOLD))
    return d.put(load, -4, -104) if load else d


def gull():
    """In flight."""
    d = Drawing()
    d.solid(blob("2,-2! 14,-24 46,-34! 26,-16 14,2!"), "#DDE3E6", (oval(46, -34, 12), "#555B66"))
    d.flat(poly("24,-3 35,1 24,3"), BRONZE).solid(blob("-28,2! -4,-5 20,-6 26,0 14,7 -6,9"), "#FFFFFF")
    return d.solid(blob("8,0! -6,-24 -48,-32! -22,-16 -8,2!"), "#FFFFFF", (oval(-48, -32, 14), "#555B66"))


def hen(coat="#C9703A"):
    d = Drawing()
    d.stroke("-3,-16 -4,0! 3,0", BRONZE, 3).stroke("7,-16 8,0! 15,0", BRONZE, 3)
    d.solid(union(leaf(-14, -32, 32, angle, 0.22) for angle in (-110, -135, -160)), TEAL)
    d.flat(puff(20, -63, 8, 6, 3), MADDER).flat(poly("27,-57 37,-53 27,-49"), GOLD)
    d.solid(blob("-24,-38 4,-38 14,-58 27,-58 28,-34 12,-14 -12,-16"), coat, (curve("-12,-30 0,-22 12,-30"), INK))
    return d.wash(oval(22, -54, 1.8), INK)


def dolphin():
    d = Drawing()
    body = blob("-84,30! -56,-8 -10,-30 40,-24 66,-4! 86,8! 80,14! 50,10 0,4 -46,10")
    fins = [blob("-22,-24! -26,-52! 10,-28!"), leaf(-80, 26, 34, 170, 0.25), leaf(-80, 26, 34, 85, 0.25)]
    d.solid(union([body, *fins]), "#5F88A8", (oval(20, 16, 70, 20), "#DCE9EE"))
    return d.solid(leaf(24, 0, 32, 125, 0.24), "#4E7494").wash(oval(52, -6, 2.8), INK)
