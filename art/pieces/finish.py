"""What makes a drawing a playing piece."""

from kit.palette import CREAM
from kit.svg import define, group, shadowed, tag

from .sheets import Frame

CELL = 128
# Warmer than gold leaf, which turns grey in shadow.
AMBER = "#F9C631"


def token(drawing, size=CELL, keyline=1.2):
    """The drawing with a pale keyline and a shadow, so that it reads on sea, parchment and dark enamel alike."""
    steps = (
        tag("feGaussianBlur", stdDeviation=keyline),
        tag("feColorMatrix", values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 9 -0.4", result="spread"),
        tag("feFlood", flood_color=CREAM),
        tag("feComposite", operator="in", in2="spread"),
        tag("feComposite", operator="over", **{"in": "SourceGraphic"}),
    )
    edged = group(drawing, filter=define("filter", *steps, x=-0.2, y=-0.2, width=1.4, height=1.4))
    return Frame(shadowed(edged, 0.4 * keyline, 0.8 * keyline, 0.6 * keyline, 0.45), size, size)
