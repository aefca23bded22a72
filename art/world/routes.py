"""The sea routes between the ports: shortest paths that keep off the shore, smoothed and evenly dotted."""

import numpy as np
from scipy import ndimage, sparse
from scipy.sparse.csgraph import dijkstra
from shapely.geometry import LineString

from .geography import LEFT, PORTS, TOP, land, land_mask

SPACING = 14
CELL = 2
LEAST_CLEARANCE = 3
_STEPS = ((0, 1), (1, 0), (1, 1), (1, -1), (1, 2), (2, 1), (1, -2), (2, -1))


def _sea_graph(clearance):
    """Links neighbouring sea cells; a link costs its length, and more near the shore."""
    cost = 1 + 60 / np.maximum(clearance, 1) ** 1.5
    afloat = np.pad(clearance[2:-2, 2:-2] >= LEAST_CLEARANCE, 2)
    cells = np.argwhere(afloat)
    starts, ends, weights = [], [], []
    for step in _STEPS:
        start = cells[afloat[tuple((cells + step).T)]]
        end = start + step
        starts.append(np.ravel_multi_index(start.T, afloat.shape))
        ends.append(np.ravel_multi_index(end.T, afloat.shape))
        weights.append(np.hypot(*step) * (cost[tuple(start.T)] + cost[tuple(end.T)]))
    return sparse.csr_matrix((np.hstack(weights), (np.hstack(starts), np.hstack(ends))), shape=(afloat.size,) * 2)


def _evenly(points, spacing):
    course = LineString(points)
    shares = np.linspace(0, 1, round(course.length / spacing) + 1)
    return np.array([course.interpolate(share, normalized=True).coords[0] for share in shares])


def _smoothed(points, clearance):
    """Relaxes a course like a string, holding back the points that would drift towards a near shore."""

    def room(places):
        return ndimage.map_coordinates(clearance, ((places - (LEFT, TOP)) / CELL).T[::-1], order=1)

    points = _evenly(points, 4)
    for _ in range(80):
        inner = points[1:-1]
        eased = (points[:-2] + 2 * inner + points[2:]) / 4
        free = room(eased) >= np.minimum(room(inner), 5)
        inner[free] = eased[free]
    return points


def sea_routes():
    """Element [a][b] is the route from port a to a later port b, and None for the other pairs."""
    clearance = ndimage.distance_transform_edt(~land_mask(1))[::CELL, ::CELL]
    cells = [round((y - TOP) / CELL) * clearance.shape[1] + round((x - LEFT) / CELL) for _, _, (x, y) in PORTS]
    _, previous = dijkstra(_sea_graph(clearance), directed=False, indices=cells, return_predecessors=True)

    def route(a, b):
        trail = [cells[b]]
        while trail[-1] != cells[a]:
            trail.append(previous[a, trail[-1]])
        points = np.column_stack(np.unravel_index(trail[::-1], clearance.shape))[:, ::-1] * CELL + (LEFT, TOP)
        dots = _evenly(_smoothed([PORTS[a].place, *points[1:-1], PORTS[b].place], clearance), SPACING)
        if LineString(dots).intersects(land()):
            raise ValueError(f"the route from {PORTS[a].name} to {PORTS[b].name} runs aground")
        return [{"x": round(x, 1), "y": round(y, 1)} for x, y in dots]

    return [[route(a, b) if b > a else None for b in range(len(PORTS))] for a in range(len(PORTS))]
