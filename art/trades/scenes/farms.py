"""The six kinds of land."""

from trades.colours import LEAF, MADDER, PLASTER, STEEL, WALNUT, WELD, WOOL, lighter
from trades.drawing import Drawing
from trades.props import animals, buildings, goods, plants, ships, tools
from trades.props.people import BRACE, KNEEL, STAND, STOOP, bearer, person, porter
from trades.scenes import cast
from trades.scenes.stage import DAWN, GOLDEN, MORNING, NOON, SUNSET, Stage
from trades.shapes import leaf, line, oval, poly, scatter, spread


def _farmhouse():
    d = Drawing().put(plants.cypress(), -170, 0).put(plants.cypress(1), 230, -14, 0.9)
    return d.put(buildings.house(260, 160, PLASTER, [-40], [(70, -70)]))


def _furrows(s, top, vanishing_x, plant, colour, rows):
    """Ridges that fan out from the top of the field, planted from the back to the front."""

    def at(row, depth):
        return vanishing_x + row * (60 + 250 * depth), top + (830 - top) * depth

    for row in rows:
        s.wash(poly([at(row - 0.26, 0), at(row + 0.26, 0), at(row + 0.26, 1), at(row - 0.26, 1)]), colour, 0.75)
    for depth in (0.02, 0.08, 0.15, 0.24, 0.35, 0.49, 0.67, 0.9):
        for x, y in (at(row, depth) for row in rows):
            if -60 < x < 1080:
                s.far(plant(depth, s.seed()), x, y, 0.3 + depth, max(0.3 - depth, 0))


def pasture():
    s = Stage(MORNING, 1)
    s.sky(380)
    s.mountains(380, [(760, 190), (1000, 130), (520, 90)])
    s.sea(376)
    s.far(ships.ship(1), 470, 404, 0.13)
    s.hill("400,520 560,420 800,372 1034,392", "#86AE58", 0.3, 14)
    s.far(_farmhouse(), 820, 420, 0.3)
    for x, y in ((640, 452), (690, 440), (730, 466), (930, 462)):
        s.far(animals.sheep(x % 20 == 0), x, y, 0.22, 0.2, x > 700)
    s.ground("-10,450 240,470 600,520 1034,500", "#8FBA52", tufts=110, flowers=(None, None, WOOL, MADDER, WELD))
    s.stand(buildings.wall(330, 50), 720, 560, 0.95)
    s.stand(plants.olive_tree(), 140, 570, 1.75)
    s.stand(animals.sheep(True, seed=1), 540, 580, 0.7)
    s.stand(animals.sheep(seed=2), 690, 606, 0.78, True)
    crook = tools.pole("84,-4 86,-200 88,-330 106,-356 126,-338 118,-316", 8)
    s.stand(person(cast.SHEPHERD, STAND.hands((4, -140), (84, -226)), carrying=crook), 290, 730, 1.22)
    s.stand(animals.dog(), 160, 752, 1.1)
    s.stand(animals.sheep(True, seed=3), 880, 690, 1.1, True)
    s.stand(animals.sheep(horns=True, seed=4), 620, 746, 1.42, True)
    s.stand(animals.sheep(seed=5), 790, 762, 0.66, True)
    return s


def woad_field():
    s = Stage(DAWN, 2)
    s.sky(350, sun=(190, 230), clouds=((460, 130, 0.9), (860, 170, 1.2)))
    s.mountains(360, [(640, 130), (920, 170), (60, 70)])
    s.hill("-10,350 260,330 600,356 1034,326", "#7FA56C", 0.4, 24)
    s.far(_farmhouse(), 740, 392, 0.46, 0.2)
    s.ground("-10,400 500,394 1034,400", "#B99564", tufts=14)
    _furrows(s, 402, 560, lambda depth, seed: plants.woad(depth < 0.3 or seed % 3 == 0, seed), "#7C5C42", range(-9, 9))
    leaves = Drawing()
    for angle in spread(-165, -15, 8):
        leaves.solid(leaf(0, 10, 58, angle, 0.2), "#4A8DA0")
    s.stand(bearer(cast.FARMER, goods.basket(leaves), 0.9), 730, 690, 1.02, True)
    s.stand(person(cast.MATRON, STOOP, Drawing().put(plants.woad(False), 110, -70, 0.7)), 290, 750, 1.28)
    s.stand(goods.basket(goods.lumps("#3470C0", 44, 30, 13)), 560, 764, 1.4)
    s.put(plants.woad(seed=4), 110, 800, 1.7).put(plants.woad(seed=6), 930, 806, 1.8)
    return s


