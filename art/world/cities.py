"""The eight city cards: each city's landmark while its seat is free, a wash of its colour once taken."""

import colorsys
from random import Random

import numpy as np

from kit.palette import CREAM, GOLD, INK, SEATS, dark, mix, rgb
from kit.raster import rasterise
from kit.svg import box, clipped, flat, line, linear, oval, place, polar, polygon, radial

from . import buildings, nature
from .buildings import MARBLE, SANDSTONE, arcade, house, rotunda, rounded, spread, temple, tower, wall
from .nature import SEPIA, cloud, cypress, drawn, foliage, palm, ridge
from .paint import hand_coloured, image_of, pixels_of, ramp, stacked, wash
from .vessels import lateen_boat

SIZE = 148


def _sky(*colours):
    return flat(box(0, 0, SIZE, 125), linear(*colours))


def _sun(x, y, radius):
    return flat(oval(x, y, radius * 3.5), radial((0.27, "#FFFBE4"), (0.3, "#FFF2BC", 0.7), (1, "#FFF2BC", 0)))


def _water(random, level, far="#7CC2C0", near="#2A7690"):
    glints = "".join(
        f"M{random.uniform(-5, SIZE):.0f} {random.uniform(level + 2, SIZE):.1f}h{random.uniform(4, 13):.0f}"
        for _ in range((SIZE - level))
    )
    return flat(box(0, level, SIZE, SIZE - level), linear(far, near)) + line(glints, "#F4FBE8", 0.7, opacity=0.55)


def _street(random, left, right, y, scale=0.5):
    return "".join(
        place(house(random, random.uniform(26, 34), random.uniform(20, 32)), x, y + random.uniform(-1.5, 1.5), scale)
        for x in np.arange(left, right, 29 * scale)
    )


def _bushes(random, *places):
    return "".join(
        place(foliage(random, size, size * 0.65, random.choice(("#5C8748", "#7C9A58")), 3, 0.6), x, y)
        for x, y, size in places
    )


def _alexandria(random):
    """The lighthouse at dawn."""
    return (
        _sky("#5A8CB4", "#F2CE9C", "#F8B070")
        + _sun(28, 92, 8)
        + place(cloud(random, 70), 124, 52)
        + place(buildings.pyramid(30), 122, 107)
        + place(buildings.pyramid(20), 139, 108)
        + _water(random, 108)
        + drawn("M34 132q4-12 16-12h52q12 2 16 12q-40 5-84 0Z", linear("#D9BC8C", "#8E7468"))
        + place(palm(random, 1.4), 104, 123, 0.36)
        + place(buildings.lighthouse(), 72, 125, 1.02)
        + place(lateen_boat(), 24, 136, 0.46)
    )


def _kreta(random):
    """The palace porch with its red columns and horns, under Mount Ida."""
    column = (
        drawn("M-3 0L-4.600-34H4.600L3 0Z", rounded("#C23A26"))
        + drawn(box(-7, -40, 14, 6, 3), "#34303C")
        + line("M-4.500-33.500h9", GOLD, 1.2)
    )
    horns = drawn("M-8 0Q-9-8-6-13Q-5-4 0-4T6-13Q9-8 8 0Z", MARBLE, 0.7)
    bull = line("M-5-9Q-16-11-11-21M5-9Q16-11 11-21", SEPIA, 3.6) + line(
        "M-5-9Q-16-11-11-21M5-9Q16-11 11-21", GOLD, 2.2
    )
    bull += drawn("M-6-11H6L12-7 7-4 4 7Q0 10-4 7L-7-4-12-7Z", "#34303C") + flat(
        oval(0, 6, 3.6, 2.4) + oval(-3.4, -4, 1) + oval(3.4, -4, 1), CREAM
    )
    frieze = "".join(drawn(oval(x, -45, 2.2), CREAM, 0.4) for x in spread(88, 12))
    porch = (
        drawn(box(-44, -41, 88, 41), "#E8B860")
        + flat(box(-44, -27, 88, 19), "#6CAAC0")
        + place(bull, 0, -13, 0.9)
        + flat(box(-44, -41, 88, 8), SEPIA, opacity=0.35)
        + "".join(place(column, x) for x in (-38, -19, 19, 38))
        + drawn(box(-47, -50, 94, 10), "#2E5C94")
        + frieze
        + drawn(box(-50, -54, 100, 4), SANDSTONE)
        + "".join(place(horns, x, -54) for x in spread(104, 4))
        + "".join(drawn(box(-50 - 4 * i, 4.5 * i, 100 + 8 * i, 4.5), SANDSTONE, 0.6) for i in range(4))
    )
    return (
        _sky("#4A94C4", "#D8ECE0")
        + place(cloud(random, 60, shade="#C4CEDC"), 28, 34)
        + place(nature.mountain(random, 190, 88, "#A4A4B8", True, 0.6), 92, 104)
        + flat(box(0, 100, SIZE, 48), linear("#B4B868", "#8CA050"))
        + place(cypress(52), 13, 116)
        + place(cypress(42), 135, 114)
        + place(porch, 74, 118)
        + _bushes(random, (10, 138, 16), (138, 139, 15))
    )


