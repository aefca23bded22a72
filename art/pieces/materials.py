"""The brass, parchment and enamel that the controls are made of, and their ornaments."""

from typing import NamedTuple

from kit.palette import BRASS, CREAM, GOLD, INK, PARCHMENT, TEAL_DARK, TEAL_LIGHT, dark, light
from kit.svg import (blurred, clipped, curve, flat, group, inked, line, linear, oval, place, polar, polygon, radial)

POLISHED_BRASS = linear((0, "#FFF3B8"), (0.18, "#EFCD68"), (0.6, BRASS), (1, "#96652A"))
SHADED_BRASS = linear((0, "#8A5C26"), (0.5, "#BE8F3C"), (1, "#EBCB6C"))
BRONZE = "#6E4820"


class Face(NamedTuple):
    """What is set into a brass rim."""

    paint: str
    sunk: bool = False


VELLUM = Face(linear((0, "#FFFAEC"), (0.45, "#F4E9CF"), (1, "#E2CFA6")))
PRESSED = Face(linear("#D3AE5E", "#EBD083"), sunk=True)
GILDED = Face(linear("#FFF4B8", GOLD, "#E9BF48"))
BLANK = Face(linear("#DFD1B3", PARCHMENT, CREAM), sunk=True)
ENAMEL = Face(linear(TEAL_DARK, "#22424F", TEAL_LIGHT), sunk=True)


def tinted(colour, sunk=False):
    tones = (light(colour, 0.4), light(colour, 0.55)) if sunk else (light(colour, 0.8), light(colour, 0.55))
    return Face(linear(*tones), sunk)


def inset(path, face):
    """The face within `path`, domed or hollow."""
    if face.sunk:
        relief = blurred(place(line(path, INK, 7, opacity=0.42), 1, 2.5), 2.2)
    else:
        relief = (blurred(place(line(path, "#8A5C26", 7, opacity=0.4), -0.6, -1.8), 2.4)
                  + place(line(path, "#FFFFFF", 2, opacity=0.8), 0.8, 1.6))
    return flat(path, face.paint) + clipped(path, relief) + line(path, BRONZE, 1.5)


def mounted(outline, face, rim=7, rise=4, ornaments=""):
    """A face in a brass rim that stands `rise` above the table; `outline(n)` is its shape shrunk by n."""
    edge = outline(0)
    base = place(inked(edge, BRONZE, 2.5), 0, rise)
    top = (inked(edge, POLISHED_BRASS, 2.5) + line(outline(2.2), "#FFF8D8", 1, opacity=0.55)
           + flat(outline(rim - 2), SHADED_BRASS) + inset(outline(rim), face) + ornaments)
    return blurred(place(flat(edge, INK, opacity=0.4), 0.5, rise + 1.5), 1.3) + base + top


def plaque(x, y, width, height, notch):
    """The outline of a tablet with scooped corners, for `mounted`."""

    def outline(shrink):
        left, top, right, bottom = x + shrink, y + shrink, x + width - shrink, y + height - shrink
        radius = notch + shrink
        cut = (radius**2 - shrink**2) ** 0.5 - shrink
        scoop = f"A{radius} {radius} 0 0 0"
        return (f"M{left + cut} {top}H{right - cut}{scoop} {right} {top + cut}V{bottom - cut}"
                f"{scoop} {right - cut} {bottom}H{left + cut}{scoop} {left} {bottom - cut}V{top + cut}{scoop} {left + cut} {top}Z")

    return outline


def stud(x, y, radius=4):
    return inked(oval(x, y, radius), radial("#FFFBDC", GOLD, "#96652A", centre=(0.35, 0.3), radius=0.75), 1.3)


def lozenge(x, y, rx, ry, colour):
    """A cut stone."""
    top, right, bottom, left = (x, y - ry), (x + rx, y), (x, y + ry), (x - rx, y)
    shape = polygon([top, right, bottom, left])
    return (flat(shape, colour) + flat(polygon([top, (x, y), left]), light(colour, 0.5))
            + flat(polygon([bottom, (x, y), right]), dark(colour, 0.35)) + line(shape, INK, 1.4))


def palmette(colour=GOLD, width=1.3):
    """A fan of five leaves on two curls, 24 tall, growing upwards from the origin."""
    leaf = "M0 0C-2-8-5-14-4-19Q0-27 4-19C5-14 2-8 0 0Z"
    leaves = (place(inked(leaf, colour if turn else light(colour), width / scale), scale=scale, turn=turn)
              for turn, scale in ((-62, 0.66), (62, 0.66), (-31, 0.85), (31, 0.85), (0, 1)))
    return group(*leaves) + stud(0, 0, 3.6)


def scalloped(x, y, radius, lobes, depth):
    return curve((polar(x, y, radius - depth * (i % 2), 180 * i / lobes) for i in range(2 * lobes)), closed=True)


def in_corners(ornament, width, height):
    """An ornament drawn for the top left corner, reflected into all four."""
    return "".join(group(ornament, transform=f"translate({width * (sx < 0)} {height * (sy < 0)}) scale({sx} {sy})")
                   for sx in (1, -1) for sy in (1, -1))
