"""The cover: a merchantman stands into harbour on a golden morning. The middle stays calm for the menu."""

from random import Random

import numpy as np

from kit.palette import DYES, mix
from kit.raster import rasterise
from kit.svg import blurred, box, curve, flat, group, line, linear, oval, place, polar, polygon, radial

from . import buildings, nature
from .paint import brushed, hand_coloured, image_of, pixels_of, ramp, reflection, stacked, wash
from .quay import quay
from .vessels import carrack, lateen_boat

WIDTH, HEIGHT = 1320, 1000
HORIZON, SHORE, SHIP_WATERLINE = 566, 640, 738
SUN = (560, 490)


def _layer(body):
    return rasterise(body, WIDTH, HEIGHT)


def _sky(random):
    body = flat(
        box(0, 0, WIDTH, HORIZON + 2),
        linear((0, "#2C6488"), (0.3, "#4C92AC"), (0.58, "#A2C8BE"), (0.8, "#F6DCA6"), (1, "#F8BE84")),
    )
    body += flat(oval(*SUN, 560, 330), radial((0, "#FFF8D2"), (0.25, "#FFEDB4", 0.75), (1, "#FFE2A0", 0)))
    rays = "".join(
        polygon([SUN, polar(*SUN, 900, angle), polar(*SUN, 900, angle + random.uniform(4, 8))])
        for angle in range(-172, -8, 19)
    )
    body += blurred(flat(rays, "#FFF4CC", opacity=0.09), 6)
    for x, y, width in (
        (1200, 440, 660),
        (110, 372, 560),
        (1220, 112, 300),
        (150, 92, 260),
        (850, 520, 240),
        (350, 470, 240),
    ):
        body += place(
            nature.cloud(random, width, "#FFFBE6", mix("#94B0CC", "#EDB8A4", min(1, y / 480))), x, y, flip=x < SUN[0]
        )
    wisps = "".join(
        flat(
            oval(random.uniform(0, WIDTH), random.uniform(380, 550), random.uniform(50, 150), random.uniform(1.5, 4)),
            "#FFF2CE",
            opacity=0.55,
        )
        for _ in range(22)
    )
    return body + wisps


def _sea(random):
    body = flat(
        box(0, HORIZON, WIDTH, HEIGHT), linear((0, "#C4D6BC"), (0.04, "#86BEB8"), (0.13, "#4A9CA8"), (0.24, "#2A7690"))
    )
    body += flat(oval(SUN[0], HORIZON + 40, 230, 230), radial((0, "#FFEDB8", 0.8), (1, "#FFEDB8", 0)))
    for _ in range(900):
        depth = random.random() ** 1.4
        body += flat(
            oval(
                random.uniform(0, WIDTH),
                HORIZON + 6 + depth * 240,
                10 + depth * random.uniform(10, 46),
                0.7 + depth * 2.2,
            ),
            random.choice(("#226A88", "#9ED4C8", "#3E94A4")),
            opacity=0.1 + 0.3 * depth,
        )
    return body


def _glitter(random):
    body = ""
    for index in range(520):
        depth = random.random() ** 1.5
        x = random.gauss(SUN[0], 26 + depth * 85) if index % 3 else random.uniform(0, WIDTH)
        y, length = HORIZON + 3 + depth * 225, (4 + depth * 20) * random.uniform(0.5, 1.5)
        body += flat(
            f"M{x - length:.1f} {y:.1f}q{length:.1f} {-1.5 - depth * 4:.1f} {2 * length:.1f} 0q{-length:.1f} {1 - depth:.1f} {-2 * length:.1f} 0",
            "#FFF6D2" if index % 3 else "#CDEDE0",
            opacity=random.uniform(0.35, 0.8),
        )
    return body


def _far_shores():
    return (
        flat(oval(*SUN, 90), radial((0.3, "#FFFDF0"), (0.36, "#FFFBE0", 0.6), (1, "#FFF8D2", 0)))
        + nature.ridge(
            [(120, 470), (260, 452), (340, 490), (410, 505), (470, 540), (560, HORIZON)],
            HORIZON,
            linear("#B0A6BC", "#E4C8AC"),
        )
        + nature.ridge(
            [(720, HORIZON), (820, 545), (880, 550), (1010, 505), (1090, 520), (1200, 478), (1320, 510)],
            HORIZON,
            linear("#8E9CBA", "#D2C0B2"),
        )
        + nature.ridge(
            [(1020, HORIZON + 2), (1130, 546), (1220, 552), (1320, 530)], HORIZON + 2, linear("#6E8CA4", "#9CB0B0")
        )
    )


