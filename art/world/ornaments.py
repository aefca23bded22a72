"""The chart-maker's flourishes: compass roses, sea beasts and the scale of leagues."""

from kit.palette import BRASS, CREAM, GOLD, MADDER, TEAL, dark, light
from kit.svg import box, flat, line, linear, mirrored, oval, place, polar, polygon

from .nature import SEPIA, drawn

VERMILION = "#BE3A24"
VERDIGRIS = "#4E8F78"


def compass_star(radius=100):
    """Thirty-two points in four ranks, each with a lit and a shaded half."""
    body = ""
    for count, offset, reach, girth, colour in (
        (16, 11.25, 0.62, 0.045, BRASS),
        (8, 22.5, 0.72, 0.08, VERDIGRIS),
        (4, 45, 0.84, 0.12, VERMILION),
        (4, 0, 1, 0.15, TEAL),
    ):
        pale = GOLD if colour == TEAL else light(colour, 0.7)
        point = "".join(
            drawn(polygon([(0, 0), (side * girth * radius, -reach * radius * 0.3), (0, -reach * radius)]), fill, 0.7)
            for side, fill in ((-1, pale), (1, colour))
        )
        body += "".join(place(point, turn=offset + 360 * i / count) for i in range(count))
    petals = "".join(
        drawn(oval(*polar(0, 0, radius * 0.075, angle), radius * 0.032), VERMILION, 0.4) for angle in range(0, 360, 45)
    )
    return body + drawn(oval(0, 0, radius * 0.14), CREAM) + petals + drawn(oval(0, 0, radius * 0.04), GOLD, 0.5)


def compass_rose():
    """The star in its graduated ring, 100 in radius, with a lily for north."""
    graduation = "".join(
        line(
            polygon([polar(0, 0, 86, angle * 5.625), polar(0, 0, 86, angle * 5.625 + 5.625)], False),
            VERMILION,
            5,
            stroke_linecap="butt",
        )
        for angle in range(0, 64, 2)
    )
    studs = "".join(flat(oval(*polar(0, 0, 77.5, angle * 11.25), 1.5), GOLD) for angle in range(32))
    lily = (
        mirrored(drawn("M1 0C3-14 16-17 15-7q-1 4-5 3q2-6-3-3L4 0l3 7-6-3Z", VERMILION, 0.7))
        + drawn("M0-25Q9-13 2 0L0 9-2 0Q-9-13 0-25Z", GOLD, 0.7)
        + drawn(box(-6, -1.5, 12, 3, 1), TEAL, 0.6)
    )
    return (
        flat(oval(2, 3, 93), SEPIA, opacity=0.18)
        + drawn(oval(0, 0, 92), GOLD, 1.1)
        + drawn(oval(0, 0, 88.5), CREAM, 0.6)
        + graduation
        + drawn(oval(0, 0, 83), TEAL)
        + studs
        + drawn(oval(0, 0, 72), "#F7ECCF")
        + line(oval(0, 0, 66) + oval(0, 0, 48), SEPIA, 0.5)
        + compass_star()
        + place(lily, 0, -108)
    )


def _splash(x, width):
    return line(f"M{x - width} 1" + f"q{width / 4} -4 {width / 2} 0" * 4, "#F4FBF2", 1.8) + line(
        f"M{x - width * 0.6} 5h{width * 1.2}", TEAL, 0.7, opacity=0.5
    )


def sea_serpent():
    body = ""
    for coil in ("M-42 0C-30-14-52-26-42-37", "M-18 0C-18-27 10-27 10 0", "M30 0C30-19 52-19 52 0"):
        body += (
            place(line(coil, VERMILION, 13, stroke_dasharray="2.500 3", stroke_linecap="butt"), 0.8, -2.4)
            + line(coil, SEPIA, 10.6, stroke_linecap="butt")
            + line(coil, VERDIGRIS, 9, stroke_linecap="butt")
            + line(coil, "#C9DC96", 3, stroke_dasharray="0.100 4.500")
        )
    tail = drawn("M64 0q7-6 7-15q-7-4-6-13q6 2 9 8q4-5 11-5q-1 9-9 11q1 9-5 14Z", linear(VERMILION, VERDIGRIS))
    head = (
        drawn("M-44-43l3-10 3 7 7-5-2 8 7 1-8 6Z", VERMILION)
        + line("M-56-35l-11 2-3-2m3 2-2 3", MADDER, 1)
        + drawn("M-37-38q-2-9-12-7l-5 3-10 0q-2 4 3 5l9 1-8 4q3 3 9 1q12 1 14-7Z", linear(light(VERDIGRIS), VERDIGRIS))
        + drawn(oval(-48, -40.5, 1.8), GOLD, 0.6)
        + flat(oval(-48.4, -40.5, 0.7), SEPIA)
    )
    return body + tail + head + "".join(_splash(x, 9) for x in (-42, -18, 10, 30, 52, 68))


def whale():
    body = "M-34 0C-40-26-6-28 10-14Q24-3 29-17Q20-20 19-29q8 1 12 7q5-6 13-4q-2 8-9 10Q36-4 26 0Z"
    spout = "M-20-23q0-14-9-13m9 13q0-17 1-17m-1 17q2-14 10-12"
    return (
        line(spout, "#F4FBF2", 2)
        + drawn(body, linear("#8FA4B8", "#48627E"))
        + drawn("M-34-7q10 4 20-1q-1 6-5 8h-15Z", "#EDE4CC", 0.6)
        + drawn(oval(-16, -13, 1.7), CREAM, 0.6)
        + flat(oval(-16.4, -13, 0.8), SEPIA)
        + drawn("M-6-8q8 0 11 7q-9 0-11-7Z", dark("#8FA4B8"), 0.6)
        + _splash(-18, 20)
        + _splash(18, 16)
    )


def league_scale():
    """A chequered bar on a ribbon, under a pair of dividers."""
    tail = drawn("M60-4h26l-7 9 7 9H60Z", VERMILION) + drawn("M72 9l-12 5V9Z", dark(VERMILION))
    chequer = "".join(flat(box(-60 + 12 * i, -4 + 4 * (i % 2), 12, 4), TEAL) for i in range(10))
    dividers = (
        mirrored(drawn("M-1-52L36-6 4-53Z", BRASS))
        + line("M-15-33q15 9 30 0", SEPIA, 1.2)
        + drawn(oval(0, -53, 4.5), GOLD)
        + flat(oval(0, -53, 1.3), SEPIA)
    )
    return (
        mirrored(tail)
        + drawn(box(-72, -9, 144, 18), "#F7ECCF")
        + chequer
        + line(box(-60, -4, 120, 8), SEPIA, 0.6)
        + dividers
    )
