"""The three looms."""

from trades.colours import BRONZE, CLAY, DARK_WOOD, LINEN, MADDER, PLASTER, RUST, STONE, TEAL, WELD, WOAD, WOOD, WOOL
from trades.drawing import Drawing
from trades.props import animals, buildings, goods, machines, plants, ships, tools
from trades.props.people import BRACE, SIT_ON_GROUND, STAND, person
from trades.scenes import cast
from trades.scenes.stage import DAWN, MORNING, NOON, Stage
from trades.shapes import arch, line, oval, poly, rect


def backstrap_weaver():
    s = Stage(DAWN, 21)
    s.sky(400, sun=(400, 290), clouds=((560, 130, 0.8),))
    s.mountains(400, [(660, 80)])
    s.sea(396, glitter=400)
    s.far(ships.ship(1), 560, 440, 0.16)
    s.ground("-10,560 500,560 1034,560", "#DDBE8A", tufts=14)
    s.put(buildings.wall(1040, 56), -10, 570)
    s.stand(buildings.house(300, 260, "#F6ECDA", [50], door=(86, 170)), 50, 600, 1.2)
    s.put(plants.vine(260), -10, 310).stand(goods.amphora(), 290, 600, 0.9)
    s.stand(plants.olive_tree(5), 850, 690, 2.2)
    mat = poly("170,690 620,690 660,770 110,770")
    s.flat(mat, TEAL, (mat.buffer(-10).exterior.buffer(3), WELD), (goods.zigzag(150, 630, 748, 14).buffer(2), LINEN))
    loom = Drawing().put(machines.strap_loom(), 36, -58)
    s.stand(person(cast.WEAVER, SIT_ON_GROUND.hands((70, -84), (110, -112), lean=4), loom), 260, 738, 1.42)
    s.stand(goods.basket(goods.stack([goods.yarn_ball(c) for c in (WOOL, MADDER, WOAD)], 2, 36, 24)), 700, 756, 1.1)
    s.stand(animals.hen(), 900, 766, 1.15, True).stand(goods.yarn_ball(WOOL), 790, 764)
    return s


def weighted_loom_room():
    s = Stage(MORNING, 22)
    s.sky(420, clouds=((150, 260, 0.5),))
    s.hill("-10,370 140,350 400,380", "#86AE58", 0.3, 8)
    s.back_wall(590, PLASTER, [arch(150, 400, 140, 220)], dado=RUST)
    s.paving(590, CLAY)
    s.side_wall(590, PLASTER, 950)
    s.rafters()
    s.rod("750,190 936,190", 9, WOOD)
    for x, colour in ((776, WOOL), (820, MADDER), (864, WELD), (908, WOAD)):
        s.put(goods.skein(colour), x, 188, 1.2)
    s.stand(machines.weighted_loom(), 520, 670, 1.45)
    s.sunbeam("90,230 210,200 640,760 300,780")
    shuttle = tools.pole("60,-236 140,-262", 11, DARK_WOOD)
    s.stand(person(cast.SPINNER, STAND.hands((80, -244), (104, -206), lean=4, nod=-10), shuttle), 280, 750, 1.25)
    s.stand(person(cast.MATRON, STAND.hands((76, -200), (100, -262), nod=-8)), 760, 744, 1.22, True)
    s.stand(goods.basket(goods.fleece()), 910, 750, 1.2).stand(goods.folded([LINEN, WOOL, LINEN]), 120, 740, 1.2)
    s.stand(animals.cat(), 500, 764, 1.05).stand(goods.yarn_ball(MADDER), 580, 766)
    s.stroke("590,764 630,752 660,768 700,760", MADDER, 2.5)
    s.ambient = "#F0E0DC"
    s.light(440, 460, 640)
    return s


def power_loom_hall():
    s = Stage(NOON, 23)
    s.sky(500, clouds=((180, 220, 0.6), (860, 250, 0.6)))
    s.hill("-10,420 300,400 1034,430", "#6E9E58", 0.2, 20)
    s.put(machines.water_wheel(150), 130, 440).put(machines.waterfall(340), 210, 220)
    s.back_wall(580, "#B9B2A4", [arch(160, 540, 230, 360), arch(880, 400, 120, 210)], stone=True)
    s.paving(580, STONE)
    s.rafters(70)
    s.rod("130,440 300,470", 22, DARK_WOOD).rod("260,140 1034,140", 14, DARK_WOOD)
    s.stroke(line("270,390 310,130").union(line("350,390 376,140")), "#5A3A28", 7).put(
        tools.wheel(38, 2, BRONZE), 342, 140
    )
    s.put(tools.wheel(30, 2, BRONZE, 9), 760, 140)
    s.stand(goods.stack([goods.roll_end(LINEN, 26)], 4, 52, 44), 900, 610)
    s.stand(machines.power_loom(), 530, 700, 1.36)
    s.flat(
        poly("370,690 690,690 730,770 330,770"),
        LINEN,
        (rect(300, 720, 460, 14), WOAD),
        (rect(300, 744, 460, 5), MADDER),
    )
    lever = tools.pole("120,-6 92,-220", 11, WOOD).solid(oval(92, -222, 11), MADDER)
    s.stand(person(cast.SHEARER, BRACE.hands((92, -190), (96, -214), lean=10), lever), 880, 756, 1.18, True)
    s.stand(goods.basket(goods.fleece()), 130, 750, 1.35).stand(goods.fleece(seed=2), 240, 768, 1.05)
    s.ambient = "#DCDCE6"
    s.light(480, 460, 620, "#FFFAEA")
    return s
