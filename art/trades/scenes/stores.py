"""The four small stores and the four great warehouses."""

from trades.colours import (
    CLAY,
    DYES,
    GOLD,
    LEAF,
    LINEN,
    MADDER,
    MARBLE,
    OCHRE,
    PALE_WOOD,
    PLASTER,
    PLUM,
    ROSE,
    SACKING,
    STONE,
    TEAL,
    WALNUT,
    WELD,
    WOAD,
    WOOD,
    WOOL,
    darker,
    lighter,
)
from trades.drawing import Drawing
from trades.props import animals, buildings, goods, machines, plants, ships, tools
from trades.props.people import HAUL, STAND, bearer, person, porter
from trades.scenes import cast
from trades.scenes.stage import DAWN, GOLDEN, MORNING, NIGHT, NOON, SUNSET, Stage
from trades.shapes import arch, blob, line, oval, poly, rect, spread

PLAIN = (LINEN, WOOL, "#E2D0A8")


def _tally_clerk():
    return person(cast.CLERK, STAND.hands((56, -190), (86, -176), nod=8), Drawing().put(tools.scroll(), 78, -204, 0.85))


def wool_store():
    s = Stage(SUNSET, 51)
    s.sky(480, sun=(130, 360), clouds=((200, 140, 1), (900, 150, 0.8)))
    s.mountains(480, [(300, 90), (960, 160)], "#6A4A80", 0.4)
    s.hill("-10,480 300,470 1034,490", "#8C9A52", 0.25, 14)
    s.ground("-10,570 500,560 1034,570", "#B2A85C", tufts=70)
    for x in (420, 570, 720):
        s.stand(buildings.column(130, STONE, 17), x, 660)
    loft = buildings.shed(340, 220).put(goods.stack([goods.bale(seed=3)], 3, 108, 62), 0, -6, 0.92)
    s.put(loft, 570, 520, 1.15).solid(rect(350, 514, 440, 22, 3), PALE_WOOD)
    s.stand(tools.ladder(210, -50), 800, 720).stand(tools.fence(220), 30, 620)
    s.stand(animals.sheep(True), 130, 660, 0.8).stand(animals.hen(), 600, 720, 0.9)
    s.stand(porter(cast.YOUTH, goods.bale(), -34, -208), 320, 760, 1.18)
    s.stand(goods.basket(goods.fleece()), 900, 760, 1.3).stand(goods.fleece(), 720, 770, 1.1)
    s.light(440, 480, 560)
    return s


def dye_store():
    s = Stage(NOON, 52)
    s.back_wall(620, "#A99C90", stone=True)
    s.paving(620, "#A8988A")
    s.side_wall(620, "#A99C90", 944)
    s.flat(arch(610, 622, 640, 560), STONE, *buildings.masonry(arch(610, 622, 640, 560), STONE, (52, 40)))
    s.flat(arch(610, 622, 570, 526), "#4E4048")
    rows = [[goods.jar(DYES[(i + shift) % 5]) for i in range(4)] for shift in (0, 2)] + [
        [goods.bowl(dye) for dye in DYES[:4]]
    ]
    s.stand(tools.shelves(rows, 360, 104), 620, 626, 1.2)
    s.flat(arch(130, 250, 110, 130), "#CFEAF2", *((line([(x, 100), (x, 250)]).buffer(3), TEAL) for x in (108, 152)))
    s.sunbeam("80,170 180,140 620,740 300,770")
    s.stand(
        person(
            cast.SPINNER, STAND.hands((60, -190), (92, -200), nod=6), Drawing().put(goods.jar(MADDER), 80, -186, 0.8)
        ),
        270,
        756,
        1.3,
    )
    s.stand(goods.amphora(), 100, 700, 1.4).stand(goods.sack(goods.heap(WELD)), 760, 756, 1.3)
    s.stand(goods.sack(goods.heap(WOAD)), 890, 770, 1.35).stand(animals.cat("#8A8690"), 560, 760, 1.1, True)
    s.ambient = "#D4D0E4"
    s.light(480, 460, 600)
    return s