def madder_field():
    s = Stage(SUNSET, 3)
    s.sky(400, sun=(250, 300), clouds=((150, 130, 1), (560, 190, 0.8), (850, 100, 1.1)))
    s.mountains(410, [(520, 90), (860, 160)], "#6A4A80", 0.35)
    s.hill("-10,400 300,410 700,380 1034,400", "#8C8A52", 0.3, 10)
    for x, scale in ((640, 0.5), (690, 0.62), (745, 0.54), (960, 0.7)):
        s.far(plants.cypress(x), x, 446, scale, 0.15)
    s.ground("-10,450 500,440 1034,446", "#B9744A", tufts=20)
    _furrows(s, 452, 300, lambda depth, seed: plants.madder(seed=seed), "#7E4530", range(-5, 13))
    roots = Drawing()
    for x, y, turn in ((-30, -22, -84), (32, -26, 96), (-34, -8, -104), (34, -6, 100)):
        roots.put(plants.madder_roots(turn), x, y, 0.85, turn=turn)
    s.stand(animals.donkey(goods.basket(roots)), 830, 640, 1.02, True)
    hoe = Drawing().put(tools.hafted("hoe", 190), 50, -170, turn=148, flip=True)
    s.stand(person(cast.LABOURER, BRACE.hands((64, -150), (88, -116), lean=30), hoe), 150, 640, 0.9)
    prize = Drawing().put(plants.madder(roots=True, seed=2), 122, -246, 1.15)
    s.stand(person(cast.GARDENER, STAND.hands((-30, -130), (116, -250), nod=-8), prize), 420, 756, 1.3)
    s.stand(goods.basket(roots), 640, 764, 1.45)
    s.light(450, 500, 520)
    return s


def weld_field():
    s = Stage(NOON, 4)
    s.sky(330, clouds=((170, 170, 1.4), (560, 100, 0.8), (900, 140, 0.9)))
    s.sea(320)
    s.hill("520,400 700,310 860,280 1034,290", "#9DB064", 0.3)
    s.far(plants.cypress(), 750, 312, 0.3, 0.2).far(plants.cypress(), 960, 304, 0.34, 0.2)
    s.far(buildings.portico(), 860, 300, 0.3, 0.2)
    s.gulls((380, 220, 0.6), (450, 250, 0.4))
    field = s.hill("-10,390 300,376 700,400 1034,380", "#E6CF4C")
    s.far(plants.pine(), 130, 420, 0.72, 0.1)
    for x, y in scatter(field & oval(512, 470, 900, 90), 190, 4):
        s.put(plants.weld(s.seed()), x, y + 14, 0.2 + (y - 380) / 330, haze=("#F4DE62", 0.6 - (y - 380) / 420))
    s.ground("-10,600 400,580 1034,606", "#D3B566", "#A39A3C", 70)
    load = goods.stack([goods.sheaf(WELD)], 4, 46, 14)
    s.stand(tools.cart(Drawing().put(load, 0, 10, 0.9)), 820, 660, 1.05, True)
    s.stand(porter(cast.LABOURER, goods.sheaf(WELD), 40, -232, 1.1, -76), 590, 690, 0.98)
    for x, y in ((90, 700), (170, 730), (60, 790)):
        s.stand(plants.weld(x), x, y, 1.6)
    sickle = Drawing().put(tools.hafted("sickle", 30), 76, -128, turn=50)
    s.stand(person(cast.REAPER, BRACE.hands((80, -132), (116, -186), lean=24), sickle), 390, 760, 1.24, True)
    s.put(plants.weld(8), 236, 790, 1.55)
    s.stand(goods.sheaf(WELD), 900, 770, 1.3).stand(goods.sack(goods.heap(WELD)), 780, 772, 1.1)
    return s


