"""What is drawn on the chart's land: rivers, ranges, woods, deserts, towns and travellers."""

from random import Random

import numpy as np
from scipy import ndimage
from shapely.geometry import LineString

from kit.palette import DYES, mix
from kit.svg import curve, line, place

from . import buildings, nature, ornaments
from .geography import HEIGHT, LEFT, TOP, WIDTH, land_mask, project
from .paint import noise

# Courses are longitudes and latitudes; rivers run from the source.
RIVERS = {
    "Nile": ((31.5, 22), (32.9, 24), (32.7, 25.8), (31.2, 27.2), (30.8, 28.4), (31.2, 30), (30.5, 31.7)),
    "Damietta": ((31.2, 29.9), (31.4, 30.7), (31.9, 31.7)),
    "Euphrates": (
        (40.5, 39.6),
        (38.8, 38.6),
        (38.2, 36.6),
        (40, 35.4),
        (41.2, 34.4),
        (43.2, 33.4),
        (44.6, 31.7),
        (47, 30.9),
        (48.7, 29.8),
    ),
    "Tigris": ((40.2, 38.1), (42.2, 37.2), (43.3, 35.8), (44.4, 33.4), (46.2, 32.4), (47.3, 30.8)),
    "Danube": (
        (9, 48.1),
        (12.3, 49),
        (16.4, 48.1),
        (18.9, 47.7),
        (19, 45.4),
        (22.3, 44.5),
        (23.5, 43.8),
        (27, 44),
        (28.1, 45.3),
        (29.9, 45.2),
    ),
    "Po": ((7.6, 44.9), (9.3, 45.2), (11, 45), (12.7, 44.9)),
    "Rhone": ((6.5, 46.4), (4.9, 45.8), (4.7, 44.5), (4.7, 43.2)),
    "Loire": ((3.9, 45.3), (3, 47.1), (1.9, 47.9), (0, 47.3), (-2.4, 47.2)),
    "Ebro": ((-3.8, 42.8), (-1.6, 42), (-0.2, 41.3), (1, 40.6)),
    "Dnieper": ((30.5, 50.5), (32.5, 49.1), (35, 48.3), (34, 47.3), (31.8, 46.4)),
    "Don": ((39.5, 50.5), (43.2, 49), (41.5, 47.6), (39, 47.1)),
    "Halys": ((37.5, 39.7), (34.9, 38.7), (33.6, 39.8), (34.7, 41), (36, 41.9)),
}

# (height of the peaks, course)
RANGES = {
    "Alps": (34, ((6.3, 44.5), (7, 45.9), (9.5, 46.6), (12, 47), (15, 47.2))),
    "Pyrenees": (27, ((-1.5, 42.9), (2.2, 42.4))),
    "Cantabrians": (20, ((-7, 42.7), (-4, 42.6))),
    "Guadarrama": (20, ((-6, 40.2), (-2, 40.6))),
    "Nevada": (22, ((-5, 37), (-2, 37.6))),
    "Apennines": (17, ((10, 44.1), (12.5, 43), (14, 41.9), (16, 40.4))),
    "Dinarics": (22, ((15.8, 44.8), (19.5, 43), (20.9, 41), (21.7, 39))),
    "Balkans": (21, ((23, 42.8), (26.5, 42.6))),
    "Carpathians": (26, ((19.5, 49.2), (24, 48.2), (26, 46.2), (23, 45.3))),
    "Taurus": (24, ((29.5, 37.2), (31.5, 37.7), (33.2, 37), (35.5, 38.2))),
    "Pontics": (21, ((32, 40.7), (37, 40.2), (41, 40.2))),
    "Caucasus": (34, ((40, 43.9), (44, 42.7), (48, 41.2))),
    "Zagros": (30, ((42.5, 39), (45, 37), (47, 34), (51, 31), (53, 29))),
    "Lebanon": (19, ((36.9, 34.8), (36.1, 32.6), (35.8, 30.4))),
    "Hejaz": (22, ((36.6, 28), (39, 25), (40.5, 23))),
    "Atlas": (27, ((-7, 31.2), (-3.5, 32.9), (1, 34), (5, 35.3), (8.3, 35.4))),
    "Hoggar": (24, ((3.5, 24.4), (8, 24), (11, 24.8))),
    "Tibesti": (22, ((16, 24.4), (20, 23.6))),
    "Etna": (19, ((14.5, 37.5), (14.6, 37.5))),
    "Gennargentu": (15, ((9.1, 40.3), (9.1, 39.6))),
}

