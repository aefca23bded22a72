"""The dialog's sheet, the panels' frame, and the top bar with its counters."""

from kit.palette import BRASS, CREAM, GOLD, INK, MADDER, PARCHMENT, TEAL, TEAL_DARK, TEAL_LIGHT
from kit.svg import blurred, box, clipped, cord, flat, inked, line, linear, place, radial

from .materials import BRONZE, ENAMEL, POLISHED_BRASS, in_corners, lozenge, mounted, palmette, plaque, stud
from .sheets import Frame, publish_grid


def popup():
    """All its ornament lies within 40 of the corners, and its edges are even, so that it can be nine-sliced."""
    width, height = 640, 420

    def border(shrink):
        return box(shrink, shrink, width - 2 * shrink, height - 2 * shrink, max(16 - shrink, 2))

    paper = border(20)
    sheet = (flat(paper, radial((0.3, CREAM), (1, PARCHMENT), radius=0.75))
             + clipped(paper, blurred(line(paper, "#9A7236", 14, opacity=0.42), 6)))
    frame = (blurred(place(flat(border(7), INK, opacity=0.55), 0, 2.5), 2.2) + inked(border(6), TEAL, 2.5)
             + line(border(9), BRASS, 3.5) + line(border(8.2), "#FBE9A0", 1.1) + line(border(11.4), TEAL_DARK, 1.2)
             + sheet + cord(paper, GOLD, 1.8, 1.1) + line(border(26), BRONZE, 0.9, opacity=0.5))
    plate = inked("M4 14Q4 4 14 4H39Q39 13 32 15Q34 24 26 26Q24 34 15 32Q13 39 4 39Z", POLISHED_BRASS, 2)
    corner = (place(palmette(), 21, 21, 0.92, 135) + plate + line("M9 32V15Q9 9 15 9H32", BRONZE, 1)
              + lozenge(19, 19, 6.5, 6.5, MADDER))
    return Frame(frame + in_corners(corner, width, height), width, height)


def panel_frame():
    size = 192

    def border(shrink):
        return box(shrink, shrink, size - 2 * shrink, size - 2 * shrink)

    rules = (line(border(2.75), INK, 5.5, stroke_linejoin="miter") + line(border(2.9), BRASS, 2.8)
             + line(border(2.2), "#FBE9A0", 1) + line(border(8), BRONZE, 0.8, opacity=0.45))
    bracket = inked("M1 1H25Q24 8 17 8Q16 16 8 17Q8 24 1 25Z", POLISHED_BRASS, 1.4) + stud(8, 8, 2.8)
    return Frame(rules + in_corners(bracket, size, size), size, size)


def counter():
    return Frame(mounted(plaque(4, 5, 272, 86, 11), ENAMEL, rim=7, rise=3), 280, 100)


def bar():
    """Even from end to end, since it is stretched to the screen."""
    bands = ((0, 57, linear(TEAL, TEAL_DARK, "#10242C")), (3, 1, TEAL_LIGHT), (53, 1, BRASS), (56, 6, INK),
             (57, 4, POLISHED_BRASS), (62, 2, linear((0, INK, 0.5), (1, INK, 0))))
    return Frame("".join(flat(box(0, top, 1024, height), paint) for top, height, paint in bands), 1024, 64)


def render():
    publish_grid("controls/popup", [popup()], grain=1.5, quantise=True)
    publish_grid("controls/panelFrame", [panel_frame()], grain=0)
    publish_grid("controls/buttonBG", [counter()], grain=0)
    publish_grid("controls/bar", [bar()], grain=0)
