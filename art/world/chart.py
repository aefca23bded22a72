"""The board: a hand-coloured sea chart. Land is opaque; the sea carries only faint washes and lines."""

from random import Random

import numpy as np
from PIL import Image
from scipy import ndimage

from kit.palette import TEAL
from kit.raster import rasterise
from kit.svg import clipped, flat, group, line, oval, place, polar, polygon

from . import ornaments, terrain
from .geography import HEIGHT, LEFT, TOP, WIDTH, land, land_mask, pieces
from .nature import SEPIA
from .paint import hand_coloured, image_of, noise, pixels_of, ramp, stacked, veil, wash

SCALE = 2
SHAPE = (HEIGHT * SCALE, WIDTH * SCALE)
SEA_OPACITY_LIMIT = 120
WIND_CENTRES = (terrain.COMPASS, (345, 440), (760, 90), (8, 178), (1060, 400))

# The colourist edged each country in its own tint: (board position, tint).
COUNTRIES = (
    ((-230, 230), "#D9A03C"),
    ((-20, 40), "#C9705C"),
    ((230, 170), "#6F9C4C"),
    ((470, 200), "#C9A83C"),
    ((760, 250), "#C4705C"),
    ((600, 410), "#9CA84C"),
    ((930, 440), "#7C9C54"),
    ((700, 640), "#D9963C"),
    ((330, 600), "#C9705C"),
    ((0, 420), "#8CA050"),
    ((800, -60), "#D9A03C"),
)


def outline(shape):
    return "".join(polygon(ring.coords) for part in pieces(shape) for ring in (part.exterior, *part.interiors))


def _rasterised(body):
    return rasterise(place(body, -LEFT, -TOP), WIDTH, HEIGHT, SCALE)


def _rhumb_lines():
    body = ""
    for x, y in WIND_CENTRES:
        for wind in range(16):
            colour = "#A8321E" if wind % 2 else SEPIA
            body += line(polygon([(x, y), polar(x, y, WIDTH, wind * 22.5)], False), colour, 0.55)
    return group(body, opacity=0.21)


def _wavelets(offshore):
    random, places = Random(3), []
    for _ in range(2600):
        x, y = random.randrange(WIDTH), random.randrange(HEIGHT)
        if offshore[y * SCALE, x * SCALE] > 24 and all(abs(x - u) > 48 or abs(y - v) > 24 for u, v in places):
            places.append((x, y))
    crests = "".join(
        f"M{x + LEFT - 9} {y + TOP}q3 0 4.500-3q1.500 3 4.500 3t4.500-3q1.500 3 4.500 3" for x, y in places
    )
    return line(crests, TEAL, 0.7, opacity=0.3) + place(line(crests, "#FFFFFF", 0.8, opacity=0.35), 0, 1.2)


def _sea(coast, offshore):
    """Pale shallows, darker deeps, and the engraver's lines that follow the shore."""
    uneven = offshore + noise(SHAPE, 90, 1, 3) * offshore * 0.14
    contours = "".join(
        line(outline(land().buffer(reach + 2).buffer(-2)), TEAL, 0.6, opacity=opacity, stroke_dasharray=dashes)
        for reach, opacity, dashes in ((3.2, 0.4, None), (7, 0.27, None), (12, 0.2, "22 4 9 3"), (18, 0.16, "7 6"))
    )
    sea = pixels_of(
        stacked(
            veil("#1A688C", ramp(uneven, 12, 80) * 0.27),
            veil("#DDF8E0", ramp(uneven, 26, 0) * 0.36),
            _rasterised(contours + _wavelets(offshore) + _rhumb_lines() + _coast_hatching(coast)),
        )
    )
    sea[..., 3] = np.minimum(sea[..., 3], SEA_OPACITY_LIMIT)
    return image_of(sea)


def _land_washes(inland):
    rows, columns = np.indices(SHAPE, dtype=np.float32)
    x, y = columns / SCALE + LEFT, rows / SCALE + TOP
    blots, finer = noise(SHAPE, 260, 2, 5), noise(SHAPE, 110, 3, 4)
    dry = terrain.aridity(x, y + blots * 26)
    pixels = pixels_of(Image.new("RGB", SHAPE[::-1], "#EEE0BA"))
    wash(pixels, "#B4C27C", (1 - dry) * (0.42 + 0.3 * ramp(finer, -0.4, 0.6)))
    wash(pixels, "#EBC680", dry * (0.35 + 0.3 * ramp(blots + finer * 0.4, -0.5, 0.6)))
    nearest = np.argmin([np.hypot(x[::4, ::4] - cx, y[::4, ::4] - cy) for (cx, cy), _ in COUNTRIES], axis=0)
    edging = 0.3 * ramp(inland + finer * 1.5, 12, 9) + 0.28 * ramp(inland, 5, 1) + 0.12 * ramp(inland, 40, 5)
    for index, (_, tint) in enumerate(COUNTRIES):
        share = ndimage.gaussian_filter((nearest == index).astype(np.float32), 9).repeat(4, 0).repeat(4, 1)
        wash(pixels, tint, share * edging)
    wash(pixels, "#9A6E3C", 0.4 * ramp(np.hypot((x - 512) / 880, (y - 371) / 560) + blots * 0.04, 0.55, 1.35))
    return image_of(pixels)


def _coast_hatching(coast):
    """Short level strokes off the shore, as an engraver shades it."""
    strokes = "".join(f"M{LEFT} {y}h{WIDTH}" for y in np.arange(TOP, TOP + HEIGHT, 2.0))
    return place(clipped(coast, flat(coast, TEAL, opacity=0.2), line(strokes, TEAL, 0.7, opacity=0.5)), 1.6, 2)


def _sea_ornaments():
    small_rose = line(oval(0, 0, 30) + oval(0, 0, 33), TEAL, 0.7) + place(ornaments.compass_star(), scale=0.42)
    return (
        place(ornaments.sea_serpent(), 890, 108, 0.95)
        + place(ornaments.whale(), -30, 300, 0.9, flip=True)
        + place(ornaments.whale(), -290, 30)
        + group(*(place(small_rose, *centre) for centre in WIND_CENTRES[2:4]), opacity=0.8)
    )


def chart():
    is_land = land_mask(SCALE)
    inland, offshore = (ndimage.distance_transform_edt(side).astype(np.float32) / SCALE for side in (is_land, ~is_land))
    coast = outline(land())
    ground = hand_coloured(
        stacked(_land_washes(inland), _rasterised(_rhumb_lines() + terrain.rivers())), tremor=0, pooling=0.06
    )
    ground.putalpha(_rasterised(flat(coast, "#000000", fill_rule="evenodd")).getchannel("A"))
    drawings = hand_coloured(_rasterised(terrain.features() + _sea_ornaments()), tremor=0.35)
    return stacked(_sea(coast, offshore), ground, _rasterised(line(coast, "#3A2A24", 1.25)), drawings)
