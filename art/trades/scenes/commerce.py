"""The harbour, and the houses where merchants and hands meet."""

from trades.colours import (
    DARK_WOOD,
    FOAM,
    GOLD,
    MADDER,
    MARBLE,
    OCHRE,
    PALE_WOOD,
    PLUM,
    STONE,
    STRAW,
    TEAL,
    WELD,
    WOAD,
    WOOD,
    darker,
)
from trades.drawing import Drawing
from trades.props import animals, buildings, goods, plants, ships, tools
from trades.props.people import HAUL, SIT, STAND, WALK, person, porter
from trades.scenes import cast
from trades.scenes.stage import GOLDEN, MORNING, NIGHT, NOON, SUNSET, Stage
from trades.shapes import arch, line, oval, poly, rect, spread


def deep_harbour():
    s = Stage(SUNSET, 41)
    s.sky(420, sun=(140, 320), clouds=((170, 150, 1.1), (560, 110, 0.7)))
    s.sea(416, glitter=140)
    s.far(buildings.town(700, lit=True, seed=3), 960, 470, 0.38, 0.25)
    s.put(buildings.wall(480, 40), 580, 500, 0.95).put(buildings.lighthouse(), 700, 462, 0.98)
    for x in (570, 630, 760, 900):
        s.put(tools.rock("#8E8088", x), x, 512, 0.6)
    s.put(ships.ship(3, WOAD), 430, 616, 0.74, True)
    s.gulls((560, 230, 0.6), (860, 170, 0.8))
    quay = poly("-10,730 560,720 720,640 1034,640 1034,824 -10,824")
    s.paving(640, within=quay)
    s.stroke(line("-10,730 560,720 720,640 1034,640"), darker(STONE, 0.6), 5)
    s.stand(tools.anchor(), 120, 768, 1.05).stand(tools.rope_coil(), 240, 768).stand(tools.bollard(), 560, 764, 1.2)
    s.stand(person(cast.MERCHANT, STAND.hands((-14, -134), (96, -296), nod=-6)), 780, 756, 0.95, True)
    s.stand(goods.crate(), 900, 750).stand(goods.amphora(), 950, 776, 0.9)
    s.light(700, 110, 260)
    return s


def pier():
    s = Stage(MORNING, 42)
    s.sky(340)
    s.mountains(340, [(120, 150), (400, 70)])
    s.sea(336)
    s.far(buildings.town(700, seed=4), 90, 350, 0.26, 0.35).far(ships.ship(1, WELD), 380, 366, 0.17)
    cargo = Drawing().put(goods.stack([goods.bale()], 2, 120, 66), -70, -6, 0.55)
    cargo.put(person(cast.DECKHAND, STAND.hands((-20, -130), (70, -320))), 110, -4, 0.5)
    s.put(ships.ship(2, deck=cargo, furled=True, strake=MADDER), 770, 520, 1.02, True)
    for x in spread(60, 720, 6):
        s.wash(rect(x - 12, 760, 24, 60), "#14385C", 0.35, 4).wash(oval(x, 764, 34, 8), FOAM, 0.7)
        s.solid(rect(x - 15, 660, 30, 104, 5), DARK_WOOD, (rect(x - 15, 738, 30, 30), "#3F6A4C"))
    deck = poly("-10,600 680,600 780,700 -10,700")
    s.flat(deck, PALE_WOOD, *((line([(x, 600), (x * 1.147, 700)]), DARK_WOOD) for x in range(0, 680, 34)))
    s.solid(rect(-10, 700, 790, 22), WOOD)
    s.stand(goods.crate(), 84, 640).put(goods.amphora(), 90, 564, 0.7)
    s.stand(porter(cast.PORTER, goods.sack(), -26, -186, 1.1), 390, 646, 0.88, True)
    tally = Drawing().put(tools.scroll(), 76, -200, 0.8)
    s.stand(person(cast.CLERK, STAND.hands((50, -176), (84, -200)), tally), 190, 686, 0.98)
    mooring = tools.rope("10,-20 30,-170 46,-190 80,-204 190,-246")
    s.stand(tools.rope_coil(), 580, 692, 0.8).stand(person(cast.SAILOR, HAUL, mooring), 570, 680, 0.94)
    s.stand(tools.bollard(), 700, 684).gulls((340, 190, 0.9), (890, 660, 1), (470, 240, 0.5))
    return s


