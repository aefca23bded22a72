"""SVG as strings.

Outlines (`oval`, `box`, `polygon`, `curve`, `star`) are path data; painters (`flat`, `inked`, `shaded`, `line`,
`cord`) turn path data into elements, which are joined with `+` or `group` and moved with `place`.
Extra keyword arguments become attributes, with "_" for "-".
"""

import hashlib
import math
import re

from .palette import INK, dark, light

OUTLINE = 3

_definitions = {}


def tag(name, *children, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{''.join(children)}</{name}>"


def define(name, *children, **attributes):
    """Registers a gradient, clip path, mask, pattern or filter, and returns the "url(#...)" that refers to it."""
    key = "d" + hashlib.sha1(tag(name, *children, **attributes).encode()).hexdigest()[:12]
    _definitions[key] = tag(name, *children, id=key, **attributes)
    return f"url(#{key})"


def document(body, width, height):
    """A complete SVG file of `body` with the definitions it refers to."""
    used, pending = {}, [body]
    while pending:
        for key in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if key in _definitions and key not in used:
                used[key] = _definitions[key]
                pending.append(used[key])
    return tag("svg", tag("defs", *used.values()), body, xmlns="http://www.w3.org/2000/svg", width=width,
               height=height, viewBox=f"0 0 {width} {height}", stroke_linejoin="round", stroke_linecap="round")


# Outlines


def polar(x, y, radius, degrees):
    """The point at `radius` from (x, y); 0 degrees is to the right and 90 is down."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{x - rx:.2f} {y:.2f}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def box(x, y, width, height, radius=0):
    corner = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius} {y}h{across}{corner} {radius} {radius}v{down}{corner} {-radius} {radius}"
            f"h{-across}{corner} {-radius} {-radius}v{-down}{corner} {radius} {-radius}Z")


def polygon(points, closed=True):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + ("Z" if closed else "")


def curve(points, closed=False):
    """A smooth (Catmull-Rom) curve through the points."""
    points = list(points)
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    path = f"M{points[0][0]:.2f} {points[0][1]:.2f}"
    for a, b, c, d in zip(ring, ring[1:], ring[2:], ring[3:]):
        path += (f"C{b[0] + (c[0] - a[0]) / 6:.2f} {b[1] + (c[1] - a[1]) / 6:.2f} "
                 f"{c[0] - (d[0] - b[0]) / 6:.2f} {c[1] - (d[1] - b[1]) / 6:.2f} {c[0]:.2f} {c[1]:.2f}")
    return path + ("Z" if closed else "")


def star(x, y, outer, inner, points=5):
    return polygon(polar(x, y, inner if i % 2 else outer, 180 * i / points - 90) for i in range(2 * points))


# Painters


def flat(path, fill, **attributes):
    """A fill without an outline."""
    return tag("path", d=path, fill=fill, **attributes)


def line(path, colour=INK, width=OUTLINE, **attributes):
    return tag("path", d=path, fill="none", stroke=colour, stroke_width=width, **attributes)


def inked(path, fill, width=OUTLINE, **attributes):
    """A fill with the ink outline."""
    return tag("path", d=path, fill=fill, stroke=INK, stroke_width=width, **attributes)


def shaded(path, colour, *details, depth=5, width=OUTLINE):
    """An inked shape in three tones, lit from the upper left; `details` are painted inside it, under the shadow."""

    def rim(shift):
        outside = "M-9999 -9999H9999V9999H-9999Z" + path
        return dict(d=outside, fill_rule="evenodd", transform=f"translate({shift} {shift * 0.8:.2f})")

    tones = (tag("path", fill=light(colour, 0.9), opacity=0.4, **rim(width / 2 + depth * 0.4))
             + tag("path", fill=dark(colour, 0.75), opacity=0.33, **rim(-width / 2 - depth)))
    return flat(path, colour) + clipped(path, *details, tones) + line(path, INK, width)


def cord(path, colour, thickness, width=OUTLINE):
    """A thick outlined stroke: a rope, a pole, a limb."""
    return line(path, INK, thickness + 2 * width) + line(path, colour, thickness)


# Arranging


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def place(body, x=0, y=0, scale=1, turn=0, flip=False):
    """`body` mirrored, scaled and turned about its origin, which then moves to (x, y)."""
    return group(body, transform=f"translate({x:.2f} {y:.2f}) rotate({turn}) scale({-scale if flip else scale} {scale})")


def mirrored(body, axis=0):
    """`body` and its reflection in the vertical line x = `axis`."""
    return body + place(body, 2 * axis, flip=True)


def clipped(path, *children):
    return group(*children, clip_path=define("clipPath", tag("path", d=path)))


# Paints and effects


def _stops(stops):
    """Each stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A gradient across the shape's bounding box, downwards unless told otherwise."""
    return define("linearGradient", *_stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def _filtered(body, *steps):
    region = dict(x="-50%", y="-50%", width="200%", height="200%", color_interpolation_filters="sRGB")
    return group(body, filter=define("filter", *steps, **region))


def blurred(body, radius):
    return _filtered(body, tag("feGaussianBlur", stdDeviation=radius))


def shadowed(body, dx=1, dy=2, blur=1.5, opacity=0.4):
    """`body` over its own soft shadow."""
    return _filtered(
        body,
        tag("feGaussianBlur", stdDeviation=blur),
        tag("feOffset", dx=dx, dy=dy),
        tag("feColorMatrix", values=f"0 0 0 0 .18 0 0 0 0 .16 0 0 0 0 .16 0 0 0 {opacity} 0"),
        tag("feComposite", operator="over", **{"in": "SourceGraphic"}),
    )