def _carthage(random):
    """The round naval harbour below the citadel hill."""
    sheds = "M2 112A72 26 0 0 1 146 112V99A72 26 0 0 0 2 99Z"
    doors = "".join(
        buildings.arch(74 + x * 72, 111 + y * 26, 5.5 * abs(y) ** 0.7, 9)
        for x, y in (polar(0, 0, 1, angle) for angle in range(-160, -15, 7))
    )
    island = (
        drawn(oval(0, 0, 27, 7), SANDSTONE)
        + drawn("M-22-14V-1Q0 7 22-1V-14Z", rounded(MARBLE))
        + arcade(42, 1, 7, 10)
        + drawn("M-25-13Q0-6 25-13L9-23H-9Z", rounded(buildings.TILE))
        + place(rotunda(9, 11, MARBLE, "#E2B348"), 0, -20)
    )
    return (
        _sky("#8C6CA8", "#F0B0A0", "#FCDCA0")
        + _sun(24, 48, 7)
        + place(cloud(random, 56), 126, 34)
        + drawn("M-2 84Q30 72 48 50H100Q120 72 150 80V150H-2Z", linear("#C9B070", "#E6C890"))
        + place(temple(44), 74, 49)
        + _street(random, 46, 110, 65, 0.42)
        + _street(random, 14, 142, 79, 0.45)
        + place(palm(random, 1.4), 14, 92, 0.4)
        + place(palm(random, 1.4), 134, 92, 0.42)
        + clipped("M2 112A72 27 0 0 1 146 112Q146 136 96 140V148H52V140Q2 136 2 112Z", _water(random, 84))
        + line("M146 112Q146 136 96 140V148M52 148V140Q2 136 2 112", SEPIA, 0.9)
        + drawn(sheds, MARBLE)
        + flat(doors, buildings.OPENING)
        + line("M2 99A72 26 0 0 1 146 99", buildings.TILE, 3.5)
        + place(island, 74, 119)
        + place(lateen_boat("#B8508C"), 114, 128, 0.36)
    )


def _naples(random):
    """Vesuvius across the bay, from under an umbrella pine."""
    volcano = "M20 98Q62 84 84 50l7 2 8-2Q108 66 116 66l8-5Q136 80 150 86V98Z"
    smoke = drawn(
        "M88 52q-4-6 1-9q-3-9 6-11q1-10 12-9q5-9 15-5q9-6 16 1q7 6 0 12q-5 6-13 3q-5 7-13 4q-3 6-10 5q0 6-6 9Z",
        linear("#FFFAEC", "#D8C8D0", "#F4B488"),
        0.6,
    )
    smoke += line("M95 32q6-2 8 3M107 23q7-1 8 6M122 18q6 2 5 8", SEPIA, 0.5, opacity=0.6)
    castle = (
        wall(40, 20, "#E2B878")
        + place(tower(12, 28, "#C9A47C"), -20, 1)
        + place(tower(12, 28, "#C9A47C"), 20, 1)
        + flat(buildings.arch(0, 0, 7, 11), buildings.OPENING)
    )
    return (
        _sky("#5AA0C4", "#CDE4D4", "#FBE0AC")
        + smoke
        + drawn(volcano, linear("#8C6C84", "#9C8C84", "#7C9C5C"))
        + clipped(
            volcano,
            flat("M93 50q-2 24 14 48h50V50Z", "#40305A", opacity=0.25),
            line("M86 54q-6 18-18 30M90 56q-2 14-7 26M100 58q4 16 12 26", SEPIA, 0.5, opacity=0.6),
        )
        + _water(random, 98)
        + _street(random, 40, 150, 100, 0.36)
        + drawn(oval(108, 127, 32, 4), "#9C8474")
        + place(castle, 108, 126)
        + place(lateen_boat(), 62, 120, 0.3)
        + drawn("M-2 120Q30 122 66 150H-2Z", "#8CA050")
        + place(nature.stone_pine(random), 26, 132, 0.98)
        + _bushes(random, (12, 138, 15), (42, 144, 13))
    )


