"""The rulebook's pictures, cut from the game's own."""

import json

from PIL import Image, ImageDraw, ImageFont

from kit.palette import CREAM, INK, MADDER, SEA, SEATS, light
from kit.raster import RES, save

_GOODS = ["wool", "woad", "madder", "weld", "walnut", "iron", "gold", "first", "cloth",
          "blue", "red", "yellow", "brown", "black", "points"]
_WORKERS = ["builder", "farmer", "sailor", "pirate"]
_SCENES = {"weaving": "im1_5", "dyeing": "im1_10"}
_FONT = "KaushanScript-Regular.otf"
_COST_CENTRE = (28, 95)

_CHART_ORIGIN = (512 - 880, 371 - 500)  # The board point at the chart's top left corner.
_CHART_VIEW = (0, 130, 1024, 630)
_PORT_SIZE = 48


def _open(name):
    return Image.open(RES / name).convert("RGBA")


def _frames(name, width, height):
    image = _open(name)
    return [image.crop((x, y, x + width, y + height))
            for y in range(0, image.height, height) for x in range(0, image.width, width)]


def _publish(image, name):
    save(image, f"rules/{name}", quantise=True, quality=74)


def cut_pieces():
    for names, sheet in ((_GOODS, "products"), (_WORKERS, "man")):
        for name, frame in zip(names, _frames(f"parts/{sheet}.png", 128, 128)):
            _publish(frame, f"{name}.png")


def cut_tiles(tiles):
    """Each tile with its cost in the corner, as the game shows it."""
    font = ImageFont.truetype(_FONT, 40)
    for tile in tiles:
        picture = _frames(f"parts/tiles{tile.kind}.png", 340 if tile.is_ship else 160, 128)[tile.frame]
        ImageDraw.Draw(picture).text(_COST_CENTRE, str(tile.cost), font=font, anchor="mm", fill=MADDER)
        _publish(picture, f"{tile.name}.png")


def cut_scenes():
    _publish(_open("bgs/introImage.jpg").crop((0, 240, 1320, 880)), "harbor.jpg")
    for name, source in _SCENES.items():
        _publish(_open(f"im/{source}.jpg").resize((560, 444), Image.LANCZOS), f"{name}.jpg")


def draw_chart():
    """The chart with the ring of all eight cities, drawn at double size and then reduced."""
    land = _open("bgs/gameBG@2x.png")
    chart = Image.alpha_composite(Image.new("RGBA", land.size, light(SEA, 0.25)), land)
    pen = ImageDraw.Draw(chart)
    ring = _ring()
    for route in ring:
        for x, y in route:
            pen.ellipse((x - 4, y - 4, x + 4, y + 4), fill=INK)

    font = ImageFont.truetype(_FONT, 50)
    symbols = _frames("parts/citySymbols.png", 128, 128)
    for city, symbol, ((x, y), *_) in zip(SEATS, symbols, ring):
        chart.alpha_composite(symbol.resize((2 * _PORT_SIZE,) * 2, Image.LANCZOS), (x - _PORT_SIZE, y - _PORT_SIZE))
        pen.text((x, y - _PORT_SIZE - 8), city, font=font, anchor="ms", fill=INK, stroke_width=5, stroke_fill=CREAM)

    view = chart.crop((*_on_chart(*_CHART_VIEW[:2]), *_on_chart(*_CHART_VIEW[2:])))
    _publish(view.resize((view.width * 2 // 3, view.height * 2 // 3), Image.LANCZOS), "chart.jpg")


def _on_chart(x, y):
    return round(2 * (x - _CHART_ORIGIN[0])), round(2 * (y - _CHART_ORIGIN[1]))


def _ring():
    """For each city, the points of the route from it to the next."""
    paths = json.loads((RES / "objects/paths.json").read_text())
    routes = []
    for start in range(len(SEATS)):
        end = (start + 1) % len(SEATS)
        points = paths[start][end] or reversed(paths[end][start])
        routes.append([_on_chart(point["x"], point["y"]) for point in points])
    return routes
