"""Trees, mountains, clouds and beasts. Each stands on its origin; `random` makes every one a little different."""

import math

from kit.palette import INK, MADDER, dark, light, mix
from kit.svg import box, clipped, curve, flat, group, line, linear, oval, place, polar, polygon, tag

SEPIA = "#4B3429"


def drawn(path, fill, width=0.8):
    """A wash inside a fine sepia line."""
    return tag("path", d=path, fill=fill, stroke=SEPIA, stroke_width=width)


def mountain(random, width, height, colour="#C9A574", snow=False, pen=0.9):
    """A craggy peak with its right flank hatched and in shadow."""

    def slope(foot, roughness):
        return [
            (
                peak + (foot - peak) * share**1.15 + random.uniform(-1, 1) * width * roughness,
                -height * (1 - share) + random.uniform(-1, 1) * height * 0.04,
            )
            for share in (0.2, 0.4, 0.6, 0.8)
        ] + [(foot, 0)]

    peak = random.uniform(-0.1, 0.1) * width
    left, right, spur = slope(-width / 2, 0.035), slope(width / 2, 0.035), slope(width * 0.04, 0.07)
    summit = [(peak, -height)]
    ridge = left[::-1] + summit + right
    body = polygon(ridge + [(0, height * 0.12)])
    cap = polygon(
        [(-width, -height * 2), (width, -height * 2)]
        + [(width * (0.3 - i * 0.06), -height * (0.55 + i % 2 * 0.13)) for i in range(11)]
    )
    hatching = "".join(
        f"M{x + width * 0.03 * i:.1f} {y + height * 0.04:.1f}l{width * 0.07:.1f} {height * 0.17:.1f}"
        for x, y in spur[:4]
        for i in (1, 3, 5)
    )
    shade = dark(colour, 0.6)
    return (
        flat(body, linear((0, light(colour, 0.45)), (0.75, colour), (1, colour, 0)))
        + clipped(
            body,
            flat(cap, "#FFFCF2") if snow else "",
            flat(polygon(summit + right + spur[::-1]), linear((0, shade, 0.55), (0.7, shade, 0.45), (1, shade, 0.05))),
            line(hatching, SEPIA, pen * 0.5, opacity=0.6),
        )
        + line(polygon(summit + spur[:3], False), SEPIA, pen * 0.6)
        + line(polygon(ridge, False), SEPIA, pen)
    )


def hill(random, colour):
    width, height = random.uniform(11, 17), random.uniform(7, 11)
    crest = f"M{-width} 0C{-width / 2} -2 {-width / 2} {-height} 0 {-height}S{width / 2} -2 {width} 0"
    hatching = "".join(f"M{i * 2.4:.1f} {-height + 1.5 + i * i * 0.4:.1f}q1 2 .2 4" for i in range(1, 4))
    return (
        flat(crest, linear((0, light(colour, 0.2)), (1, colour, 0.3)))
        + clipped(crest, flat(oval(width * 0.6, -2, width * 0.55, height), dark(colour), opacity=0.45))
        + line(hatching, SEPIA, 0.45, opacity=0.7)
        + line(crest, SEPIA, 0.7, opacity=0.85)
    )


def dune(random):
    width, height = random.uniform(18, 32), random.uniform(6, 10)
    lee = f"M0 {-height}Q{width * 0.4} {-height * 0.6} {width} 0Q{width * 0.3} 3 -5 3Q7 {-height * 0.3} 0 {-height}"
    crest = f"M{-width} 0Q{-width * 0.4} {-height * 0.2} 0 {-height}Q{width * 0.4} {-height * 0.6} {width} 0"
    return (
        flat(crest, linear((0, "#FBEFC8"), (1, "#FBEFC8", 0)))
        + flat(lee, linear((0, "#C08A48", 0.8), (1, "#C08A48", 0.1)))
        + line(crest, "#8A5E34", 0.6, opacity=0.8)
    )


def foliage(random, rx, ry, colour, leaf=4, pen=0.7):
    """A scalloped mass of leaves about the origin, lit from the upper left."""
    count = max(7, int((rx + ry) * 1.9 / leaf))
    rim = [polar(0, 0, random.uniform(0.88, 1.08), 360 * i / count) for i in range(count)]
    rim = [f"{x * rx:.1f} {y * ry:.1f}" for x, y in rim]
    crown = f"M{rim[-1]}" + "".join(f"A{leaf * 0.7} {leaf * 0.7} 0 0 1 {point}" for point in rim)
    dabs = ""
    for _ in range(int(rx * ry * 3.5 / leaf**2)):
        x, y = random.uniform(-1.1, 0.9), random.uniform(-1.1, 0.7)
        sun = -(x * 0.5 + y) + random.uniform(-0.3, 0.3)
        dabs += flat(
            oval(x * rx, y * ry, leaf * 0.75, leaf * 0.5), mix(colour, "#E4E58E", min(max(sun * 0.45, 0), 0.6))
        )
    return flat(crown, dark(colour, 0.25)) + clipped(crown, dabs) + line(crown, SEPIA, pen)