def tavern():
    s = Stage(NIGHT, 43)
    s.sky(460, sun=(170, 270), clouds=())
    s.sea(350, glitter=170)
    s.back_wall(580, OCHRE, [arch(160, 420, 170, 240)], dado="#8E4A36")
    s.paving(580, "#B98E66")
    s.rafters()
    s.put(plants.vine(1040), -10, 112)
    hearth = rect(730, 300, 260, 290)
    s.flat(hearth, STONE, *buildings.masonry(hearth, STONE)).flat(arch(860, 590, 180, 210), "#4A1E18")
    s.put(tools.fire(1.7), 860, 586).glow(860, 520, 200, "#FFB050", 0.6).solid(rect(712, 286, 296, 20), WOOD)
    s.put(goods.jar("#7A2030"), 780, 286, 0.7).put(goods.amphora(), 860, 286, 0.7).put(tools.cup(), 930, 286, 1.3)
    s.put(tools.lamp(130), 400, 110).put(tools.lamp(100), 620, 110)
    s.stand(
        person(
            cast.MATRON,
            STAND.hands((50, -186), (84, -200), nod=8),
            Drawing().put(goods.amphora(), 40, -170, 0.7, turn=64),
        ),
        450,
        664,
        1.12,
    )
    for look, x, flip, hand in ((cast.SAILOR, 230, False, (92, -236)), (cast.DECKHAND, 790, True, (98, -216))):
        toast = Drawing().put(tools.cup(), hand[0] + 4, hand[1] + 6, 1.2)
        s.stand(tools.stool(), x, 756, 1.25).stand(
            person(look, SIT.hands((76, -124), hand, nod=-8), toast), x, 756, 1.28, flip
        )
    s.stand(tools.table(270, 108), 500, 756, 1.25)
    s.put(goods.basket(goods.lumps(PLUM)), 420, 612, 0.55).put(tools.cup(), 640, 606, 1.2)
    s.solid(oval(540, 592, 42, 19), STRAW, *((line([(x, 578), (x + 10, 598)]), WOOD) for x in (516, 534, 552)))
    s.stand(animals.dog(), 520, 776, 0.85).stand(goods.amphora(), 90, 730, 1.3)
    s.ambient = "#C0A8B8"
    s.light(480, 470, 640, "#FFF4DC")
    s.light(860, 540, 340, "#FFD8A0")
    return s


def trade_house():
    s = Stage(NOON, 44)
    s.sky(400, clouds=((420, 220, 0.7), (780, 190, 0.6)))
    s.sea(380)
    s.far(ships.ship(2), 520, 404, 0.3, 0.1).far(ships.ship(1, WOAD), 140, 396, 0.22)
    s.far(buildings.lighthouse(), 890, 400, 0.42, 0.2).far(tools.rock(), 890, 426, 0.7, 0.2)
    s.back_wall(590, TEAL, [arch(x, 450, 230, 330) for x in (190, 512, 834)])
    s.paving(590, MARBLE)
    for x in (351, 673):
        s.stand(buildings.column(610, radius=27), x, 604)
    rug = poly("220,670 800,670 890,790 130,790")
    s.flat(rug, darker(MADDER, 0.15), (rug.buffer(-14).exterior.buffer(4), GOLD))
    s.stand(tools.table(290, 112, WOAD), 500, 736, 1.22)
    s.put(tools.scales(goods.coins(4), goods.heap(MADDER, 24, 26)), 500, 586, 1.12)
    for x, count in ((390, 3), (610, 6), (642, 3)):
        s.put(goods.coins(count), x, 592, 1.1)
    deed = Drawing().put(tools.scroll(), 84, -206)
    s.stand(person(cast.MERCHANT, STAND.hands((58, -172), (84, -240)), deed), 220, 756, 1.28)
    s.stand(person(cast.TRAVELLER, STAND.hands((-10, -140), (104, -200))), 800, 756, 1.28, True)
    s.stand(goods.chest(), 920, 776, 1.05).stand(goods.amphora(), 90, 760, 1.2)
    return s


def cloth_guild():
    s = Stage(GOLDEN, 45)
    s.sky(500, clouds=((130, 150, 0.9), (900, 120, 0.9)))
    s.far(buildings.town(2000, 2, seed=5), 512, 520, 0.55, 0.35).paving(520, "#E0CCA2")
    s.stand(buildings.portico(560, 250, 6), 512, 560, 1.1)
    for x in spread(287, 737, 5):
        s.put(goods.swag(WOAD, 116, 62), x, 250).solid(oval(x - 57, 252, 8), GOLD)
    s.solid(oval(793, 252, 8), GOLD)
    s.stand(plants.cypress(), 100, 570, 1.25).stand(plants.cypress(2), 930, 570, 1.25)
    s.flat(
        poly("462,560 562,560 680,824 344,824"),
        WOAD,
        (line("472,560 366,824").buffer(3) | line("552,560 658,824").buffer(3), GOLD),
    )
    for x in (130, 890):
        s.stand(goods.stack([goods.roll_end(WOAD, 25)], 4, 50, 42), x, 760, 1.05)
    s.stand(person(cast.LADY, STAND.hands((40, -170), (76, -210))), 280, 700, 0.98)
    s.stand(porter(cast.PORTER, goods.bolt(WOAD, 170), -20, -236), 750, 690, 0.92, True)
    s.stand(
        person(cast.TRAVELLER, WALK.hands((84, -180), (10, -150), near_foot=(-18, -10), far_foot=(24, -12))),
        620,
        768,
        1.16,
        True,
    )
    s.stand(person(cast.MERCHANT, STAND.hands((-12, -136), (100, -182))), 410, 768, 1.16)
    return s
