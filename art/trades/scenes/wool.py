"""The trades that get more wool from a flock."""

from trades.colours import LEAF, MADDER, OCHRE, PALE_WOOD, PLASTER, ROSE, STONE, STRAW, WATER, WOOD, WOOL, FOAM
from trades.drawing import Drawing
from trades.props import animals, buildings, goods, machines, plants, tools
from trades.props.people import BRACE, KNEEL, STAND, bearer, person
from trades.scenes import cast
from trades.scenes.stage import GOLDEN, MORNING, NOON, Stage
from trades.shapes import arch, blob, leaf, oval, puff, rect, scatter


def _tufts(s, area, count):
    for x, y in scatter(area, count, s.seed()):
        s.solid(puff(x, y, 15, 9, 5, s.seed()), WOOL)


def shearing_shed():
    s = Stage(GOLDEN, 11)
    s.sky(420, clouds=((130, 130, 0.9), (900, 110, 0.8)))
    s.mountains(430, [(900, 170), (80, 120)])
    s.hill("-10,440 500,420 1034,440", "#93AE58", 0.25, 20)
    s.ground("-10,520 500,510 1034,520", "#D6B676", tufts=26)
    s.stand(plants.olive_tree(3), 920, 540, 1.1)
    s.stand(buildings.shed(430, 270), 400, 610, 1.35)
    for x in (230, 400, 540):
        s.put(goods.fleece(width=36, height=48, seed=x), x, 400).rod([(x, 290), (x, 322)], 4, STRAW)
    s.stand(goods.stack([goods.bale()], 2, 118, 68), 250, 600, 0.9)
    for x, y in ((830, 590), (950, 610)):
        s.stand(animals.sheep(seed=x), x, y, 0.85, True)
    s.stand(tools.fence(300), 740, 640)
    s.stand(bearer(cast.MATRON, goods.fleece(width=52, height=34)), 716, 664, 0.95, True)
    s.stand(animals.sheep(fleece="half"), 500, 750, 1.65)
    shears = Drawing().put(tools.shears(), 104, -128, 0.8, turn=8)
    s.stand(person(cast.SHEARER, KNEEL.hands((96, -130), (110, -96), lean=16), shears), 270, 756, 1.35)
    s.stand(animals.sheep(True, "none"), 850, 760, 1.15, True)
    s.stand(goods.basket(goods.fleece()), 110, 740, 1.1)
    _tufts(s, oval(520, 764, 190, 12), 7)
    return s


def fulling_mill():
    s = Stage(MORNING, 12)
    s.sky(400, clouds=((560, 110, 1), (900, 160, 0.8)))
    s.mountains(400, [(180, 270), (700, 150)], distance=0.4)
    s.hill("-10,300 200,340 600,420 1034,380", "#6E9E58", 0.25, 26)
    s.ground("-10,520 500,530 1034,510", "#8DB456", flowers=(None, WOOL))
    s.stand(plants.cypress(), 950, 540, 1.3)
    s.stand(buildings.house(380, 310, STONE, windows=[(-20, -220), (110, -220)], stone=True), 520, 610)
    stream = blob("-40,590 200,596 400,620 440,690 560,760 600,860! -40,860!")
    s.flat(stream, WATER, *((leaf(x, y, 70, 0, 0.04), FOAM) for x, y in scatter(stream, 50)))
    s.rod("70,270 70,600", 18, WOOD).put(machines.water_wheel(160), 290, 480)
    s.put(machines.waterfall(350, 40), 120, 262)
    s.solid(rect(-10, 236, 140, 38), PALE_WOOD, (rect(-10, 236, 140, 10), WATER))
    s.wash(puff(290, 648, 130, 22, 13), FOAM, 0.95)
    for x, y, scale in ((430, 660, 0.7), (90, 770, 1.2), (190, 790, 0.8), (520, 770, 0.8)):
        s.put(tools.rock(seed=x), x, y, scale)
    s.stand(machines.fulling_stocks(), 640, 720, 1.05)
    s.stand(
        person(cast.LABOURER, BRACE.hands((76, -150), (100, -170)), Drawing().put(goods.fleece(), 96, -146)),
        880,
        756,
        1.15,
        True,
    )
    s.put(plants.bush(LEAF, ROSE), 1000, 820, 1.1)
    return s


def machine_shears():
    s = Stage(NOON, 13)
    s.sky(460, clouds=((760, 250, 0.8),))
    s.hill("-10,430 700,410 1034,430", "#8FBA52", 0.15, 18)
    s.far(animals.sheep(True, "none"), 770, 500, 0.4, 0.1).far(animals.sheep(fleece="none"), 860, 530, 0.5, 0.1)
    s.back_wall(570, OCHRE, [arch(810, 572, 240, 380)])
    s.paving(570, PALE_WOOD, boards=True)
    s.side_wall(570, OCHRE, 80)
    s.rafters()
    s.flat(rect(104, 170, 190, 140), PLASTER).put(tools.wheel(34, 2, MADDER, 8), 150, 240).put(
        tools.shears(), 206, 260, 0.7, turn=-40
    )
    for x in (480, 540, 600):
        s.put(tools.shears(), x, 170, 0.8, turn=90)
    s.stand(goods.stack([goods.bale()], 2, 118, 68), 130, 590, 0.9)
    s.stand(machines.shearing_engine(), 370, 720, 1.35)
    s.stand(animals.sheep(fleece="half"), 670, 730, 1.55)
    s.stand(person(cast.MECHANIC, BRACE.hands((70, -222), (86, -224), lean=8)), 146, 752, 1.2)
    s.stand(bearer(cast.YOUTH, goods.basket(goods.fleece()), 0.9, STAND), 930, 768, 1.02, True)
    _tufts(s, oval(640, 520, 150, 70) - oval(720, 540, 100, 110), 6)
    _tufts(s, oval(600, 750, 200, 20), 12)
    s.ambient = "#F0E0DA"
    s.light(620, 520, 640, "#FFFFFF")
    return s
