"""The making of dyes, and the dyeing of cloth."""

from trades.colours import (
    CLAY,
    FLAME,
    GOLD,
    IRON_BLACK,
    LINEN,
    MADDER,
    MARBLE,
    OCHRE,
    PLASTER,
    ROSE,
    SEA_GREEN,
    STONE,
    WALNUT,
    WELD,
    WOAD,
    WOOD,
    WOOL,
    darker,
    lighter,
)
from trades.drawing import Drawing
from trades.props import buildings, goods, machines, plants, tools
from trades.props.people import BRACE, STAND, bearer, person, porter
from trades.scenes import cast
from trades.scenes.stage import GOLDEN, MORNING, NIGHT, NOON, Stage
from trades.shapes import arch, blob, curve, leaf, oval, polar, poly, rect, scatter, spread

ALUM_WATER = "#8FDCCE"


def _stirrer(look):
    return person(look, BRACE.hands((58, -206), (92, -172), lean=12), tools.pole("42,-223 170,-92", 8))


def walnut_mill():
    s = Stage(GOLDEN, 31)
    s.sky(420, clouds=((480, 110, 0.9),))
    s.mountains(430, [(420, 170)])
    s.hill("-10,430 500,410 1034,430", "#A3A856", 0.3, 18)
    s.far(plants.walnut_tree(2), 160, 500, 1.1, 0.08)
    s.put(buildings.wall(700, 80), -10, 560).paving(560, "#D2B88C")
    s.stand(buildings.house(330, 270, ROSE, [-50], [(80, -160)], (96, 170)), 850, 580, 1.1)
    for x in (90, 170):
        s.stand(goods.sack(goods.lumps("#A9B84E", seed=x)), x, 596, 0.95)
    s.stand(machines.edge_mill(), 560, 720, 1.42)
    s.stand(person(cast.LABOURER, BRACE.hands((96, -222), (116, -226), lean=26, nod=-16)), 170, 744, 1.18)
    s.stand(goods.jar(WALNUT), 792, 766, 1.05)
    s.stand(bearer(cast.REAPER, goods.basket(goods.lumps("#A9B84E")), 0.85), 910, 740, 1.08, True)
    s.stand(goods.basket(goods.lumps("#B98546")), 400, 776, 1.05)
    return s


def ironworks():
    s = Stage(NIGHT, 32)
    s.sky(480, sun=(850, 260), clouds=())
    s.mountains(480, [(900, 130)], "#1E2A50", 0.3)
    s.back_wall(590, "#9A8478", [arch(850, 470, 190, 300)], stone=True)
    s.paving(590, "#94827A")
    s.rafters(70)
    s.rod("440,190 700,190", 10, WOOD)
    for x, kind in ((480, "hammer"), (570, "pick"), (660, "hammer")):
        s.put(tools.hafted(kind, 110), x, 290, 0.8)
    s.put(tools.smoke(200, "#5A4A50", 60, 0.8), 250, 260).stand(tools.furnace(), 240, 680, 1.5)
    s.stand(goods.ore(80, 50, 16), 120, 764)
    s.stand(_stirrer(cast.PORTER), 940, 706, 0.98, True).stand(tools.vat(IRON_BLACK, CLAY), 800, 716, 1.05)
    s.stand(tools.anvil(), 450, 764, 1.3).glow(450, 606, 130, FLAME, 0.8)
    s.solid(rect(410, 598, 90, 15, 5), "#FFD25A")
    for angle in spread(-170, -10, 13):
        s.wash(leaf(*polar(450, 596, s.rng.uniform(36, 120), angle), 20, angle, 0.1), GOLD)
    tongs = tools.pole("60,-150 130,-132", 6, IRON_BLACK).put(tools.hafted("hammer", 84), 76, -268, turn=24)
    s.stand(person(cast.SMITH, BRACE.hands((62, -152), (82, -282), lean=10), tongs), 650, 768, 1.25, True)
    s.stand(goods.jar(IRON_BLACK), 900, 776)
    s.ambient = "#A898B8"
    s.light(260, 560, 520, "#FFD8A0")
    s.light(600, 540, 520, "#FFF0D8")
    return s


def dye_house():
    s = Stage(MORNING, 33)
    s.sky(480, clouds=((760, 110, 1),))
    s.far(buildings.town(900, seed=1), 830, 500, 0.5, 0.35)
    s.put(buildings.wall(600, 90, PLASTER), 440, 580).paving(580, "#D9C8A4")
    s.stand(buildings.house(400, 300, "#F6ECDA", [-70], [(100, -190)], (100, 190)), 190, 596, 1.12)
    s.put(plants.vine(440, False), -20, 276)
    for x in (620, 970):
        s.rod([(x, 610), (x, 240)], 14, WOOD)
    s.put(goods.washing_line((WOAD, lighter(WOAD, 0.4), LINEN), 340, 260), 625, 262)
    s.wash(oval(600, 752, 170, 20), WOAD, 0.45).stand(tools.vat(WOAD), 540, 740, 1.5)
    folds = [(curve([(x, 400), (x * 1.3 - 160, 500), (x * 1.1 - 52, 596)]).buffer(3), darker(WOAD)) for x in (510, 545)]
    dipped = blob("492,420! 570,392! 588,490 598,590! 540,600 478,590! 478,500")
    s.stand(
        person(cast.DYER, BRACE.hands((62, -236), (104, -262), lean=2, nod=-6), tools.pole("20,-222 280,-312", 9)),
        290,
        760,
        1.24,
    )
    s.solid(dipped, WOAD, *folds, (poly("470,380 600,380 600,440 470,470"), lighter(WOAD, 0.35)))
    s.stroke("466,592 540,606 610,592", lighter(WOAD, 0.6), 4)
    s.stand(goods.basket(goods.folded([LINEN, WOOL], 70)), 110, 760, 1.2)
    s.stand(goods.jar(WOAD), 780, 750, 1.2).stand(goods.bowl(WOAD), 880, 770, 1.3)
    return s


