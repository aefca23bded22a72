"""Renders the chart, its routes, the cover, the backgrounds, the city cards and the emblems into res/.

With arguments, renders only the named groups.
"""

import json
import sys
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parent.parent)

from PIL import Image

from kit.palette import SEATS
from kit.raster import RES, save, save_pair
from world import chart, cities, cover, emblems, papers, routes, water


def render_board():
    save_pair(chart.chart(), "bgs/gameBG.png", quantise=True)
    save(water.depths(), "bgs/water-fill1.png")
    save(water.ripples(), "bgs/water-fill2.png")
    (RES / "objects").mkdir(exist_ok=True)
    (RES / "objects/paths.json").write_text(json.dumps(routes.sea_routes(), separators=(",", ":")) + "\n")


def render_cover():
    save_pair(cover.cover(), "bgs/introImage.jpg")


def render_papers():
    save_pair(papers.night_chart(), "bgs/introBG.jpg")
    save_pair(papers.faded_chart(), "bgs/sceneBG.jpg")
    save(papers.loose_sheet(), "bgs/startSplash.png", quantise=True)
    save(papers.panel_paper(), "bgs/gameViewBG.jpg")
    save(papers.card_grain(), "bgs/cardGrain.jpg")
    save_pair(papers.picture_mask(148, 8), "bgs/tinyBGMask.png")
    save(papers.picture_mask(256, 24), "moregames/mask.png")


def render_cities():
    for name in SEATS:
        view = cities.view(name)
        save_pair(cities.free_card(view, name), f"bgs/{name}.jpg", quality=93)
        save_pair(cities.taken_card(view, name), f"bgs/{name}BG.jpg", quality=93)


def render_emblems():
    save_pair(emblems.title(), "bgs/title.png")
    save_pair(emblems.makers_logo(), "bgs/intro_logo.png")
    icon = emblems.app_icon()
    save(icon, "icon.png")
    save(icon.resize((144, 144), Image.LANCZOS), "Icon-xxhdpi.png")
    save(emblems.lanterns_of_tyre(), "moregames/lanterns.jpg")


GROUPS = {
    "board": render_board,
    "cover": render_cover,
    "papers": render_papers,
    "cities": render_cities,
    "emblems": render_emblems,
}

if __name__ == "__main__":
    for group in sys.argv[1:] or GROUPS:
        GROUPS[group]()