def tree(random, colour="#6F9447"):
    return (
        flat(oval(3, 0, 6, 1.6), SEPIA, opacity=0.2)
        + line("M0 0v-6", SEPIA, 1.3)
        + place(foliage(random, 4.8, 4.6, colour, 2.6, 0.6), 0, -8.5)
    )


def fir(colour="#4C7A55"):
    return (
        flat(oval(3, 0, 5, 1.4), SEPIA, opacity=0.2)
        + line("M0 0v-4", SEPIA, 1.2)
        + drawn("M0-18L3-12H2L4.500-7H3L5.500-2.500H-5.500L-3-7H-4.500L-2-12H-3Z", colour, 0.6)
        + flat("M0-17L-2.400-12.300H-1.300L-3.700-7.400H-2.200L-4.600-3H-.5Z", light(colour, 0.3))
    )


def cypress(height, colour="#3F6B48", pen=0.7):
    half = height * 0.17
    body = f"M0 0C{-half * 1.3} -1 {-half} {-height * 0.55} 0 {-height}C{half} {-height * 0.55} {half * 1.3} -1 0 0Z"
    flicks = "".join(
        f"M{half * (i * 7 % 5 - 2.5) * 0.17:.1f} {-height * (0.1 + i * 0.07):.1f}l-.4 {-height * 0.07:.1f}"
        for i in range(9)
    )
    return drawn(body, linear(mix(colour, "#C5D078", 0.45), colour, dark(colour, 0.4), end=(1, 0)), pen) + line(
        flicks, dark(colour, 0.45), pen * 0.8
    )


def stone_pine(random):
    """An umbrella pine, 100 high."""
    trunk = "M-4 0Q3-30-2-52L-24-76l3-2L1-58 3-80h3L6-56 28-76l2 3L6-48Q9-25 4 0Z"
    crowns = ((-26, -80, 22, 8), (28, -79, 22, 8), (0, -88, 32, 11))
    return drawn(trunk, linear("#A87048", "#5E3C28", end=(1, 0))) + "".join(
        place(foliage(random, rx, ry, "#4A7444", 3.4), x, y) for x, y, rx, ry in crowns
    )


def palm(random, pen=0.8):
    """A date palm, 100 high."""
    lean = random.uniform(-14, 14)
    stem = f"M0 0Q{-lean * 0.4} -45 {lean} -82"
    fronds = ""
    for angle, colour in (
        (150, "#3F6E44"),
        (30, "#35603E"),
        (-60, "#4E8046"),
        (-115, "#6C9C4C"),
        (182, "#5A8C48"),
        (-2, "#447444"),
        (-30, "#5A8C48"),
        (-150, "#86AE54"),
    ):
        tip, bend = polar(0, 9, random.uniform(36, 44), angle), polar(0, -12, 22, angle)
        spine = [tuple(2 * t * (1 - t) * b + t * t * e for b, e in zip(bend, tip)) for t in (i / 12 for i in range(13))]
        teeth = [(x, y + (2 + 8 * (i % 2)) * (1 - abs(i - 6) / 7)) for i, (x, y) in enumerate(spine)]
        fronds += drawn(polygon([(x, y - 1.5) for x, y in spine] + teeth[::-1]), colour, pen)
    return (
        line(stem, SEPIA, 5 + 2 * pen)
        + line(stem, "#B5854F", 5)
        + line(stem, "#7A5230", 5, stroke_dasharray="1.4 4", stroke_linecap="butt")
        + place(fronds, lean, -82)
    )