def _hillside(random):
    """Terraces of houses climbing from the harbour wall to the citadel."""
    skyline = [(-20, 372), (70, 360), (170, 392), (250, 460), (330, 535), (400, 600), (430, SHORE)]
    body = nature.drawn(curve(skyline) + "H-20Z", linear("#A9B060", "#6E8850"))
    citadel = (
        place(buildings.flag(), -8, -92, 1.6)
        + place(buildings.tower(30, 92), -8, -2)
        + buildings.wall(130, 40)
        + buildings.arcade(80, -18, 7, 8)
        + place(buildings.tower(24, 60), -62, 2)
        + place(buildings.tower(24, 56), 62, 4)
    )
    sights = {
        0: place(citadel, 84, 392)
        + "".join(place(nature.foliage(random, 17, 9, "#6F9447"), x, 397 + x % 5) for x in range(6, 175, 23)),
        2: place(buildings.belfry(19, 104), 268, 486)
        + place(buildings.rotunda(30, 62, buildings.MARBLE, "#3E949C", 1.1), 208, 478)
        + place(buildings.temple(66), 196, 490),
        5: place(buildings.rotunda(17, 44, buildings.SANDSTONE, "#E2B348"), 96, 556),
    }
    for row, y in enumerate(range(418, SHORE - 10, 29)):
        reach = np.interp(y, [y for _, y in skyline[1:]], [x for x, _ in skyline[1:]]) - 8
        x = random.uniform(-15, 5)
        while x < reach:
            width, foot = random.uniform(28, 44), y + random.uniform(-5, 7)
            if row < 2 or random.random() < 0.2:
                body += place(nature.foliage(random, 19, 13, random.choice(("#5C8748", "#7C9A4C"))), x, foot - 16)
            if row == 0 and x < 170 or random.random() < 0.12:
                body += place(nature.cypress(random.uniform(34, 50)), x + 12, foot)
            else:
                body += place(buildings.house(random, width, random.uniform(30, 46)), x, foot + 8)
            if random.random() < 0.25:
                body += place(nature.cypress(random.uniform(36, 54)), x - width / 2, foot + 10)
            x += width + random.uniform(-3, 5)
        body += sights.get(row, "")
    return body


def _harbour(random):
    rocks = "".join(
        nature.drawn(
            oval(x, SHORE - random.uniform(0, 3), random.uniform(6, 11), random.uniform(4, 7)),
            linear("#D2BC9C", "#7E6E70"),
        )
        for x in range(384, 462, 9)
    )
    return (
        _hillside(random)
        + place(buildings.wall(420, 30), 200, SHORE)
        + place(buildings.arcade(110, 0, 4, 19), 215, SHORE)
        + "".join(
            place(buildings.flag(DYES[dye]), x, SHORE - 50, 1.2) + place(buildings.tower(26, 52), x, SHORE + 1)
            for x, dye in ((20, "weld"), (140, "madder"), (290, "woad"))
        )
        + place(nature.palm(random, 1.2), 345, SHORE - 28, 0.6)
        + place(buildings.lighthouse(), 420, SHORE - 2, 1.42)
        + rocks
    )


def _wake(random):
    foam = ""
    for _ in range(150):
        x = random.uniform(-150, 215)
        foam += flat(
            oval(
                x,
                random.uniform(2, 9) + max(0, -x - 100) * random.uniform(-0.25, 0.1),
                random.uniform(4, 15),
                random.uniform(1, 3),
            ),
            random.choice(("#FFFFFF", "#DDF3EA", "#A9DAD6")),
            opacity=0.85,
        )
    return foam + line("M-190 14q40 6 90 3M-80 20q90 6 170 0M120 17q60 4 130-4", "#E9F8F0", 1.6, opacity=0.7)


def _in_morning_light(picture):
    """One golden glaze over everything, a haze about the sun, and cool shade towards the edges."""
    pixels = pixels_of(picture)
    rows, columns = np.indices(pixels.shape[:2], dtype=np.float32) / 2
    pixels[..., :3] *= (1, 0.975, 0.925)
    wash(pixels, "#FFE6A8", 0.3 * ramp(np.hypot(columns - SUN[0], (rows - SUN[1]) * 1.7), 520, 0))
    edges = ramp(np.hypot((columns - WIDTH / 2) / 760, (rows - 560) / 620), 0.62, 1.3)
    pixels[..., :3] *= 1 - edges[..., None] * (0.27, 0.28, 0.2)
    return image_of(pixels)


def cover():
    random = Random(11)
    sky, sea = brushed(_layer(_sky(random)), (40, 20, 10), -0.14), brushed(_layer(_sea(random)), (60, 26), 0.02)
    sky.paste(sea.crop((0, HORIZON * 2, sea.width, sea.height)), (0, HORIZON * 2))
    town = _layer(_harbour(Random(4)))
    ship = _layer(place(carrack(), 1066, SHIP_WATERLINE - 6, 1.04))
    sails = group(place(lateen_boat(), 700, 578, 0.3), place(lateen_boat(), 752, 584, 0.42, flip=True), opacity=0.75)
    gulls = "".join(
        place(nature.gull(lift), x, y, size, turn)
        for x, y, size, turn, lift in (
            (330, 385, 0.9, -10, 3),
            (378, 412, 0.6, 8, -2),
            (1232, 290, 1.1, 10, 4),
            (1180, 250, 0.7, -6, 0),
            (845, 420, 0.55, 0, 3),
        )
    )
    near = (
        gulls
        + place(_wake(random), 1066, SHIP_WATERLINE - 4)
        + place(lateen_boat("#F0B060", "#3E7C84"), 312, 700, 0.95, flip=True)
        + quay(random)
    )
    picture = stacked(
        sky,
        _layer(_far_shores() + sails + _glitter(random)),
        reflection(town, SHORE * 2, 260, 0.6),
        town,
        reflection(ship, SHIP_WATERLINE * 2, 420, 0.75),
        ship,
        _layer(near),
    )
    return hand_coloured(_in_morning_light(picture), tremor=0.42, pooling=0.07)
