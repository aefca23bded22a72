"""A drawing is a list of marks. Light and ink are added only when it is printed, so a piece may be scaled, turned or
mirrored and is still lit from the upper left."""

from dataclasses import dataclass, replace

from shapely import affinity

from trades.colours import INK, SHADOW, mix
from trades.shapes import curve, moved, oval, turned, union


@dataclass(frozen=True)
class Mark:
    kind: str
    shape: object
    colours: tuple
    trims: tuple = ()
    opacity: float = 1
    size: float = 0
    scale: float = 1
    ink: str = INK


class Drawing:
    """Pieces stand on their origin and face right; y grows downwards."""

    def __init__(self):
        self.marks = []

    def _add(self, kind, shape, colours, **style):
        if not shape.is_empty:
            self.marks.append(Mark(kind, shape, colours, **style))
        return self

    def _body(self, kind, shape, colour, trims):
        inside = tuple((pattern & shape, paint) for pattern, paint in trims)
        return self._add(kind, shape, (colour,), trims=inside, ink=mix(INK, colour, 0.14))

    def solid(self, shape, colour, *trims):
        """A rounded, inked body. Each trim is a (shape or line, colour) painted on it under the shading."""
        return self._body("solid", shape, colour, trims)

    def flat(self, shape, colour, *trims):
        """An inked plane face."""
        return self._body("flat", shape, colour, trims)

    def rod(self, points, width, colour):
        return self.solid(curve(points).buffer(width / 2, 4), colour)

    def wash(self, shape, colour, opacity=1, blur=0):
        return self._add("wash", shape, (colour,), opacity=opacity, size=blur)

    def fade(self, shape, *colours, opacity=1):
        """A wash that runs through the colours from top to bottom; None is clear."""
        return self._add("fade", shape, colours, opacity=opacity)

    def stroke(self, path, colour=INK, width=2, opacity=1):
        path = curve(path) if isinstance(path, (str, list)) else path
        return self._add("stroke", path, (colour,), size=width, opacity=opacity)

    def glow(self, x, y, radius, colour, opacity=0.7):
        return self._add("glow", oval(x, y, radius), (colour,), opacity=opacity)

    def put(self, piece, x=0, y=0, scale=1, flip=False, turn=0, haze=None):
        """Adds a piece; haze is the (colour, share) of the air between it and the eye."""

        def place(shape):
            shape = turned(shape, turn) if turn else shape
            return affinity.affine_transform(shape, (-scale if flip else scale, 0, 0, scale, x, y))

        def tint(colour):
            return mix(colour, *haze) if haze and colour else colour

        for mark in piece.marks:
            self.marks.append(
                replace(
                    mark,
                    shape=place(mark.shape),
                    colours=tuple(map(tint, mark.colours)),
                    ink=tint(mark.ink),
                    trims=tuple((place(shape), tint(colour)) for shape, colour in mark.trims),
                    size=mark.size * scale,
                    scale=mark.scale * scale,
                )
            )
        return self

    def stand(self, piece, x, y, scale=1, flip=False, haze=None):
        """Adds a piece together with the shadow that it casts on the ground."""
        placed = Drawing().put(piece, 0, 0, scale, flip, haze=haze)
        outline = placed.silhouette()
        left, top, right, _ = outline.bounds
        self.wash(moved(affinity.affine_transform(outline, (1, -0.5, 0, 0.13, 0, 0)), x, y), SHADOW, 0.24, 2 * scale)
        contact = oval(x + (left + right) / 2 + 5 * scale, y, (right - left) * 0.5, min(11 * scale, -top * 0.15))
        self.wash(contact, SHADOW, 0.3, 4 * scale)
        return self.put(placed, x, y)

    def silhouette(self):
        return union(mark.shape.buffer(0) for mark in self.marks if mark.kind in ("solid", "flat"))
