"""The three tile sheets. A tile shows its product at the upper left, above a plain corner for its cost."""

from kit.contact import contact_sheet
from kit.palette import CREAM
from kit.raster import rasterise, save_pair, sheet
from kit.svg import place
from pieces import faces, goods, ships
from pieces.finish import token
from trades import motifs
from trades.colours import FOAM, INK, SHADOW, SUNLIGHT, darker, lighter
from trades.drawing import Drawing
from trades.printing import Printer
from trades.props import machines
from trades.shapes import curve, moved, oval, puff, rect, union

WIDTH, SHIP_WIDTH, HEIGHT = 160, 340, 128
TOWN_GROUND, LAND_GROUND, SEA_GROUND = ("#F2D5A0", "#D9A566"), ("#D3E6A4", "#86B356"), ("#BFE3E8", "#5FAFC6")
MOTIF_CENTRE, MOTIF_FOOT, MOTIF_WIDTH, MOTIF_HEIGHT = 94, 114, 108, 102


def _dyes():
    return place(goods.woad(), -8, -6, 0.7) + place(goods.weld(), 50, -2, 0.7) + place(goods.madder(), 18, 36, 0.74)


def _dyed_cloths():
    return place(goods.blue_cloth(), -4, -6, 0.78) + place(goods.red_cloth(), 26, 32, 0.8)


def _idle_hand():
    return place(faces.builder(), 64, 64, 1.6)


TOWN = (
    (motifs.shearing_shed, goods.wool),
    (motifs.fulling_mill, goods.wool),
    (motifs.machine_shears, goods.wool),
    (motifs.backstrap_loom, goods.plain_cloth),
    (machines.weighted_loom, goods.plain_cloth),
    (machines.power_loom, goods.plain_cloth),
    (machines.edge_mill, goods.walnut),
    (motifs.ironworks, goods.iron),
    (motifs.dye_house, _dyed_cloths),
    (motifs.large_dye_house, _dyed_cloths),
    (motifs.mordant_bath, _dyed_cloths),
    (motifs.deep_harbour, goods.gold),
    (motifs.pier, goods.victory_points),
    (motifs.tavern, _idle_hand),
    (motifs.trade_house, goods.victory_points),
    (motifs.cloth_guild, goods.victory_points),
    (motifs.wool_store, goods.wool),
    (motifs.dye_store, _dyes),
    (motifs.cloth_store, goods.plain_cloth),
    (motifs.dyed_cloth_store, _dyed_cloths),
    (motifs.wool_warehouse, goods.wool),
    (motifs.dye_warehouse, _dyes),
    (motifs.cloth_warehouse, goods.plain_cloth),
    (motifs.dyed_cloth_hall, _dyed_cloths),
)
LAND = (
    (motifs.pasture, goods.wool),
    (motifs.woad_field, goods.woad),
    (motifs.madder_field, goods.madder),
    (motifs.weld_field, goods.weld),
    (motifs.walnut_grove, goods.walnut),
    (motifs.iron_mine, goods.iron),
)
SHIPS = (ships.coaster, ships.trader, ships.grain_ship)


def _plate(width):
    return rect(4, 4, width - 8, HEIGHT - 8, 11)


def _ground(width, colours):
    sky, land = colours
    d = Drawing().fade(_plate(width), lighter(sky, 0.45), sky)
    return d.fade(_plate(width) & oval(width * 0.55, 150, width * 0.9, 66), land, darker(land, 0.1))


def _cost_corner_and_rim(width, colours):
    plate = _plate(width)
    corner = plate & rect(-20, 74, 74, 80, 17)
    d = Drawing().wash(corner, CREAM).stroke(corner.exterior, darker(colours[1], 0.55), 2)
    return d.stroke(plate.buffer(-2.4).exterior, SUNLIGHT, 2, 0.7).stroke(plate.exterior, INK, 3)


def _fitted(motif):
    """The motif in its place, with a heavy contour that holds it together at half size."""
    motif.marks = [mark for mark in motif.marks if mark.kind != "glow"]
    left, top, right, bottom = union(mark.shape.envelope for mark in motif.marks).bounds
    scale = min(MOTIF_WIDTH / (right - left), MOTIF_HEIGHT / (bottom - top))
    spare = MOTIF_HEIGHT - (bottom - top) * scale
    placed = Drawing().put(
        motif, MOTIF_CENTRE - (left + right) / 2 * scale, MOTIF_FOOT - bottom * scale - spare / 3, scale
    )
    contour = placed.silhouette().buffer(1.5)
    return Drawing().wash(moved(contour, 2, 2), SHADOW, 0.3, 1).wash(contour, INK).put(placed)


def _raster(width, *layers):
    printer = Printer(pen=2, finest=0.9)
    body = "".join(layer if isinstance(layer, str) else printer.print(layer) for layer in layers)
    return rasterise(body, width, HEIGHT)


def _facility(colours, motif, product):
    badge = place(token(product(), keyline=2.4).body, 6, 7, 0.39)
    return _raster(WIDTH, _ground(WIDTH, colours), _fitted(motif()), _cost_corner_and_rim(WIDTH, colours), badge)


def _ship(draw):
    sky, water = SEA_GROUND
    plate = _plate(SHIP_WIDTH)
    sea = Drawing().fade(plate, lighter(sky), sky).fade(plate & rect(0, 62, SHIP_WIDTH, 70), water, darker(water, 0.18))
    sea.wash((oval(52, 64, 40, 17) | oval(96, 64, 30, 9)) - rect(0, 62, SHIP_WIDTH, 70), darker(sky, 0.16))
    for x, y in ((112, 28), (302, 36)):
        sea.wash(puff(x, y, 24, 11, 6) - rect(0, y + 4, SHIP_WIDTH, 20), FOAM, 0.85)
    for x, y in ((30, 68), (96, 78), (70, 100), (124, 112), (292, 76), (300, 106)):
        sea.stroke(curve(f"{x},{y} {x + 7},{y + 2} {x + 13},{y - 2}! {x + 19},{y + 2} {x + 26},{y}"), FOAM, 1.8, 0.6)
    return _raster(SHIP_WIDTH, sea, place("".join(draw()), 160, 3, 0.96), _cost_corner_and_rim(SHIP_WIDTH, SEA_GROUND))


def render():
    kinds = (
        [_facility(TOWN_GROUND, *tile) for tile in TOWN],
        [_facility(LAND_GROUND, *tile) for tile in LAND],
        [_ship(draw) for draw in SHIPS],
    )
    for kind, frames in enumerate(kinds, 1):
        save_pair(sheet(frames, min(len(frames), 6)), f"parts/tiles{kind}.png")
    contact_sheet("tiles", [frame for frames in kinds for frame in frames], scales=(0.6, 0.25))