def large_dye_house():
    s = Stage(NOON, 34)
    s.sky(420, clouds=())
    s.far(buildings.town(1800, seed=2), 512, 340, 0.42, 0.35)
    s.back_wall(500, OCHRE, top=300)
    for x in spread(110, 914, 5):
        s.flat(arch(x, 500, 130, 170), darker(OCHRE, 0.6))
    s.paving(500, "#DCC49A")
    s.put(goods.washing_line((MADDER, WELD, WOAD), 330, 250, sway=24), 20, 70)
    s.put(goods.washing_line((WALNUT, MADDER, WELD), 330, 240, sway=24), 680, 70).rod("340,70 690,70", 10, WOOD)
    for x, dye in zip((130, 320, 700, 890), (WALNUT, WOAD, IRON_BLACK, MADDER)):
        s.stand(tools.vat(dye, STONE), x, 570, 0.74).put(tools.smoke(110, opacity=0.4, seed=x), x, 490)
    s.stand(porter(cast.PORTER, goods.bolt(WELD, 160), -20, -232), 420, 540, 0.66)
    s.stand(_stirrer(cast.SPINNER), 120, 730, 1.08).stand(_stirrer(cast.DYER), 910, 730, 1.08, True)
    for x, y, dye in ((512, 690, WELD), (300, 770, MADDER), (730, 770, WOAD)):
        s.wash(oval(x + 20, y, 140, 16), dye, 0.4).stand(tools.vat(dye), x, y, 1.22)
        s.put(tools.smoke(170, opacity=0.35, seed=x), x, y - 130)
    s.stand(goods.bowl(WELD), 512, 764, 1.2)
    return s


def mordant_bath():
    s = Stage(MORNING, 35)
    s.back_wall(540, "#CFE0D4", dado=SEA_GREEN)
    for x in (200, 512, 824):
        s.flat(arch(x, 380, 210, 270), MARBLE).flat(arch(x, 380, 176, 250), darker(SEA_GREEN, 0.4))
    for x, colours in ((200, (WOOL, LINEN, WOOL)), (824, (MADDER, WELD, WOAD))):
        s.rod([(x - 86, 230), (x + 86, 230)], 8, WOOD)
        for dx, colour in zip((-52, 0, 52), colours):
            s.put(goods.skein(colour), x + dx, 228, 1.3)
    s.put(tools.lamp(120), 512, 130).paving(540, "#C9D2C6")
    for x in (356, 668):
        s.stand(buildings.column(560, radius=28), x, 556)
    s.stand(tools.cauldron(ALUM_WATER), 100, 600, 0.75)
    pour = Drawing().put(goods.bowl(WOOL), 96, -196, turn=40)
    s.stand(person(cast.LADY, STAND.hands((70, -190), (104, -184), lean=10, nod=10), pour), 250, 660, 1.1)
    s.flat(poly("290,590 750,590 830,690 210,690"), MARBLE)
    pool = poly("306,602 734,602 792,678 248,678")
    s.flat(pool, ALUM_WATER, *((oval(x, y, 26, 5).exterior, WOOL) for x, y in scatter(pool, 14)))
    s.flat(
        rect(210, 690, 620, 76),
        MARBLE,
        (rect(210, 712, 620, 30), SEA_GREEN),
        (goods.zigzag(210, 830, 727, 18).buffer(2.5), GOLD),
    )
    for x, y in scatter(poly("376,460 392,460 420,620 380,620"), 26):
        s.wash(rect(x, y, 5, 5), "#FFFFFF")
    s.wash(oval(640, 646, 96, 16), WOOL, 0.7).put(goods.hanging(LINEN, 130, 200, MADDER, -20), 660, 446)
    rinser = person(cast.LABOURER, STAND.hands((70, -246), (96, -250), lean=4), tools.pole("40,-244 230,-254", 8))
    s.stand(rinser, 862, 760, 1.22, True)
    for x in (450, 540):
        s.put(tools.smoke(250, opacity=0.4, seed=x), x, 620)
    s.stand(goods.sack(goods.lumps("#FFFFFF", size=8)), 120, 766, 1.25)
    s.ambient = "#D4E2E4"
    s.light(480, 480, 600, "#FFFFF0")
    return s