def cloth_store():
    s = Stage(MORNING, 53)
    s.sky(520, clouds=((130, 130, 0.8),))
    s.far(buildings.town(700, seed=7), 80, 560, 0.6, 0.3).paving(560, "#D9C8A4")
    s.stand(buildings.house(640, 430, ROSE), 600, 630)
    rows = [
        [goods.folded(PLAIN, 90)] * 4,
        [goods.stack([goods.roll_end(c) for c in PLAIN], 2, 40, 34)] * 4,
        [goods.bolt(WOOL, 120, WOAD)] * 3,
    ]
    s.put(tools.shelves(rows, 460, 92), 600, 630).put(buildings.awning(600, TEAL, 76), 600, 236)
    s.stand(plants.bush(LEAF, WOOL), 240, 640).stand(tools.table(220, 104), 650, 756, 1.2)
    s.put(goods.bolt(LINEN, 150, WOAD), 660, 620, 1.2).put(goods.hanging(LINEN, 120, 110, WOAD), 664, 616)
    s.stand(person(cast.WEAVER, STAND.hands((70, -140), (100, -150), lean=8)), 880, 756, 1.18, True)
    s.stand(bearer(cast.PORTER, goods.folded(PLAIN + PLAIN[:1])), 330, 760, 1.2)
    s.stand(goods.basket(goods.bolt(WOOL, 80, WOAD)), 120, 750, 1.2)
    return s


def _cedar_chest(colours):
    d = Drawing().solid(
        rect(-92, -170, 184, 92, 10), darker(CLAY, 0.2), (rect(-78, -158, 156, 74, 6), darker(CLAY, 0.5))
    )
    d.put(goods.folded(colours[:3], 76), -42, -64).put(goods.folded(colours[2:], 76), 42, -64)
    d.solid(
        rect(-96, -80, 192, 80, 4),
        CLAY,
        (rect(-82, -66, 164, 52).exterior.buffer(2.5), GOLD),
        (oval(44, -40, 12), GOLD),
    )
    return d.put(goods.hanging(colours[0], 62, 70, GOLD), -34, -84)


def dyed_cloth_store():
    s = Stage(NIGHT, 54)
    s.sky(460, sun=(540, 240), clouds=())
    s.far(buildings.town(800, lit=True, seed=1), 520, 470, 0.3, 0.3)
    s.back_wall(590, "#6C9A96", [arch(512, 430, 200, 270)], dado=PLUM)
    s.paving(590, WOOD, boards=True)
    s.side_wall(590, "#6C9A96", 90)
    s.rafters(70)
    s.put(goods.washing_line((WOAD, WELD), 200, 250, WOOL, 0), 116, 150)
    s.put(goods.washing_line((MADDER, WALNUT), 240, 250, GOLD, 0), 710, 150)
    s.put(tools.lamp(130), 360, 90).put(tools.lamp(130), 664, 90)
    s.stand(_cedar_chest(DYES[::-1]), 850, 660, 1.05).stand(_cedar_chest(DYES[1:] + DYES[:1]), 560, 756, 1.6)
    s.stand(bearer(cast.LADY, goods.folded([WOAD, WELD, MADDER], 84), pose=STAND), 250, 760, 1.34)
    s.stand(goods.bolt(MADDER), 850, 770, 1.3)
    s.ambient = "#BCB0D0"
    s.light(460, 520, 680, "#FFF6E0")
    return s


def wool_warehouse():
    s = Stage(DAWN, 55)
    s.sky(520, clouds=())
    s.far(buildings.town(600, seed=2), 512, 520, 0.3).wash(rect(0, 518, 1024, 60), lighter(STONE))
    s.back_wall(560, "#C9A878", [arch(512, 562, 210, 300)], stone=True)
    s.paving(560, "#BFA582")
    s.rafters(110)
    for x in (130, 890):
        for y in range(600, 180, -66):
            for dx in (-116, 0, 116):
                s.put(goods.bale(s.rng.choice((LINEN, SACKING, goods.HESSIAN)), s.seed()), x + dx + y % 5 * 4, y)
    for x in (330, 694):
        s.rod([(x, 220), (x + (512 - x) * 0.5, 124)], 16, WOOD).solid(rect(x - 15, 120, 30, 510), WOOD)
    s.sunbeam("420,400 600,400 800,790 360,790")
    s.put(tools.rope("534,290 534,156 494,150 394,478 374,526 380,740")).put(tools.wheel(26, 2), 512, 156)
    s.put(tools.rope("498,340 534,284 570,340")).put(goods.bale(), 534, 430, 1.25)
    s.stand(person(cast.LABOURER, HAUL.hands((50, -196), (66, -236))), 316, 756, 1.18)
    s.stand(goods.stack([goods.bale()], 2, 118, 68), 620, 756, 1.15).stand(_tally_clerk(), 860, 764, 1.15, True)
    s.stand(goods.bale(SACKING), 120, 776, 1.25)
    s.ambient = "#ECDCDC"
    s.light(520, 520, 600)
    return s


