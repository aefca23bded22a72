"""The buttons' icons, each drawn about the origin within a radius of 36."""

from kit.palette import BRASS, CREAM, INK, LEAF, MADDER, PARCHMENT_DARK, TERRACOTTA, WOOD, dark, light
from kit.svg import box, cord, curve, flat, inked, line, mirrored, oval, place, polar, polygon, shaded, star

from .finish import AMBER

BLUE = "#35718A"
WAX = "#B92A18"
_PEN = 2.6


def _solid(path, colour=BLUE, *details):
    return shaded(path, colour, *details, depth=3, width=_PEN)


def _stroke(path, colour, thickness):
    return cord(path, colour, thickness, _PEN) + place(line(path, light(colour), thickness * 0.28), -0.8, -0.9)


def go():
    return _solid("M31 0Q14-11 0-27L3-10Q-12-9-28-14L-21 0-28 14Q-12 9 3 10L0 27Q14 11 31 0Z", BLUE,
                  flat("M-30 0H34V30H-30Z", dark(BLUE, 0.22)))


def back():
    return place(go(), flip=True)


def chevron():
    return _solid("M-14-32L20 0-14 32-20 24-2 0-20-24Z", AMBER)


def about():
    return _solid(oval(3, -22, 8)) + _solid("M-13-8L10-10 5 20Q5 23 13 21L12 27Q-10 36-8 22L-4 0Q-4-3-14-2Z")


def book():
    page = inked("M0-15Q14-26 29-20V16Q14 11 0 21Z", CREAM, _PEN)
    writing = line("".join(f"M6 {y}Q15 {y - 6} 23 {y - 4}" for y in (-9, -2, 5)), BLUE, 2.2)
    return (_solid("M-34-16H34V23H7Q0 29-7 23H-34Z") + mirrored(page + writing)
            + inked("M-3 20H5V34L1 30-3 34Z", WAX, 1.8))


def camera():
    return (_solid("M-29-14H-14L-9-23H9L14-14H29V22H-29Z") + _solid(oval(0, 3, 14), AMBER)
            + inked(oval(0, 3, 7), dark(BLUE), 2))


def cart():
    weave = line("M-30 6H30M-30 16H30M-12-4L-9 28M0-4V28M12-4L9 28", dark(WOOD, 0.5), 1.8)
    return (_stroke("M-19-3C-19-35 19-35 19-3", WOOD, 4) + _solid("M-27-2H27L20 27H-20Z", BRASS, weave)
            + _solid(box(-30, -7, 60, 8, 4), WOOD))


def hourglass():
    glass = "M-16-24H16Q17-8 3 0Q17 8 16 24H-16Q-17 8-3 0Q-17-8-16-24Z"
    return (_solid(glass, "#DCEEF0", flat("M-16-12H16L1 0V12L16 24H-16L-1 12V0Z", BRASS))
            + _solid(box(-22, -31, 44, 8, 3)) + _solid(box(-22, 23, 44, 8, 3)))


def purse():
    return (_solid("M-8-14L-16-29Q-7-24 0-30Q7-24 16-29L8-14C34 4 32 29 0 29S-34 4-8-14Z", WOOD)
            + _stroke("M-10-14H10", WAX, 3) + _solid(oval(0, 9, 11), AMBER))


def seal():
    """A cross stamped in wax: the sign for closing."""
    edge = (33, 35, 32, 34.5, 33, 35, 31.5, 34, 35, 32, 34.5, 32.5, 35, 32)
    blob = curve((polar(0, 0, radius, 360 * i / len(edge)) for i, radius in enumerate(edge)), closed=True)
    cross = "M-11-11L11 11M11-11L-11 11"
    return (_solid(blob, WAX) + flat(oval(0.8, 1, 24.5), light(WAX, 0.35))
            + flat(oval(-0.5, -0.7, 24.5), dark(MADDER, 0.5))
            + flat(oval(0.6, 0.8, 22.8), MADDER) + place(line(cross, dark(MADDER, 0.6), 8), 1, 1.5)
            + line(cross, CREAM, 7.5))


def friends():
    def bust(colour):
        return _solid("M-19 25C-19-3 19-3 19 25Z", colour) + _solid(oval(0, -9, 11, 12), colour)

    return place(bust(BRASS), 13, -6, 0.9) + place(bust(BLUE), -10, 1)


