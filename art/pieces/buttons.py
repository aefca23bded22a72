"""The blank buttons of the atlas."""

from kit.palette import TEAL_LIGHT
from kit.svg import box, flat, line, oval, place, polar

from .materials import BLANK, BRONZE, lozenge, mounted, plaque
from .sheets import Frame

_RISE = 3.5
_TRAVEL = 3


def _button(outline, face, rim, ornaments):
    """A sunk face belongs to a pressed button, which has travelled down towards the table."""
    travel = _TRAVEL if face.sunk else 0
    return place(mounted(outline, face, rim, _RISE - travel, ornaments), 0, travel)


def tablet(width, height, face):
    rim = 7 if height < 100 else 9
    outline = plaque(8, 5, width - 16, height - 14, height * 0.12)
    middle = 5 + (height - 14) / 2
    stones = "".join(lozenge(x, middle, 7, 11, TEAL_LIGHT) for x in (11, width - 11))
    rule = line(outline(rim + 4), BRONZE, 0.9, opacity=0.35)
    return Frame(_button(outline, face, rim, rule + stones), width, height)


def medallion(face):
    beads = ""
    for i in range(28):
        x, y = polar(64, 60, 50.6, 360 * i / 28)
        beads += flat(oval(x + 0.4, y + 0.6, 1.7), BRONZE, opacity=0.8) + flat(oval(x, y, 1.3), "#FFF8D0")
    return Frame(_button(lambda shrink: oval(64, 60, 55 - shrink), face, 9, beads), 128, 124)


def square(face):
    return Frame(_button(plaque(5, 5, 114, 114, 11), face, 9, ""), 124, 128)


def checkbox():
    def outline(shrink):
        return box(16 + shrink, 13 + shrink, 96 - 2 * shrink, 96 - 2 * shrink, 19 - shrink)

    return Frame(mounted(outline, BLANK, rim=12, rise=3), 128, 124)