def walnut_grove():
    s = Stage(GOLDEN, 5)
    s.sky(440, sun=(110, 250), clouds=())
    s.mountains(450, [(300, 130), (820, 170)])
    s.hill("-10,450 400,430 1034,450", "#9CAC58", 0.35)
    for x, y, scale, distance in (
        (330, 470, 0.45, 0.5),
        (520, 466, 0.4, 0.5),
        (960, 480, 0.5, 0.45),
        (50, 490, 0.55, 0.4),
    ):
        s.far(plants.walnut_tree(x), x, y, scale, distance)
    s.ground("-10,500 500,484 1034,504", "#A3B050", tufts=90)
    s.stand(plants.walnut_tree(7), 190, 560, 0.95, True, (s.hour.air, 0.15))
    s.stand(plants.walnut_tree(3), 680, 660, 1.75)
    s.stand(tools.ladder(330, -70), 810, 690)
    s.sunbeam("0,120 60,60 560,760 330,760")
    s.flat(poly("420,690 760,684 820,760 380,766"), lighter(PLASTER), (line("412,702 772,696").buffer(3), MADDER))
    for x, y in scatter(oval(570, 730, 150, 24), 34, 2) + [(540, 420), (580, 500), (520, 560), (560, 620)]:
        s.solid(oval(x, y, 9, 8), s.rng.choice(("#B9C455", "#B98546", WALNUT)))
    s.stand(
        person(cast.YOUTH, BRACE.hands((40, -196), (80, -262), lean=-4, nod=-20), tools.pole("6,-140 190,-440")),
        300,
        736,
        1.15,
    )
    s.stand(person(cast.REAPER, KNEEL.hands((76, -60), (100, -96), lean=34)), 880, 764, 1.12, True)
    s.stand(goods.basket(goods.lumps("#B98546")), 716, 770, 1.15)
    s.stand(goods.sack(goods.lumps("#A9B84E")), 130, 764, 1.3)
    return s


def iron_mine():
    s = Stage(NOON, 6)
    s.sky(480, clouds=((170, 130, 1),))
    s.mountains(500, [(90, 290), (340, 220)], "#5F6C94", 0.35)
    s.hill("-10,500 200,470 500,510", "#77925C", 0.3, 12)
    cliff = poly("300,620 330,430 390,380 410,250 500,190 540,90 680,40 800,-10 1034,-10 1034,620")
    s.flat(cliff, "#8F7A70")
    for x, y in scatter(cliff.buffer(-30), 70, 3):
        s.put(tools.rock(s.rng.choice(("#A8907E", "#99837A", "#A5705A")), s.seed()), x, y + 50, s.rng.uniform(1.1, 1.8))
    s.put(plants.pine(2), 440, 290, 0.6).put(plants.bush(LEAF), 900, 200).put(plants.bush(LEAF, seed=2), 600, 150, 0.8)
    s.ground("-10,590 400,600 1034,596", "#BE9670", "#8E8E4C", 16)
    s.put(buildings.mine_mouth(), 690, 620, 1.4).put(tools.lamp(70), 690, 362)
    ore = goods.ore()
    s.stand(bearer(cast.PORTER, goods.basket(ore), 0.8), 720, 660, 0.88, True)
    s.stand(tools.cart(goods.ore(98, 60, 18)), 170, 660, 0.95)
    s.stand(tools.rock("#7A6A70", 4), 540, 764, 1.9)
    for x, y in ((520, 700), (560, 720), (500, 730)):
        s.flat(leaf(x, y, 26, -30), STEEL)
    pick = Drawing().put(tools.hafted("pick", 150), 50, -232, turn=32)
    s.stand(person(cast.SMITH, BRACE.hands((56, -240), (74, -270), lean=6), pick), 340, 764, 1.2)
    s.stand(goods.basket(ore), 860, 760, 1.4).stand(goods.ore(50, 20, 14), 720, 766)
    return s