def pigeon():
    """A carrier pigeon, standing, with a letter in its beak."""
    grey = "#9DB0BC"
    return (line("M-5 18V29H1M4 17V29H10", WAX, 2.6) + inked("M19-24L29-19 19-16Z", BRASS, 1.8)
            + _solid("M-34 17L-16 2Q2-6 3-20C4-33 22-32 21-19Q20-13 21-4C22 18 0 24-15 17L-30 23Z", grey,
                     flat("M0-13Q12-8 24-13V-5Q10 0-4-6Z", LEAF))
            + _solid("M9 1C8 14-8 16-25 12Q-8-6 9 1Z") + flat(oval(14, -22, 2), INK)
            + place(mail(), 27, -8, 0.3, 75))


def home():
    columns = "".join(_solid(box(x - 4, -7, 8, 27), CREAM) for x in (-18, 0, 18))
    return (inked(box(-20, -8, 40, 28), dark(BLUE), _PEN) + columns + _solid("M-31-8L0-30 31-8Z", TERRACOTTA)
            + _solid(box(-27, 19, 54, 8), PARCHMENT_DARK))


def trophy():
    return (mirrored(_stroke("M17-19C36-22 31 2 11 2", BRASS, 3))
            + _solid("M-20-26H20C20-2 14 6 4 10V19H-4V10C-14 6-20-2-20-26Z", AMBER) + _solid(box(-15, 19, 30, 10, 2)))


def lock():
    return (_stroke("M-13-4V-14A13 13 0 0 1 13-14V-4", BLUE, 6) + _solid(box(-22, -6, 44, 34, 6), BRASS)
            + flat(oval(0, 7, 5), INK) + line("M0 8V18", INK, 4))


def mail():
    return (_solid(box(-29, -20, 58, 40, 3), CREAM) + line("M-28 19L-6 0M28 19L6 0", INK, 1.6)
            + inked("M-28-19H28L0 6Z", PARCHMENT_DARK, 2.2) + _solid(oval(0, 4, 8), WAX))


def lyre():
    return (line("M-7-20V16M0-20V16M7-20V16", INK, 1.8) + _stroke("M-20-19H20", WOOD, 3)
            + mirrored(_stroke("M0 22C32 22 22 0 16-10Q12-24 22-27", AMBER, 6)) + _solid(oval(0, 22, 15, 9), WOOD))


def horn():
    return _solid("M-29-9H-16L3-25V25L-16 9H-29Z") + line("M12-10Q19 0 12 10M20-19Q34 0 20 19", INK, 4)


def struck_out(icon):
    return icon + _stroke("M-24 24L24-24", WAX, 5)


def pause():
    return _solid(box(-20, -24, 15, 48, 3)) + _solid(box(5, -24, 15, 48, 3))


def retry():
    return _solid("M28 7A29 29 0 1 1 17-23L25-30 28-3 1-7 9-14A17 17 0 1 0 16 5Z")


def heart():
    return _solid("M0 29C-48-2-23-40 0-15C23-40 48-2 0 29Z", WAX, flat(star(0, 3, 14, 6), AMBER))


def cog():
    teeth = (polar(0, 0, radius, 45 * i + angle) for i in range(8) for radius,
             angle in ((23, -14), (32, -8), (32, 8), (23, 14)))
    return _solid(polygon(teeth)) + _solid(oval(0, 0, 14), AMBER) + inked(oval(0, 0, 6), dark(BLUE), 2)


def rating_star(colour, shadow):
    """A star of ten facets, as on a compass rose."""
    facets = "".join(flat(polygon([(0, 2), polar(0, 2, 35, 72 * i - 90), polar(0, 2, 17, 72 * i - 54)]), shadow)
                     for i in range(5))
    return flat(star(0, 2, 35, 17), colour) + facets + line(star(0, 2, 35, 17), INK, 3)


def tick():
    return _solid("M-30 2L-19-8-8 7Q6-17 25-30L31-21Q10-3-6 28Q-16 12-30 2Z", "#4E9440")


def lightning():
    return _solid("M-2-32H17L6-8H21L-11 33-3 4H-19Z", AMBER)