def cloud(random, width, lit="#FFF6DE", shade="#D9B6AE"):
    """A bank of cumulus: ranks of billows, each bright at its crown, on a streaked base."""
    body = ""
    for lean, reach, height in (
        (0.03, 0.27, 0.25),
        (-0.17, 0.25, 0.15),
        (0.2, 0.27, 0.12),
        (-0.02, 0.22, 0.08),
        (-0.33, 0.18, 0.04),
    ):
        billows = [
            oval(lean * width, 0, reach * width * 0.6, height * width * 0.8),
            oval(lean * width, 0, reach * width * 0.85, height * width * 0.4),
        ]
        for step in range(-9, 10):
            heap = math.cos(step / 6) ** 1.5
            radius = width * (0.012 + (0.02 + height * 0.16) * heap * random.uniform(0.5, 1.1))
            billows.append(
                oval(
                    (lean + reach * step / 9) * width,
                    -height * width * heap * random.uniform(0.75, 1),
                    radius * 1.25,
                    radius,
                )
            )
        tones = linear((0, lit), (0.3, lit), (0.72, mix(lit, shade, 0.7)), (1, shade), start=(0.42, 0), end=(0.55, 0.7))
        body += clipped(
            "".join(billows),
            flat(
                box(
                    (lean - reach - 0.05) * width,
                    -(height + 0.07) * width,
                    (2 * reach + 0.1) * width,
                    (height + 0.12) * width,
                ),
                tones,
            ),
        )
    streaks = "".join(
        flat(oval(width * x, width * y, width * length, width * 0.009), mix(shade, lit, share))
        for x, y, length, share in ((0, 0, 0.6, 0), (0.22, 0.018, 0.3, 0.2), (-0.3, 0.008, 0.26, 0.7))
    )
    return clipped(box(-width, -width, 2 * width, width), body) + streaks


def gull(lift=0):
    wings = f"M-20 {-3 - lift}Q-9 {-12 - lift} 0-1Q8 {-13 - lift} 21 {-6 - lift}Q9 {-6 - lift / 2} 3 2L7 5-1 4-5 2Q-10 {-5 - lift / 2} -20 {-3 - lift}Z"
    return drawn(wings, linear("#6D7480", "#FFFDF4", "#FFFDF4", "#E6E2DC", "#6D7480", end=(1, 0)), 0.7)


def camel(load):
    """A laden camel walking left, 30 high."""
    legs = "M-6-12l-3 6v6M-4-12l1 6 1 6M7-12l-1 6-2 6M9-13l2 7v6"
    body = "M-21-25q2-4 6-3l2 2q0 8 4 6q3-1 5-5q4-4 8 1q7 2 7 9q-2 5-9 4q-8 2-12-3q-7-1-7-10Z"
    return (
        flat(oval(2, 0, 15, 1.6), SEPIA, opacity=0.2)
        + line(legs, SEPIA, 2.4)
        + line(legs, "#C99658", 1.2)
        + drawn(body, linear("#DDB070", "#B98348"))
        + drawn("M-5-24q5-6 10 0l1 10h-12Z", load, 0.7)
        + line("M-5.500-17h11", "#F5DC66", 1.2)
        + flat(oval(-17, -26, 0.6), INK)
    )


def elephant():
    """A war elephant with a castle on its back, walking left, 50 high."""
    hide = linear("#B9B2AC", "#857E82")
    return group(
        flat(oval(2, 0, 22, 2), SEPIA, opacity=0.2),
        drawn("M-7-14l2 14h6v-14M5-14l-1 14h6l2-14", "#7C757A"),
        drawn("M-12-29Q6-36 17-27q5 7 1 16l1 11h-6l-2-11q-9 2-16 0l-3 11h-6l2-14Z", hide),
        line("M19-23q4 4 3 12", SEPIA, 0.9),
        drawn("M-9-30q-11-5-15 4q-2 8-2 15q-1 4-5 2l-1 3q8 4 10-4l2-8q8 1 11-4Z", hide),
        drawn("M-14-29q9-3 9 6q-1 8-6 7q-4-4-3-13Z", "#A39A9A"),
        drawn("M-20-19q-4 5-10 2q5 6 11 1Z", "#FFFBEA", 0.6),
        drawn("M-3-32h15l1 17h-16Z", MADDER),
        line("M-2.500-18h15", "#F5DC66", 1.6),
        drawn("M-3-32v-13h3v3h3v-3h3v3h3v-3h3v13Z", "#EBD6A4"),
        flat("M3-33v-5q1.500-3 3 0v5Z", SEPIA),
        flat(oval(-20, -25, 0.8), INK),
    )


def flamingo():
    neck = "M-5-19q-6-2-3-8q3-6-1-7q-2 0-3 2"
    return (
        line("M0 0v-16M2-16l4 6-6 1", "#B4485A", 0.8)
        + line(neck, SEPIA, 2.8)
        + drawn("M-7-19q3-7 10-4q5 2 7 8q-12 2-17-4Z", linear("#FFC6BC", "#F0807E"), 0.6)
        + line(neck, "#FBA9A2", 1.7)
        + line("M-12-32l-.8 2.600", INK, 1.3)
        + line("M-1-20q4 3 9 4", "#D4505A", 1)
    )


def ridge(points, base, fill):
    """A distant range: a smooth skyline filled down to the level `base`."""
    return flat(curve(points) + f"V{base}H{points[0][0]}Z", fill)