# Board positions from here on.
WESTERN_TOWNS = (
    (214, 150),
    (-28, 72),
    (168, 32),
    (-205, 232),
    (470, 108),
    (-118, 100),
    (590, 58),
    (385, 52),
    (-300, 290),
)
EASTERN_TOWNS = (
    (620, 292),
    (935, 440),
    (1120, 462),
    (1010, 330),
    (52, 412),
    (205, 530),
    (478, 528),
    (-135, 385),
    (820, 225),
    (1130, 232),
    (800, 770),
)
OASES = ((178, 590), (-90, 520), (560, 590), (205, 690), (1075, 548), (430, 700), (620, 730), (-230, 640), (765, 700))
CARAVANS = ((-95, 700), (935, 522), (480, 650), (1060, 620))
ISLAND_GROVES = ((556, 411), (566, 414), (612, 412), (762, 396), (772, 393), (208, 332), (218, 336), (-88, 238))
COMPASS = (62, 618)
COMPASS_SIZE = 0.92


def aridity(x, y):
    """0 in the green north, 1 in the deserts of the south and east."""
    return np.clip((y - 250 + np.clip(x - 850, 0, 250) * 0.35) / 230, 0, 1)


def rivers():
    random = Random(2)
    body = ""
    for course in RIVERS.values():
        bed = LineString(project(course))
        bends = [
            np.add(bed.interpolate(along).coords[0], (random.uniform(-2.5, 2.5), random.uniform(-2.5, 2.5)))
            for along in np.linspace(0, bed.length, int(bed.length / 11) + 2)
        ]
        reaches = [(curve(bends[len(bends) * i // 4 :]), 0.9 + 0.6 * i) for i in range(4)]
        body += line(curve(bends), "#7FA858", 20, opacity=0.16) + line(curve(bends), "#7FA858", 10, opacity=0.25)
        body += "".join(line(path, "#3C5C64", width + 1) for path, width in reaches)
        body += "".join(line(path, "#8CC6CC", width) for path, width in reaches)
    return body


class _Ground:
    """Collects drawings, keeps track of the land still free, and paints from the back to the front."""

    def __init__(self):
        self._inland = ndimage.distance_transform_edt(land_mask(1))
        self._free = np.ones((HEIGHT, WIDTH), bool)
        self._drawings = []

    def is_free(self, x, y, inland):
        row, column = int(y - TOP), int(x - LEFT)
        return (
            0 <= row < HEIGHT
            and 0 <= column < WIDTH
            and self._free[row, column]
            and self._inland[row, column] >= inland
        )

    def claim(self, x, y, rx, ry):
        rows, columns = (
            slice(max(0, int(middle - reach)), max(0, int(middle + reach)))
            for middle, reach in ((y - TOP, ry), (x - LEFT, rx))
        )
        self._free[rows, columns] = False

    def put(self, drawing, x, y, rx, ry, scale=1):
        self._drawings.append((y, place(drawing, x, y, scale)))
        self.claim(x, y - ry * 0.25, rx, ry)

    def painted(self):
        return "".join(drawing for _, drawing in sorted(self._drawings))


def _landmarks(ground, random):
    ground.put(ornaments.compass_rose(), *COMPASS, 112, 112, COMPASS_SIZE)
    ground.claim(COMPASS[0], COMPASS[1] + 60, 95, 50)
    ground.put(ornaments.league_scale(), 1085, 718, 95, 42, 0.85)
    ground.put(nature.elephant(), 20, 478, 40, 36, 0.95)
    ground.put(buildings.temple(44), 452, 346, 16, 14, 0.46)
    for x, y in ISLAND_GROVES:
        ground.put(nature.tree(random), x, y, 7, 5, 0.75)
    for x, y, width in ((668, 622, 30), (700, 632, 46), (672, 648, 24)):
        ground.put(buildings.pyramid(width), x, y, 34, 24)
    for towns, eastern in ((WESTERN_TOWNS, False), (EASTERN_TOWNS, True)):
        for x, y in towns:
            ground.put(buildings.walled_town(random, eastern), x, y, 30, 24, 0.62)
    for x, y in CARAVANS:
        for index, dye in enumerate(("madder", "woad", "weld")):
            ground.put(nature.camel(DYES[dye]), x + 30 * index, y + 3 * index, 34, 22, 0.82)
    for x, y in OASES:
        ground.put(nature.drawn("M-15 4q3-6 14-5t15 4q-3 6-15 5t-14-4Z", "#8CC6CC", 0.6), x, y, 38, 22)
        for dx, dy in ((-16, 2), (-5, -3), (15, 1)):
            ground.put(nature.palm(random, 1.8), x + dx, y + dy, 1, 1, random.uniform(0.24, 0.33))


def _ranges(ground, random):
    for height, course in RANGES.values():
        spine = LineString(project(course))
        for along in np.arange(0, spine.length, height * 0.12):
            x, y = spine.interpolate(along).coords[0]
            stray = random.uniform(-1, 1)
            x, y, size = (
                x + random.uniform(-0.8, 0.8) * height,
                y + stray * height * 0.6 + 6,
                height * (1.15 - 0.5 * abs(stray)),
            )
            if ground.is_free(x, y, size * 0.62):
                colour = mix("#B9A27C", "#D9A262", aridity(x, y))
                ground.put(
                    nature.mountain(random, size * 1.6, size, colour, snow=size > 26 and y < 330),
                    x,
                    y,
                    size * 0.55,
                    size * 0.5,
                )


def _growth(ground, random):
    woods = noise((HEIGHT, WIDTH), 55, 4, 2)
    for _ in range(26000):
        column, row = random.randrange(WIDTH), random.randrange(HEIGHT)
        x, y, chance = column + LEFT, row + TOP, random.random()
        dry, lush = aridity(x, y), woods[row, column]
        if not ground.is_free(x, y, 7) or not ground.is_free(x, y - 10, 3):
            continue
        if lush > 0.3 + dry * 2.6 and dry < 0.8:
            leafy = nature.tree(random, random.choice(("#6F9447", "#5C8748", "#8AA04A", "#6F9447", "#A9A448")))
            ground.put(
                nature.fir() if y + lush * 60 < 110 * chance + 70 else leafy, x, y, 7, 5, random.uniform(0.8, 1.05)
            )
        elif dry < 0.85 and lush < -0.6 and chance < 0.3 and ground.is_free(x, y, 14):
            ground.put(nature.hill(random, mix("#A9B468", "#D2AC66", dry)), x, y, 19, 10)
        elif dry >= 0.85 and lush < -0.2 and chance < 0.2 and ground.is_free(x, y, 28):
            ground.put(nature.dune(random), x, y, 32, 12)
        elif dry < 0.6 and y > 110 and chance < 0.05:
            ground.put(nature.cypress(15, pen=0.6) + place(nature.cypress(11, pen=0.6), 5, 1), x, y, 11, 9)
        elif (
            0.6 < dry
            and chance < 0.14
            and 340 < y < 590
            and ground.is_free(x, y, 15)
            and not ground.is_free(x, y - 34, 1)
        ):
            ground.put(nature.palm(random, 1.8), x, y, 12, 10, 0.2)
        elif chance > 0.93:
            marks = "M-3 0l-1-2.500M0 0v-3.500M3 0l1-2.500" if dry < 0.7 else "M-5 0h.1M0 1h.1M4-1h.1M-1-3h.1M7 2h.1"
            ground.put(line(marks, nature.SEPIA, 0.5 if dry < 0.7 else 1, opacity=0.45), x, y, 8, 6)


def features():
    ground, random = _Ground(), Random(5)
    _landmarks(ground, random)
    _ranges(ground, random)
    for course in RIVERS.values():
        bed = LineString(project(course))
        for along in range(0, int(bed.length), 4):
            x, y = bed.interpolate(along).coords[0]
            ground.claim(x, y + 4, 7, 9)
    _growth(ground, random)
    return ground.painted()