def _athens(random):
    """The Parthenon on its rock."""
    rock = "M-2 126L10 104 16 84H132L138 102 150 118V150H-2Z"
    crags = "".join(
        place(nature.mountain(random, random.uniform(30, 44), random.uniform(20, 30), "#D2A678", pen=0.6), x, 122)
        for x in (20, 128, 48, 102, 74)
    )
    return (
        _sky("#3C84C0", "#9CCCDC", "#FBE8C0")
        + place(cloud(random, 80, shade="#CCCCDC"), 22, 58)
        + place(cloud(random, 64, shade="#CCCCDC"), 130, 40)
        + drawn(rock, linear("#E2B884", "#A07C60"))
        + place(wall(120, 16), 74, 97)
        + crags
        + place(temple(94, 8), 74, 82)
        + _bushes(random, (8, 124, 16), (138, 124, 16), (48, 126, 14), (100, 127, 14))
        + _street(random, 22, 140, 146, 0.55)
        + place(cypress(44), 14, 146)
        + place(cypress(36), 132, 148)
    )


def _byzantium(random):
    """The great church above the sea walls."""
    rose, lead = "#EDAE8C", "#E6B84C"
    buttress = drawn("M-6 0V-40q6-7 12 0V0Z", rounded(rose)) + arcade(7, -28, 1, 7)
    church = (
        place(rotunda(27, 10, rose, lead, 0.75), 0, -46)
        + drawn(box(-30, -46, 60, 46), rose)
        + "".join(
            place(rotunda(15, 30, rose, "#8CA0B4", 0.7), side * 40)
            + place(rotunda(10, 16, rose, "#8CA0B4", 0.7), side * 56)
            for side in (-1, 1)
        )
        + drawn(buildings.arch(0, 0, 44, 42), "#D98C6C")
        + arcade(26, -28, 4, 6)
        + arcade(38, -17, 6, 8)
        + place(buttress, -28)
        + place(buttress, 28)
    )
    return (
        _sky("#5C64A8", "#E8A4BC", "#FCD8A4")
        + _sun(24, 44, 6)
        + place(cloud(random, 60, shade="#D8A0B8"), 128, 44)
        + place(church, 74, 103)
        + _bushes(random, (50, 104, 11), (98, 104, 11), (74, 106, 10))
        + place(cypress(36), 10, 112)
        + place(cypress(40), 139, 112)
        + _water(random, 122, "#78B0C4", "#3C6498")
        + place(wall(152, 15), 74, 123)
        + line("M0 117H148", buildings.TILE, 1.5)
        + "".join(place(tower(13, 22), x, 124) for x in (22, 74, 126))
        + place(lateen_boat(), 102, 141, 0.42)
    )


def _antioch(random):
    """Walls that climb the mountain, and the bridge and water wheel on the Orontes."""
    climb = ((12, 88), (34, 70), (56, 55), (82, 42), (110, 54), (136, 72))
    rampart = polygon([(x, y - 4) for x, y in climb], False)
    wheel = (
        "".join(polygon([(0, 0), polar(0, 0, 21, angle)], False) for angle in range(0, 360, 24))
        + oval(0, 0, 18)
        + oval(0, 0, 11)
    )
    bridge = "M-2 112H104V134" + "h-5v-6a9 9 0 0 0 -18 0v6h-3" * 4 + "H-2Z"
    return (
        _sky("#58A4C0", "#E4F0C8")
        + place(cloud(random, 64, shade="#C8D0D4"), 24, 38)
        + drawn("M-2 92L50 52 82 36 112 48 150 76V124H-2Z", linear("#C4A878", "#7CA050"))
        + flat("M82 37L112 49 150 77V124H104Z", "#40305A", opacity=0.16)
        + line(rampart, SEPIA, 8.4)
        + line(rampart, SANDSTONE, 7)
        + place(buildings.flag(), 82, 22, 0.8)
        + "".join(place(tower(10, 21 if x == 82 else 16), x, y + 2) for x, y in climb)
        + _bushes(random, (72, 68, 8), (104, 76, 9), (46, 84, 8))
        + place(rotunda(12, 18, MARBLE, "#E2B348"), 78, 100)
        + _street(random, 20, 62, 101, 0.45)
        + _street(random, 100, 140, 100, 0.45)
        + _street(random, 6, 150, 116)
        + _water(random, 120, "#6CB8A8", "#2E8088")
        + drawn(bridge, linear(MARBLE, "#C9A878"))
        + line("M0 115H104", SEPIA, 0.5)
        + place(line(wheel, SEPIA, 2.6) + line(wheel, "#C58A4A", 1.3), 120, 117)
    )


