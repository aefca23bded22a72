"""Quiet grounds for text: parchments, the chart by night and by day, and the picture masks."""

from random import Random

import numpy as np
from PIL import Image

from kit.palette import PALE_GOLD
from kit.raster import grained, rasterise
from kit.svg import box, flat, group, line, mirrored, oval, place, polar, polygon, star

from .chart import outline
from .geography import land
from .nature import SEPIA
from .ornaments import compass_rose, sea_serpent
from .paint import image_of, noise, pixels_of, ramp, stacked, veil, wash
from .vessels import carrack

WIDTH, HEIGHT = 1320, 742


def _paper(width, height, colour, stain, mottling, vignette):
    pixels, shape = pixels_of(Image.new("RGB", (width, height), colour)), (height, width)
    rows, columns = np.indices(shape)
    outwards = ((2 * columns / width - 1) ** 4 + (2 * rows / height - 1) ** 4) ** 0.25
    blots = noise(shape, width / 6, 8, 6)
    wash(pixels, stain, mottling * ramp(blots, -1.5, 2.5) + vignette * ramp(outwards + blots * 0.025, 0.6, 1.25))
    return grained(image_of(pixels), 1.4)


def _engraved(body, colour, strength, of_light):
    """A coloured drawing reduced to one ink, which prints either its lights or its darks."""
    pixels = pixels_of(rasterise(body, WIDTH, HEIGHT)) / 255
    tone = pixels[..., :3].mean(2)
    return veil(colour, (tone if of_light else 1 - tone) ** 1.3 * pixels[..., 3] * strength)


def _border(colour):
    rules = line(box(14, 14, WIDTH - 28, HEIGHT - 28), colour, 1.6) + line(
        box(21, 21, WIDTH - 42, HEIGHT - 42), colour, 0.7
    )
    degrees = line(
        box(17.5, 17.5, WIDTH - 35, HEIGHT - 35),
        colour,
        3,
        stroke_dasharray="20 20",
        stroke_linecap="butt",
        opacity=0.6,
    )
    corners = "".join(
        line(oval(34, y, 8), colour, 0.8) + flat(star(34, y, 12, 3, 4), colour) for y in (34, HEIGHT - 34)
    )
    return rules + degrees + mirrored(corners, WIDTH / 2)


def _rhumb_lines(x, y, colour):
    return line(
        "".join(
            polygon([polar(x, y, 130, wind * 11.25), polar(x, y, 1500, wind * 11.25)], False) for wind in range(32)
        ),
        colour,
        0.6,
    )


def night_chart():
    """Behind the story: gold on deep teal, with the middle left empty."""
    random = Random(6)
    stars = "".join(
        flat(star(x, random.uniform(45, 430), size, size / 4, 4), PALE_GOLD, opacity=random.uniform(0.2, 0.7))
        for x, size in ((random.uniform(-200, 200) % WIDTH, random.uniform(1.5, 4.5)) for _ in range(80))
        if 40 < x < WIDTH - 40
    )
    moon = flat("M1190 84a34 34 0 1 0 34 46a29 29 0 0 1-34-46Z", PALE_GOLD, opacity=0.6)
    waves = "".join(
        line(
            f"M{24 + row % 2 * 12} {676 + row * 11}" + "q8 0 12-6q4 6 12 6" * (53 - row % 2),
            PALE_GOLD,
            0.9,
            opacity=0.16 + 0.05 * row,
        )
        for row in range(4)
    )
    lines = (
        group(_rhumb_lines(132, 150, PALE_GOLD), opacity=0.07)
        + stars
        + moon
        + waves
        + group(_border(PALE_GOLD), opacity=0.6)
    )
    figures = (
        place(compass_rose(), 132, 150, 0.72)
        + place(carrack(), 1188, 668, 0.46)
        + place(sea_serpent(), 128, 666, 1.15, flip=True)
    )
    return stacked(
        _paper(WIDTH * 2, HEIGHT * 2, "#21434F", "#0C1C26", 0.25, 0.7),
        rasterise(lines, WIDTH, HEIGHT),
        _engraved(figures, PALE_GOLD, 0.6, True),
    )


def faded_chart():
    """Behind the menus: the board's own coasts, bleached by the sun."""
    coast = outline(land())
    shores = "".join(
        line(outline(land().buffer(reach)), "#4C8088", 0.6, opacity=0.16 - reach * 0.007) for reach in (4, 9, 15)
    )
    seas = (
        flat(box(-200, -50, 1500, 900) + coast, "#7FB4B0", fill_rule="evenodd", opacity=0.17)
        + shores
        + line(coast, SEPIA, 1, opacity=0.18)
    )
    lines = (
        place(seas, 148) + group(_rhumb_lines(150, 596, SEPIA), opacity=0.09) + group(_border("#7A5A3A"), opacity=0.5)
    )
    figures = place(compass_rose(), 150, 596, 0.95) + place(carrack(), 1185, 690, 0.42)
    return stacked(
        _paper(WIDTH * 2, HEIGHT * 2, "#F3E9D0", "#C9A872", 0.16, 0.45),
        rasterise(lines, WIDTH, HEIGHT),
        _engraved(figures, "#6A4A2E", 0.33, False),
    )


def loose_sheet():
    """A sheet with a deckled edge, nearly white so that it takes a tint."""
    width, height = 742, 800
    sheet = pixels_of(_paper(width, height, "#FFFCF4", "#DCC8A4", 0.16, 0.3))
    rows, columns = np.indices((height, width))
    inside = (
        np.minimum.reduce([rows, columns, height - 1 - rows, width - 1 - columns])
        + noise((height, width), 30, 2, 4) * 0.9
    )
    wash(sheet, "#A8875A", ramp(inside, 14, 2) * 0.5)
    sheet[..., 3] = 255 * ramp(inside, 3, 4.5)
    return image_of(sheet)


def panel_paper():
    return _paper(768, 768, "#F2E7CE", "#D5BC90", 0.22, 0.2)


def card_grain():
    return grained(Image.new("RGB", (148, 148), "#808080"), 1.5)


def picture_mask(size, corner):
    """White where a square picture shows, black at its rounded corners."""
    return rasterise(
        flat(box(0, 0, size, size), "#000000") + flat(box(0, 0, size, size, corner), "#FFFFFF"), size, size
    ).convert("RGB")
