"""The harbour, and the houses where merchants and hands meet."""

from trades.colours import (DARK_WOOD, FOAM, GOLD, MADDER, MARBLE, OCHRE, PALE_WOOD, ROPE, STONE,
                            STRAW, TEAL, WELD, WOAD, WOOD, darker)
from trades.drawing import Drawing
from trades.props import animals, buildings, goods, plants, ships, tools
from trades.props.people import HAUL, SIT, STAND, WALK, person, porter
from trades.scenes import cast
from trades.scenes.stage import GOLDEN, MORNING, NIGHT, NOON, SUNSET, Stage
from trades.shapes import arch, line, oval, poly, rect, spread


def deep_harbour():
    s = Stage(SUNSET, 41)
    s.sky(420, sun=(330, 340), clouds=((170, 150, 1.1), (560, 110, 0.7)))
    s.sea(416, glitter=330)
    s.far(ships.ship(2), 150, 446, 0.17, 0.4, True)
    s.far(buildings.town(700, lit=True, seed=3), 960, 470, 0.38, 0.25)
    s.put(buildings.wall(480, 40), 580, 500, 0.95).put(buildings.lighthouse(), 700, 462, 0.98)
    for x in (570, 630, 760, 900):
        s.put(tools.rock("#8E8088", x), x, 512, 0.6)
    s.wash(oval(400, 630, 240, 22), "#2A2850", 0.4, 6).put(ships.ship(3, WOAD), 400, 616, 0.76, True)
    s.gulls((560, 230, 0.6), (860, 170, 0.8))
    quay = poly("-10,730 560,720 720,640 1034,640 1034,824 -10,824")
    s.paving(640, within=quay)
    s.stroke(line("-10,730 560,720 720,640 1034,640"), darker(STONE, 0.6), 5)
    s.stand(tools.anchor(), 130, 776, 1.1).stand(tools.rope_coil(), 250, 776).stand(tools.bollard(), 560, 764, 1.2)
    s.stand(person(cast.MERCHANT, STAND.hands((-14, -134), (96, -296), nod=-6)), 780, 756, 0.95, True)
    s.stand(goods.crate(), 900, 750).stand(goods.amphora(), 950, 776, 0.9)
    s.light(700, 110, 260)
    return s


def pier():
    s = Stage(MORNING, 42)
    s.sky(340)
    s.mountains(340, [(120, 130), (400, 70)])
    s.sea(336)
    s.far(buildings.town(800, seed=4), 110, 360, 0.26, 0.35).far(ships.ship(1, WELD), 460, 380, 0.2)
    s.put(ships.ship(2, deck=goods.stack([goods.bale()], 3, 116, 66), furled=True, strake=MADDER), 770, 570, 1.02, True)
    for x in spread(40, 760, 6):
        s.wash(rect(x - 12, 760, 24, 60), "#14385C", 0.35, 4).wash(oval(x, 764, 34, 8), FOAM, 0.7)
        s.solid(rect(x - 15, 660, 30, 104, 5), DARK_WOOD, (rect(x - 15, 738, 30, 30), "#3F6A4C"))
    for x in (20, 300, 640):
        s.solid(rect(x - 11, 530, 22, 80, 5), WOOD)
    deck = poly("-10,590 700,590 810,680 -10,680")
    s.flat(deck, PALE_WOOD, *((line([(x, 590), (x * 1.16, 680)]), DARK_WOOD) for x in range(0, 700, 34)))
    s.solid(rect(-10, 680, 820, 22), WOOD).stroke("640,560 580,520 530,456", ROPE, 5)
    s.stand(goods.crate(), 80, 630).stand(goods.amphora(), 170, 636, 0.8)
    s.stand(porter(cast.PORTER, goods.amphora(), 10, -226, 0.9, -50), 440, 640, 0.88, True)
    s.stand(person(cast.CLERK, STAND.hands((50, -176), (84, -200)), Drawing().put(tools.scroll(), 76, -200, 0.8)), 240, 664, 0.95)
    s.stroke("690,500 780,510 860,490", ROPE, 5).stand(person(cast.SAILOR, HAUL), 630, 668, 0.92)
    s.stand(tools.rope_coil(), 530, 674, 0.8).gulls((340, 190, 0.9), (900, 700, 1), (470, 240, 0.5))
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
    s.stand(person(cast.MATRON, STAND.hands((50, -186), (84, -200), nod=8), Drawing().put(goods.amphora(), 40, -170, 0.7, turn=64)),
            450, 664, 1.12)
    for look, x, flip, hand in ((cast.SAILOR, 230, False, (92, -236)), (cast.DECKHAND, 790, True, (98, -216))):
        toast = Drawing().put(tools.cup(), hand[0] + 4, hand[1] + 6, 1.2)
        s.stand(tools.stool(), x, 756, 1.25).stand(person(look, SIT.hands((76, -124), hand, nod=-8), toast), x, 756, 1.28, flip)
    s.stand(tools.table(270, 108), 500, 756, 1.25)
    s.put(goods.bowl("#7C3F69"), 430, 610).put(tools.cup(), 640, 606, 1.2)
    s.solid(oval(540, 592, 42, 19), STRAW, *((line([(x, 578), (x + 10, 598)]), WOOD) for x in (516, 534, 552)))
    s.stand(animals.dog(), 520, 776, 0.85).stand(goods.amphora(), 90, 730, 1.3)
    s.ambient = "#A890A8"
    s.light(480, 420, 560, "#FFE8BC")
    s.light(860, 540, 340, "#FFD8A0")
    return s


def trade_house():
    s = Stage(NOON, 44)
    s.sky(400, clouds=((420, 220, 0.7), (780, 190, 0.6)))
    s.sea(380)
    s.far(ships.ship(2), 520, 420, 0.36, 0.1).far(buildings.lighthouse(), 840, 400, 0.42, 0.2).far(ships.ship(1, WOAD), 190, 410, 0.26)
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
    for x in (287, 400, 624, 737):
        s.put(goods.hanging(MADDER, 62, 190, GOLD, 4), x, 250)
    s.stand(plants.cypress(), 100, 570, 1.25).stand(plants.cypress(2), 930, 570, 1.25)
    s.flat(poly("462,560 562,560 680,824 344,824"), MADDER, (line("472,560 366,824").buffer(3) | line("552,560 658,824").buffer(3), GOLD))
    for x in (130, 890):
        s.stand(goods.stack([goods.roll_end(MADDER, 25)], 4, 50, 42), x, 760, 1.05)
    s.stand(person(cast.LADY, STAND.hands((40, -170), (76, -210))), 280, 700, 0.98)
    s.stand(porter(cast.PORTER, goods.bolt(MADDER, 170), -20, -236), 750, 690, 0.92, True)
    s.stand(person(cast.TRAVELLER, WALK.hands((84, -180), (10, -150), near_foot=(-18, -10), far_foot=(24, -12))), 620, 768, 1.16, True)
    s.stand(person(cast.MERCHANT, STAND.hands((-12, -136), (100, -182))), 410, 768, 1.16)
    return s