def _kition(random):
    """The harbour fort, with flamingos on the salt lake."""
    fort = (
        place(buildings.flag(), 6, -52)
        + place(tower(24, 52), 6, -1)
        + wall(68, 28)
        + place(tower(17, 36), -33, 1)
        + place(tower(17, 36), 35, 1)
        + drawn(buildings.arch(0, 0, 13, 17), "#7A4A30")
    )
    return (
        _sky("#D8705C", "#F8B878", "#FDE8B0")
        + _sun(26, 60, 9)
        + place(cloud(random, 56, shade="#E89C84"), 40, 30)
        + ridge([(0, 84), (24, 76), (50, 82), (100, 68), (148, 80)], 100, "#B88C98")
        + _water(random, 96, "#F6D4B0", "#4C9CA8")
        + drawn("M30 103Q60 92 150 94V108Q80 110 30 103Z", "#E2C48C")
        + place(palm(random, 1.3), 136, 100, 0.56)
        + place(fort, 88, 101)
        + place(palm(random, 1.3), 38, 101, 0.3)
        + place(nature.flamingo(), 24, 139, 0.9, flip=True)
        + place(nature.flamingo(), 56, 140, 0.86)
        + place(nature.flamingo(), 116, 134, 0.66)
    )


_VIEWS = {
    "Alexandria": _alexandria,
    "Kreta": _kreta,
    "Carthage": _carthage,
    "Naples": _naples,
    "Athens": _athens,
    "Byzantium": _byzantium,
    "Antioch": _antioch,
    "Kition": _kition,
}


def view(name):
    return hand_coloured(rasterise(_VIEWS[name](Random(name)), SIZE, SIZE), tremor=0.25, pooling=0.05)


def _frame(colour):
    """A band of the seat's colour between two ink lines, with a gold stud at each corner."""
    band = box(3.5, 3.5, SIZE - 7, SIZE - 7, 5)
    studs = "".join(drawn(oval(x, y, 2.4), GOLD, 0.6) for x in (5, SIZE - 5) for y in (5, SIZE - 5))
    return rasterise(
        line(box(0, 0, SIZE, SIZE), INK, 6) + line(band, dark(colour, 0.75), 6.4) + line(band, colour, 4.4) + studs,
        SIZE,
        SIZE,
    )


def free_card(picture, name):
    return stacked(picture, _frame(SEATS[name]))


def _hls(colour):
    return colorsys.rgb_to_hls(*(channel / 255 for channel in rgb(colour)))


def _from_hls(hue, lightness, saturation):
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in colorsys.hls_to_rgb(hue, lightness, saturation))


def _pale(colour, chroma=0.18):
    """The seat's hue, light enough for ink and as clearly coloured for a dark seat as for a bright one.

    Thinning a dark colour with cream only greys it, so the tint is set by hue, lightness and strength instead.
    A darker seat keeps a slightly deeper tint, which tells Carthage's plum from Byzantium's pink.
    """
    hue, lightness, _ = _hls(colour)
    pale = 0.78 + 0.18 * lightness
    return _from_hls(hue, pale, min(1, chroma / (1 - abs(2 * pale - 1))))


def _lit(colour):
    """A dark seat's colour brought up to a middle tone, for tinting without darkening."""
    hue, lightness, saturation = _hls(colour)
    return _from_hls(hue, max(lightness, 0.45), saturation)


def taken_card(picture, name):
    """The landmark fades to a ghost, so that the seat's counts can be read over it."""
    colour, pixels = SEATS[name], pixels_of(picture)
    depth = 1 - pixels[..., :3].mean(2) / 255
    from_edge = np.minimum(*(np.minimum(axis, axis.max() - axis) for axis in np.indices(depth.shape)))
    wash(pixels, _pale(colour), np.ones_like(depth))
    wash(pixels, mix(_lit(colour), SEPIA, 0.25), depth * 0.26)
    wash(pixels, _lit(colour), ramp(from_edge, 44, 0) * 0.25)
    return stacked(image_of(pixels), _frame(colour))