def dye_warehouse():
    s = Stage(NOON, 56)
    s.sky(520, clouds=((820, 110, 0.8),))
    s.hill("-10,520 1034,520", "#DDBE8A")
    s.put(plants.palm(-20), 950, 540, 1.35)
    s.paving(560, "#E2C898")
    s.stand(buildings.house(800, 370, PLASTER, windows=[(x, -290) for x in (-260, 0, 260)]), 420, 580)
    for bay, x in enumerate((160, 420, 680)):
        s.flat(arch(x, 580, 226, 262), OCHRE).flat(arch(x, 580, 196, 246), "#4A3438")
        s.put(goods.stack([goods.jar(DYES[bay])], 3, 76, 70), x, 578, 0.82)
    panniers = Drawing().put(goods.sack(goods.heap(MADDER)), 0, 0, 0.9)
    s.stand(animals.donkey(panniers), 850, 680, 1.05, True)
    s.stand(porter(cast.DECKHAND, goods.sack(), -26, -186, 1.1), 560, 684, 0.98, True).stand(
        _tally_clerk(), 290, 690, 1
    )
    for x, dye in zip(spread(130, 890, 5), DYES):
        s.wash(oval(x + 20, 770, 80, 10), dye, 0.5).stand(goods.sack(goods.heap(dye, 42, 46)), x, 772, 1.15)
    return s


def cloth_warehouse():
    s = Stage(GOLDEN, 57)
    s.sky(460, sun=(110, 170), clouds=((400, 110, 0.7),))
    s.sea(450, glitter=110)
    s.far(ships.ship(2), 260, 520, 0.22, 0.2).paving(580)
    s.stand(buildings.house(520, 400, "#D9B48A", windows=[(x, -330) for x in (-160, 0, 160)], stone=True), 790, 610)
    rolls = Drawing().put(goods.bolt(LINEN, 130, WOAD)).put(goods.bolt(WOOL, 130, WOAD), 4, -34)
    for x in (660, 900):
        s.flat(arch(x, 610, 212, 296), STONE).flat(arch(x, 610, 184, 282), "#4A3438")
        s.put(tools.shelves([[rolls]] * 3, 150, 84), x, 610, 0.82)
    s.stand(machines.crane(goods.folded(PLAIN * 2, 84), 70), 420, 630, 1, True)
    load = goods.stack([goods.bolt(colour, 96, WOAD) for colour in PLAIN], 2, 98, 36)
    s.stand(tools.cart(Drawing().put(load, 0, -16)), 850, 770, 1.1, True)
    s.stand(bearer(cast.SHEARER, goods.bolt(WOOL, 130, WOAD)), 560, 768, 1.05)
    s.stand(person(cast.CLERK, STAND.hands((-16, -132), (84, -310), nod=-16)), 100, 760, 1.02)
    s.stand(goods.stack([goods.roll_end(c, 26) for c in PLAIN], 3, 52, 44), 300, 770).gulls((330, 190, 0.6))
    return s


def dyed_cloth_hall():
    s = Stage(NOON, 58)
    s.back_wall(540, darker(PLUM, 0.1))
    s.paving(540, MARBLE)
    s.flat(arch(512, 540, 270, 400), GOLD).flat(arch(512, 540, 244, 386), TEAL)
    s.put(goods.washing_line((MADDER, WELD, MADDER), 200, 200, GOLD, 0), 412, 310)
    for x, shift in ((190, 0), (834, 2)):
        rows = [[goods.folded([DYES[(i + row + shift) % 5]] * 3, 76) for i in range(3)] for row in range(4)]
        s.stand(tools.shelves(rows, 270, 80), x, 560)
    for x in (355, 669):
        s.stand(buildings.column(600, radius=26), x, 590)
    for x, dye in zip(spread(100, 924, 5), (WOAD, MADDER, WELD, WOAD, MADDER)):
        s.put(goods.swag(dye), x, 20)
    s.put(tools.lamp(110), 512, 150)
    s.stand(person(cast.WEAVER, STAND.hands((80, -206), (100, -214))), 250, 760, 1.2)
    s.stand(person(cast.MERCHANT, STAND.hands((80, -206), (100, -214))), 774, 760, 1.2, True)
    spread_cloth = blob("356,504! 512,540 668,504! 660,660! 512,700 364,660!")
    border = spread_cloth.buffer(-16).exterior.buffer(4)
    s.solid(
        spread_cloth,
        WOAD,
        (border, GOLD),
        *(
            (poly([(x, y - 22), (x + 16, y), (x, y + 22), (x - 16, y)]), GOLD)
            for x, y in ((430, 604), (512, 620), (594, 604))
        )
    )
    s.stand(tools.brazier(), 100, 760, 1.1).stand(tools.brazier(), 924, 760, 1.1)
    return s
