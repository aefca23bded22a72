"""The one bold motif of each tile. They are drawn at any size and fitted to the tile afterwards."""

from trades.colours import (
    DYES,
    FOAM,
    GOLD,
    LINEN,
    MADDER,
    MARBLE,
    OCHRE,
    PALE_WOOD,
    PLUM,
    ROSE,
    STONE,
    WALNUT,
    WATER,
    WELD,
    WOAD,
    WOOD,
    WOOL,
    darker,
)
from trades.drawing import Drawing
from trades.props import animals, buildings, goods, machines, plants, tools
from trades.shapes import oval, poly, puff, rect


def _group(*placed):
    d = Drawing()
    for piece, *where in placed:
        d.put(piece, *where)
    return d


def _water(width):
    return (
        Drawing().solid(puff(0, 0, width, 24, 16), WATER).stroke(goods.zigzag(30 - width, width - 30, 0, 14), FOAM, 5)
    )


def shearing_shed():
    return _group((buildings.shed(190, 170),), (animals.sheep(fleece="half"), -10, 14, 1.25))


def fulling_mill():
    return _group(
        (buildings.house(170, 190, MARBLE, windows=[(30, -120)]), 60, 0),
        (machines.water_wheel(104), -50, -96),
        (_water(140), -10, 6),
    )


def machine_shears():
    return _group((tools.wheel(50, 2, "#D9A03A", 10), 0, 0), (goods.fleece(width=56), 60, 96)).put(
        tools.shears(), 6, 30, 1.3, turn=-28
    )


def backstrap_loom():
    d = Drawing()
    for x in range(-50, 51, 20):
        d.rod([(x, -150), (x, -60)], 8, WOOL)
    d.rod("-66,-154 0,-186! 66,-154", 8, WOOD).rod("-70,-4 -40,30 40,30 70,-4", 14, MADDER)
    d.flat(rect(-58, -84, 116, 80), LINEN, (goods.zigzag(-58, 58, -42, 20).buffer(7), MADDER))
    for y in (-152, -88, -4):
        d.rod([(-82, y), (82, y)], 14, PALE_WOOD)
    return d


def ironworks():
    return _group((tools.furnace(), 40, 0), (tools.anvil(), -70, 24, 1.25))


def dye_house():
    return _group((goods.hanging(WOAD, 104, 130), 0, -226), (tools.pole("-84,-224 84,-224", 15),), (tools.vat(WOAD),))


def large_dye_house():
    return _group(
        (goods.washing_line((MADDER, WELD, WOAD), 280, 170, sway=0), -140, -270),
        (tools.vat(MADDER), -78, 0, 0.9),
        (tools.vat(WOAD), 78, 6, 0.9),
    )


def mordant_bath():
    d = _group((tools.cauldron("#9FE0D2"),))
    for x, y, radius in ((-34, -158, 20), (22, -184, 26), (52, -146, 14), (-22, -214, 13)):
        d.solid(oval(x, y, radius), "#DDF7F0")
    return d


def deep_harbour():
    return _group((buildings.lighthouse(), 70, 0), (_water(190), 0, 0), (tools.anchor(), -80, 10, 1.9))


def pier():
    d = _group((_water(140), 0, 0))
    for x in (-96, 0, 96):
        d.solid(rect(x - 13, -130, 26, 130, 6), darker(WOOD))
    d.flat(poly("-140,-70 -110,-116 140,-116 124,-70"), PALE_WOOD).solid(rect(-140, -72, 264, 22), WOOD)
    return d.put(tools.bollard(), 70, -88, 1.3).put(animals.gull(), -40, -170, 1.7)


def tavern():
    d = _group((goods.amphora(), 22, 0, 1.3), (tools.cup(), -40, 6, 2.6))
    for x, y in ((56, -46), (78, -46), (100, -46), (67, -27), (89, -27), (78, -8)):
        d.solid(oval(x - 14, y, 13), PLUM)
    return d


def trade_house():
    return tools.scales(goods.coins(5), goods.folded([WOAD, MADDER], 50))


def cloth_guild():
    crown = Drawing().solid(poly("-42,0 -52,-52 -22,-28 0,-62 22,-28 52,-52 42,0"), GOLD, (oval(0, -16, 8), MADDER))
    return _group((goods.stack([goods.roll_end(WOAD, 28)], 3, 56, 46).put(crown, 0, -132),))


def _store(wares):
    """A little lean-to."""
    return _group((buildings.shed(190, 160, thatched=False),), (wares, 0, 8))


def _warehouse(colour, wares):
    """A tall hall with a gable."""
    d = Drawing().solid(rect(-150, -210, 300, 210), colour).flat(rect(-112, -176, 224, 176), "#4A3438")
    d.solid(poly("-176,-206 0,-300 176,-206"), "#3F7C94").solid(oval(0, -240, 19), GOLD)
    for x in (-132, 132):
        d.put(buildings.column(206, radius=19), x, 0)
    return d.put(wares, 0, 14)


def wool_store():
    return _store(_group((goods.bale(), 0, 0, 1.4)))


def dye_store():
    return _store(_group((goods.jar(WOAD), -44, 0, 1.3), (goods.jar(MADDER), 46, 6, 1.3)))


def cloth_store():
    return _store(_group((goods.folded([LINEN, WOOL, LINEN, WOOL], 110), 0, 0, 1.4)))


def dyed_cloth_store():
    return _store(_group((goods.folded([WOAD, MADDER, WELD, WALNUT], 110), 0, 0, 1.4)))


def wool_warehouse():
    return _warehouse(OCHRE, _group((goods.stack([goods.bale()], 2, 116, 70), 0, 0, 1.15)))


def dye_warehouse():
    return _warehouse(STONE, _group((goods.stack([goods.jar(dye, dye) for dye in DYES], 3, 78, 62), 0, 0, 0.95)))


def cloth_warehouse():
    return _warehouse(ROSE, goods.stack([goods.roll_end(WOOL, 36)], 3, 72, 60))


def dyed_cloth_hall():
    return _warehouse(MARBLE, goods.stack([goods.roll_end(dye, 36) for dye in DYES], 3, 72, 60))


def pasture():
    return animals.sheep()


def woad_field():
    return _group((plants.woad(seed=2), 0, 0, 0.85), (plants.woad(False), 0, 10, 1.3))


def madder_field():
    return _group(
        (plants.madder_roots(1), 0, 0, 1.25), (plants.madder(seed=3), -16, 6, 0.9), (plants.madder(seed=1), 16, 6, 0.9)
    )


def weld_field():
    return _group((plants.weld(1), -40, 0, 0.85), (plants.weld(2), 40, 0, 0.9), (plants.weld(3), 0, 14))


def walnut_grove():
    return _group((plants.walnut_tree(),), (goods.lumps("#B98546", 70, 40, 26), 96, 0))


def iron_mine():
    return _group(
        (tools.rock("#A8988E", 1), 70, -90, 2.4),
        (tools.rock("#A8988E", 2), -20, -150, 2.6),
        (tools.rock("#B0A094", 3), 0, -10, 3.6),
        (buildings.mine_mouth(),),
        (goods.ore(80, 60, 26), 110, 14),
    )
