"""The picture on each building card, in the order of the tile tables."""

from concurrent.futures import ProcessPoolExecutor

from PIL import Image, ImageChops

from kit.contact import contact_sheet
from kit.raster import grained, rasterise, save
from trades.drawing import Drawing
from trades.printing import Printer
from trades.scenes import cloth, commerce, dyeing, farms, stores, voyages, wool
from trades.scenes.stage import HEIGHT, WIDTH, below
from trades.shapes import oval

TOWN = (
    wool.shearing_shed,
    wool.fulling_mill,
    wool.machine_shears,
    cloth.backstrap_weaver,
    cloth.weighted_loom_room,
    cloth.power_loom_hall,
    dyeing.walnut_mill,
    dyeing.ironworks,
    dyeing.dye_house,
    dyeing.large_dye_house,
    dyeing.mordant_bath,
    commerce.deep_harbour,
    commerce.pier,
    commerce.tavern,
    commerce.trade_house,
    commerce.cloth_guild,
    stores.wool_store,
    stores.dye_store,
    stores.cloth_store,
    stores.dyed_cloth_store,
    stores.wool_warehouse,
    stores.dye_warehouse,
    stores.cloth_warehouse,
    stores.dyed_cloth_hall,
)
LAND = (farms.pasture, farms.woad_field, farms.madder_field, farms.weld_field, farms.walnut_grove, farms.iron_mine)
SHIPS = (voyages.small_ship, voyages.medium_ship, voyages.large_ship)

FILES = {
    f"im/im{kind}_{number}.jpg": scene
    for kind, scenes in enumerate((TOWN, LAND, SHIPS), 1)
    for number, scene in enumerate(scenes, 1)
}


def _raster(drawing, scale):
    image = rasterise(Printer(pen=2.5, finest=1).print(drawing), WIDTH, HEIGHT, scale)
    return image.convert("RGB").resize((WIDTH, HEIGHT), Image.LANCZOS)


def paint(scene):
    stage = scene()
    corners = below(-200).buffer(200) - oval(WIDTH / 2, HEIGHT / 2, WIDTH * 0.64, HEIGHT * 0.66)
    light = Drawing().wash(below(-10), stage.ambient).put(stage.lamps).wash(corners, "#8A6A70", 0.32, 60)
    return grained(ImageChops.multiply(_raster(stage, 1.5), _raster(light, 0.25)), 3.2)


def render():
    with ProcessPoolExecutor() as pool:
        pictures = list(pool.map(paint, FILES.values()))
    for name, picture in zip(FILES, pictures):
        save(picture, name, quality=80)
    contact_sheet("illustrations", pictures, scales=(0.3,))
