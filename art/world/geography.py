"""The shape of the board: real coastlines, bent so that each port lies where the rules place it."""

import json
from functools import lru_cache
from pathlib import Path
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageDraw
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

LEFT, TOP, WIDTH, HEIGHT = -368, -129, 1760, 1000
WARP_SIGMA = 95
HARBOUR_RADIUS = 7


class Port(NamedTuple):
    name: str
    lon_lat: tuple
    place: tuple


PORTS = (
    Port("Alexandria", (29.92, 31.20), (695, 563)),
    Port("Kreta", (25.10, 35.25), (593, 399)),
    Port("Carthage", (10.32, 36.85), (94, 348)),
    Port("Naples", (14.27, 40.85), (306, 242)),
    Port("Athens", (23.73, 37.98), (480, 316)),
    Port("Byzantium", (28.98, 41.01), (598, 196)),
    Port("Antioch", (36.16, 36.20), (920, 260)),
    Port("Kition", (33.63, 34.92), (800, 389)),
)

# Further pins, (longitude and latitude, board position), that keep Cyprus in shape beside the pull of Antioch.
LANDMARKS = (((34.58, 35.68), (838, 348)), ((32.3, 35.0), (750, 392)))

# Islands drawn stouter than they are, to leave room for a harbour: (width on the board, spine).
SPINES = (
    (19, ((23.8, 35.3), (24.6, 35.1), (25.1, 34.9), (26.0, 35.0))),  # Crete
    (24, ((32.6, 34.95), (33.1, 35.05), (33.5, 35.2))),  # Cyprus
    (12, ((33.5, 35.2), (34.2, 35.5))),
)

# Waters too narrow for a ship at this scale: (width on the board, course in longitude and latitude).
CHANNELS = (
    (17, ((15.45, 38.6), (15.63, 38.2), (15.5, 37.8))),  # Messina
    (16, ((25.9, 39.9), (26.4, 40.15), (26.9, 40.5), (28.0, 40.75), (28.98, 40.95))),  # Dardanelles
    (8, ((28.98, 41.01), (29.15, 41.35))),  # Bosporus
    (12, ((18.7, 40.8), (19.0, 40.2), (19.1, 39.5))),  # Otranto
    (7, ((8.6, 41.25), (9.8, 41.35))),  # Bonifacio
    (8, ((-6.2, 35.95), (-5.0, 36.0))),  # Gibraltar
    (14, ((25.10, 35.25), (25.10, 35.6))),
    (14, ((36.16, 36.20), (35.6, 36.05))),
    (14, ((23.73, 37.98), (23.7, 37.65), (23.9, 37.3))),
)


def _flat(lon_lat):
    lon, lat = np.asarray(lon_lat, float).T
    return np.column_stack([512 + (lon - 23.2) * 29.5, 371 - (lat - 36) * 38])


def _influence(points, anchors):
    return np.exp(-((points[:, None] - anchors) ** 2).sum(2) / (2 * WARP_SIGMA**2))


def project(lon_lat):
    """Board positions of a list of (longitude, latitude)."""
    sources, targets = zip(*LANDMARKS, *((port.lon_lat, port.place) for port in PORTS))
    anchors = _flat(sources)
    pulls = np.linalg.solve(_influence(anchors, anchors), targets - anchors)
    points = _flat(lon_lat)
    return points + _influence(points, anchors) @ pulls


def pieces(shape):
    """The simple parts of a shape that may or may not be a collection."""
    return [part for part in getattr(shape, "geoms", [shape]) if not part.is_empty]


@lru_cache(maxsize=None)
def land():
    """All land on the board, rounded off as a pen would draw it."""
    polygons = json.loads(Path(__file__).with_name("coastline.json").read_text())["polygons"]
    shape = unary_union(
        [Polygon(project(rings[0]), [project(hole) for hole in rings[1:]]).buffer(1.6) for rings in polygons]
        + [LineString(project(spine)).buffer(width / 2) for width, spine in SPINES]
    )
    waters = [LineString(project(course)).buffer(width / 2) for width, course in CHANNELS]
    waters += [Point(port.place).buffer(HARBOUR_RADIUS) for port in PORTS]
    shape = shape.buffer(1).buffer(-1).difference(unary_union(waters)).buffer(-1.8).buffer(1.8)
    shape = shape.intersection(box(LEFT - 60, TOP - 60, LEFT + WIDTH + 60, TOP + HEIGHT + 60))
    return unary_union([part for part in pieces(shape.simplify(0.15)) if part.area > 30])


def land_mask(scale):
    """True where there is land, with `scale` pixels to the unit."""
    image = Image.new("1", (WIDTH * scale, HEIGHT * scale))
    pen = ImageDraw.Draw(image)
    for part in sorted(pieces(land()), key=lambda part: -part.area):
        for index, ring in enumerate((part.exterior, *part.interiors)):
            pen.polygon([((x - LEFT) * scale, (y - TOP) * scale) for x, y in ring.coords], fill=index == 0)
    return np.asarray(image)
