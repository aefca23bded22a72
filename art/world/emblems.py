"""The title, the maker's logo, the app icon and the cover of the sample game."""

from random import Random

import numpy as np
from PIL import Image
from scipy import ndimage

from kit.palette import BRASS, CREAM, GOLD, MADDER, TEAL, TEAL_DARK, dark, light
from kit.raster import rasterise
from kit.svg import box, clipped, flat, group, line, linear, mirrored, oval, place, radial, shadowed, star, tag

from . import buildings, nature
from .nature import SEPIA, drawn
from .ornaments import compass_star
from .paint import brushed, hand_coloured, image_of, pixels_of, ramp, reflection, stacked, veil, wash
from .vessels import SAIL_RED, carrack, lateen_boat


def _lettering(words, x, y, size, fill, **attributes):
    return tag("text", words, x=x, y=y, font_family="Noto Serif", font_size=size, fill=fill, **attributes)


def _gilded(shapes):
    """Opaque shapes as bevelled gold leaf, edged with ink and lifted by a shadow."""
    cover = pixels_of(shapes)[..., 3] / 255
    height = ndimage.gaussian_filter(np.minimum(ndimage.distance_transform_edt(cover > 0.5), 9), 1.3)
    down, across = np.gradient(height)
    facing = 0.55 * across + 0.8 * down
    gold = pixels_of(shapes)
    wash(gold, "#FFFCE0", np.clip(facing, 0, 1) * 0.85)
    wash(gold, "#8A4A14", np.clip(-facing, 0, 1) * 0.75)
    outside = ndimage.gaussian_filter(ndimage.distance_transform_edt(cover < 0.5), 0.8)
    edge = ramp(outside, 8.5, 7)
    return stacked(
        veil("#0E2028", ndimage.gaussian_filter(np.roll(edge, 7, 0), 6) * 0.55), veil(TEAL_DARK, edge), image_of(gold)
    )


def title():
    leaf = linear("#FCEC9C", "#F5D058", "#DC9C30")
    stout = dict(stroke=leaf, stroke_width=2.6)
    letters = _lettering("V", 24, 154, 186, leaf, **stout) + _lettering(
        "ELMORA", 148, 126, 108, leaf, **stout, letter_spacing=-1
    )
    sweep = "C230 126 290 154 366 154S510 130 596 152"
    band = f"M136 152{sweep}l-14 9 14 13C510 152 442 176 366 176S230 148 136 174l14-13Z"
    silk = linear(SAIL_RED, light(SAIL_RED, 0.25), MADDER, SAIL_RED, light(SAIL_RED, 0.2), MADDER, end=(1, 0))
    hems = "".join(place(line(f"M136 152{sweep}", GOLD, 1.1, stroke_dasharray="4 3"), 0, drop) for drop in (4, 18))
    ribbon = line(band, TEAL_DARK, 6) + flat(band, silk) + clipped(band, hems)
    rose = flat(oval(0, 0, 17), TEAL_DARK) + line(oval(0, 0, 14.5), GOLD, 1.6) + place(compass_star(), scale=0.27)
    return stacked(rasterise(ribbon + place(rose, 366, 166), 640, 200), _gilded(rasterise(letters, 640, 200)))


def makers_logo():
    """A shearwater over the island that the maker is named for."""
    disc = oval(240, 146, 116)
    island = "M138 196L176 160 192 166 228 106 250 138 264 128 306 176 322 172 346 196Z"
    waves = "".join(
        flat(
            f"M{100 - 18 * (row % 2)} {192 + 20 * row}" + "q12 0 18-9q6 9 18 9" * 8 + "V280H90Z",
            colour,
            stroke=CREAM,
            stroke_width=2.5,
        )
        for row, colour in enumerate(("#5FA3B0", "#43859A", "#335F74", TEAL))
    )
    bird = flat("M-40-6Q-18-22 0-2Q14-26 42-18Q18-14 6 5L13 12-2 8-12 8-7 3Q-20-10-40-6Z", TEAL_DARK)
    scene = (
        flat(disc, linear("#FBEFC4", "#F5C866"))
        + flat(oval(278, 122, 44), "#D9542E")
        + flat(island, TEAL_DARK)
        + flat("M138 196L176 160 180 180 192 166 228 106 222 146 234 160 216 196Z", "#4A7C8C")
        + waves
        + place(bird, 190, 84, 0.78, -8)
    )
    name = _lettering(
        "ZEMBRA", 245, 350, 70, TEAL_DARK, text_anchor="middle", letter_spacing=9, stroke=TEAL_DARK, stroke_width=0.8
    )
    rule = mirrored(line("M100 376H222", BRASS, 1.6), 240) + flat(star(240, 376, 10, 3, 4), MADDER)
    return rasterise(
        clipped(disc, scene) + line(disc, TEAL_DARK, 5) + line(oval(240, 146, 124), BRASS, 2.5) + name + rule, 480, 400
    )


