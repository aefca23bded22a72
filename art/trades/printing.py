"""Prints a drawing as SVG, adding the ink outline and the light and shade of every body."""

from trades.colours import SHADOW, SUNLIGHT
from trades.shapes import moved

SHEEN = (
    f'<linearGradient id="sheen" x2="0.8" y2="1"><stop stop-color="{SUNLIGHT}" stop-opacity=".17"/>'
    f'<stop offset=".45" stop-color="{SUNLIGHT}" stop-opacity="0"/>'
    f'<stop offset=".46" stop-color="{SHADOW}" stop-opacity="0"/>'
    f'<stop offset="1" stop-color="{SHADOW}" stop-opacity=".15"/></linearGradient>'
)


def path_data(shape):
    if shape.is_empty or shape.geom_type == "Point":
        return ""
    if hasattr(shape, "geoms"):
        return "".join(map(path_data, shape.geoms))
    if shape.geom_type == "Polygon":
        return "".join(path_data(ring) + "Z" for ring in (shape.exterior, *shape.interiors))
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in shape.coords)


def _path(shape, **attributes):
    listed = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f'<path d="{path_data(shape)}" {listed}/>'


class Printer:
    """Outlines are `pen` wide on a piece at full size, and thin down to `finest` on small or distant ones."""

    def __init__(self, pen, finest):
        self.pen, self.finest = pen, finest
        self.ids = 0

    def print(self, drawing):
        marks = "".join(getattr(self, "_" + mark.kind)(mark) for mark in drawing.marks)
        return f'<g stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd">{SHEEN}{marks}</g>'

    def _new_id(self):
        self.ids += 1
        return f"paint{self.ids}"

    def _weight(self, mark):
        return max(self.finest, self.pen * min(1.15, mark.scale**0.65))

    def _flat(self, mark, shading=""):
        weight = self._weight(mark)
        trims = "".join(
            _path(shape, fill=colour)
            if shape.area
            else _path(shape, fill="none", stroke=colour, stroke_width=weight * 0.7)
            for shape, colour in mark.trims
        )
        return (
            _path(mark.shape, fill=mark.colours[0])
            + trims
            + shading
            + _path(mark.shape, fill="url(#sheen)", stroke=mark.ink, stroke_width=weight)
        )

    def _solid(self, mark):
        shape = mark.shape.buffer(0)
        depth = min(0.95 * shape.area / max(shape.length, 1), 24)
        shade = shape - moved(shape, -depth, -depth * 0.7)
        rim = 0.3 * depth + self._weight(mark) / 2
        light = shape - moved(shape, rim, rim) - shade
        return self._flat(
            mark, _path(shade, fill=SHADOW, fill_opacity=0.24) + _path(light, fill=SUNLIGHT, fill_opacity=0.34)
        )

    def _wash(self, mark):
        if not mark.size:
            return _path(mark.shape, fill=mark.colours[0], fill_opacity=mark.opacity)
        name = self._new_id()
        left, top, right, bottom = mark.shape.envelope.buffer(3 * mark.size).bounds
        return (
            f'<filter id="{name}" filterUnits="userSpaceOnUse" x="{left}" y="{top}" width="{right - left}" '
            f'height="{bottom - top}"><feGaussianBlur stdDeviation="{mark.size}"/></filter>'
            + _path(mark.shape, fill=mark.colours[0], fill_opacity=mark.opacity, filter=f"url(#{name})")
        )

    def _fade(self, mark):
        name = self._new_id()
        base = next(filter(None, mark.colours))
        stops = "".join(
            f'<stop offset="{i / (len(mark.colours) - 1)}" stop-color="{colour or base}" '
            f'stop-opacity="{mark.opacity if colour else 0}"/>'
            for i, colour in enumerate(mark.colours)
        )
        return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + _path(
            mark.shape, fill=f"url(#{name})"
        )

    def _stroke(self, mark):
        return _path(
            mark.shape,
            fill="none",
            stroke=mark.colours[0],
            stroke_opacity=mark.opacity,
            stroke_width=max(mark.size, self.finest * 0.6),
        )

    def _glow(self, mark):
        name = self._new_id()
        stops = "".join(
            f'<stop offset="{at}" stop-color="{mark.colours[0]}" stop-opacity="{mark.opacity * share}"/>'
            for at, share in ((0, 1), (0.25, 0.7), (0.55, 0.28), (0.8, 0.07), (1, 0))
        )
        return f'<radialGradient id="{name}">{stops}</radialGradient>' + _path(mark.shape, fill=f"url(#{name})")
