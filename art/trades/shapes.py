"""Outlines as geometry. Points are tuples, or a string of "x,y" pairs in which "x,y!" marks a sharp corner."""

import math
import random

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union


def _parse(points):
    if not isinstance(points, str):
        return [(x, y, False) for x, y in points]
    return [(*map(float, pair.rstrip("!").split(",")), pair.endswith("!")) for pair in points.split()]


def _spline(points, closed, steps=8):
    knots = _parse(points)
    count = len(knots)

    def knot(i):
        return knots[i % count] if closed else knots[min(max(i, 0), count - 1)]

    def tangent(i, axis):
        return 0 if knot(i)[2] else (knot(i + 1)[axis] - knot(i - 1)[axis]) / 2

    def between(i, t, axis):
        return (
            (2 * t**3 - 3 * t**2 + 1) * knot(i)[axis]
            + (t**3 - 2 * t**2 + t) * tangent(i, axis)
            + (3 * t**2 - 2 * t**3) * knot(i + 1)[axis]
            + (t**3 - t**2) * tangent(i + 1, axis)
        )

    spans = range(count if closed else count - 1)
    path = [(between(i, k / steps, 0), between(i, k / steps, 1)) for i in spans for k in range(steps)]
    return path if closed else path + [knots[-1][:2]]


def poly(points):
    return Polygon([knot[:2] for knot in _parse(points)]).buffer(0)


def blob(points):
    """A smooth closed outline through the points."""
    return Polygon(_spline(points, closed=True)).buffer(0)


def line(points):
    return LineString([knot[:2] for knot in _parse(points)])


def curve(points):
    return LineString(_spline(points, closed=False))


def rect(x, y, width, height, corner=0):
    if not corner:
        return box(x, y, x + width, y + height)
    return box(x + corner, y + corner, x + width - corner, y + height - corner).buffer(corner, 5)


def oval(x, y, rx, ry=None):
    return affinity.scale(Point(x, y).buffer(1, 6 if rx < 12 else 14), rx, ry or rx)


def arch(x, y, width, height):
    """A round-headed opening whose sill is centred on x, y."""
    radius = width / 2
    spring = y - height + radius
    return rect(x - radius, spring, width, height - radius) | (
        oval(x, spring, radius) - rect(x - width, y, 2 * width, width)
    )


def union(shapes):
    return unary_union(list(shapes))


def moved(shape, dx, dy):
    return affinity.translate(shape, dx, dy)


def turned(shape, degrees, about=(0, 0)):
    return affinity.rotate(shape, degrees, origin=about)


def polar(x, y, distance, degrees):
    return x + distance * math.cos(math.radians(degrees)), y + distance * math.sin(math.radians(degrees))


def spread(first, last, count):
    """Evenly spaced values, both ends included."""
    return [first + (last - first) * i / max(count - 1, 1) for i in range(count)]


def chain(points, radii):
    """Discs joined by tapering links, as a limb is."""
    discs = [oval(x, y, radius) for (x, y), radius in zip(points, radii)]
    return union(a.union(b).convex_hull for a, b in zip(discs, discs[1:]))


def taper(points, first_radius, last_radius):
    path = _spline(points, closed=False, steps=4)
    return chain(path, spread(first_radius, last_radius, len(path)))


def lathe(profile):
    """A turned vessel from its right-hand profile, given as a string from the rim down."""
    right = _spline(profile, closed=False)
    return Polygon(right + [(-x, y) for x, y in reversed(right)]).buffer(0)


def puff(x, y, rx, ry, bump, seed=0):
    """An oval with a billowing edge: wool, foliage, smoke."""
    rng = random.Random(seed)
    core = oval(x, y, max(rx - bump * 0.7, 1), max(ry - bump * 0.7, 1))
    count = max(5, int(core.length / (bump * 1.45)))
    rim = [core.exterior.interpolate((i + rng.uniform(-0.2, 0.2)) / count, normalized=True) for i in range(count)]
    return union([core] + [oval(p.x, p.y, bump * rng.uniform(0.8, 1.2)) for p in rim])


def leaf(x, y, length, degrees, girth=0.2):
    half = [(length * t, length * girth * math.sin(math.pi * t) ** 0.9) for t in spread(0.001, 0.999, 8)]
    return moved(turned(Polygon(half + [(a, -b) for a, b in reversed(half)]), degrees), x, y)


def scatter(shape, count, seed=0):
    """Random points inside the shape, from the back to the front."""
    rng = random.Random(seed)
    left, top, right, bottom = shape.bounds
    tries = ((rng.uniform(left, right), rng.uniform(top, bottom)) for _ in range(count * 8))
    inside = [p for p in tries if shape.contains(Point(p))]
    return sorted(inside[:count], key=lambda p: p[1])