def app_icon():
    tile, rim = box(4, 4, 504, 504, 96), box(10, 10, 492, 492, 90)
    waves = "".join(
        flat(
            f"M{-40 - 45 * (row % 2)} {444 + 28 * row}" + "q30 4 45-18q15 22 45 18" * 7 + "V520H-90Z",
            colour,
            stroke="#E9F8F0",
            stroke_width=4,
        )
        for row, colour in enumerate(("#4AA0B0", "#2E7C98", "#225C7C"))
    )
    sun = flat(oval(256, 262, 290), radial((0.7, "#F8C860"), (0.705, "#8CC8C8", 0.5), (1, "#8CC8C8", 0)))
    scene = (
        flat(tile, linear("#1B4460", "#3A84A4"))
        + sun
        + shadowed(place(carrack(), 282, 452, 0.95), 2, 3, 3, 0.6)
        + waves
    )
    icon = rasterise(clipped(tile, scene) + line(rim, SEPIA, 18) + line(rim, linear(GOLD, BRASS), 11), 512, 512)
    return icon.resize((512, 512), Image.LANCZOS)


def _lantern(colour):
    """Hangs from its origin."""
    glass = "M-13 22L-19 48-10 68H10L19 48 13 22Z"
    return (
        flat(oval(0, 46, 62), radial((0, colour, 0.6), (1, colour, 0)))
        + line("M0 0v10", BRASS, 1.5)
        + drawn(glass, radial("#FFFBE0", light(colour, 0.3), colour))
        + line(glass + "M-19 48H19M-5 22L-8 48-4 68M5 22L8 48 4 68", dark(BRASS, 0.6), 1.6)
        + drawn("M-15 23Q-12 12 0 8Q12 12 15 23ZM-12 67H12L0 80Z", buildings.rounded(BRASS))
    )


def lanterns_of_tyre():
    """An island town at night under a string of lanterns."""
    random, size, shore = Random(9), 256, 196
    night = flat(box(0, 0, size, shore), linear("#141C48", "#4A3C80", "#D0708C")) + flat(
        box(0, shore, size, 60), linear("#4A3C78", "#141C40")
    )
    stars = "".join(flat(star(random.uniform(0, size), random.uniform(0, 130), 1.6, 0.5, 4), CREAM) for _ in range(50))
    town = (
        place(buildings.rotunda(18, 56, buildings.MARBLE, "#E2B348"), 120, 180)
        + place(buildings.belfry(12, 62), 165, 180)
        + place(nature.palm(random, 1.2), 44, 186, 0.5)
    )
    town += "".join(
        place(buildings.house(random, 30, random.uniform(24, 38)), x, y, 0.7)
        for y, left in ((174, 80), (188, 56))
        for x in range(left, size - left + 8, 20)
    )
    town += place(buildings.wall(190, 13), 128, shore) + "".join(
        place(buildings.tower(15, 26), x, shore) for x in (34, 222)
    )
    dusk = pixels_of(rasterise(town, size, size))
    windows = np.abs(dusk[..., :3] - (0x4A, 0x35, 0x40)).sum(2) < 14
    wash(dusk, "#34285C", np.full(windows.shape, 0.52))
    wash(dusk, "#FFD870", np.clip(windows + ndimage.gaussian_filter(windows * 1.5, 4), 0, 1))
    lanterns = line("M-4 8Q128 52 260 8", BRASS, 1.2) + "".join(
        place(_lantern(colour), x, y, scale)
        for x, y, scale, colour in (
            (26, 17, 0.7, "#F0603C"),
            (76, 26, 0.85, "#48C8B8"),
            (180, 26, 0.95, "#FFB030"),
            (232, 16, 0.7, "#F070B0"),
            (128, 30, 0.6, "#FFB030"),
        )
    )
    front = lanterns + group(place(lateen_boat("#B8508C"), 190, 240, 0.8), place(_lantern("#FFB030"), 164, 216, 0.17))
    return hand_coloured(
        stacked(
            brushed(rasterise(night, size, size), (24, 12)),
            rasterise(stars, size, size),
            reflection(image_of(dusk), shore * 2, 130, 0.9),
            image_of(dusk),
            rasterise(front, size, size),
        ),
        0.3,
    )
