"""Houses, towers, domes and temples. Each stands centred on its origin with the sun at its left."""

from kit.palette import GOLD, MADDER, dark, light, mix
from kit.svg import blurred, box, clipped, flat, line, linear, oval, place, polygon, radial

from .nature import SEPIA, drawn

SANDSTONE = "#EBD3A2"
MARBLE = "#FAF0D8"
TILE = "#C9603A"
OPENING = "#4A3540"
PLASTERS = ("#FBEED2", "#F6DFAE", "#F2C78E", "#FBF2DE", "#EDB596", "#F7E6C4", "#E9C078")


def shade(colour):
    return mix(dark(colour, 0.22), "#7A6A9A", 0.22)


def rounded(colour):
    """The paint of anything cylindrical."""
    return linear((0, colour), (0.25, light(colour, 0.5)), (0.55, colour), (1, shade(shade(colour))), end=(1, 0))


def arch(x, y, width, height):
    return f"M{x - width / 2:.1f} {y:.1f}v{width / 2 - height:.1f}a{width / 2} {width / 2} 0 0 1 {width} 0V{y:.1f}Z"


def spread(span, count):
    """`count` places evenly filling a span centred on zero."""
    return [span * ((i + 0.5) / count - 0.5) for i in range(count)]


def arcade(span, y, count, height, fill=OPENING):
    return flat("".join(arch(x, y, span / count * 0.6, height) for x in spread(span, count)), fill)


def masonry(width, height, course=5):
    """Hints of stone courses, to be clipped to a wall."""
    joints = "".join(
        f"M{x + row % 2 * course:.1f} {-row * course}h{course * 1.8}m{-course * 0.6} 0v{-course}"
        for row in range(int(height / course) + 1)
        for column, x in enumerate(spread(width, max(1, int(width / course / 2))))
        if (row * 7 + column * column * 3 + row * column) % 5 < 2
    )
    return line(joints, SEPIA, 0.45, opacity=0.4)


def flag(colour=MADDER):
    return line("M0 0v-15", SEPIA, 0.9) + drawn("M0-15q4-2 7 0t8 0l-4 3 3 2q-4 2-7 0t-7 0Z", colour, 0.5)


def house(random, width, height):
    """A plastered house under a hipped, gabled or flat roof."""
    colour, tile = random.choice(PLASTERS), mix(TILE, random.choice(("#E08A50", "#A84A34")), random.random() * 0.7)
    left, right, corner = -width / 2, width / 2, width * 0.2
    body = (
        drawn(box(left, -height, width, height), linear(colour, mix(colour, "#B8805A", 0.35)))
        + flat(box(corner, -height, right - corner, height), shade(colour))
        + flat(box(left, -height, width, 3), "#5A3C50", opacity=0.28)
    )
    shutter = random.choice(("#3E7C84", "#5E8450", "#8E5A2E"))
    for y in range(int(-height + 13), -4, 13):
        for x in spread(width * 0.66, max(1, int(width / 15))):
            x -= width * 0.15
            if random.random() < 0.45:
                body += flat(box(x - 3.8, y - 6, 7.6, 6), shutter)
            body += flat(arch(x, y, 3.6, 7), OPENING) + line(f"M{x - 2.6:.1f} {y + 0.6}h5.200", SEPIA, 0.5)
        body += flat(arch(width * 0.35, y, 2.4, 6), OPENING)
    body += line(box(left, -height, width, height), SEPIA, 0.8)
    return body + place(_roof(random, width, colour, tile), 0, -height)


def _roof(random, width, plaster, tile):
    left, right, corner, rise = -width / 2 - 2, width / 2 + 2, width * 0.2, width * 0.24
    style = random.random()
    if style < 0.14:
        return place(dome(width * 0.27, random.choice(("#5FA3A8", MARBLE))), -width * 0.1, -2) + drawn(
            box(left + 1, -2.5, width + 2, 3), light(plaster)
        )
    if style < 0.42:
        apex = (left + corner) / 2
        return (
            drawn(polygon([(left + 2, 0.5), (apex, -rise), (corner, 0.5)]), plaster)
            + flat(oval(apex, -rise * 0.35, 1.4), OPENING)
            + drawn(
                polygon([(apex, -rise - 1), (apex + width * 0.33, -rise - 1), (right, 1), (corner, 1)]),
                dark(tile, 0.12),
            )
            + line(f"M{left} 1L{apex} {-rise - 0.5}", tile, 1.8)
        )
    roof = polygon([(left, 0), (left + rise, -rise), (right - rise, -rise), (right, 0)])
    rows = "".join(f"M{x:.1f} 0L{x * 0.6:.1f} {-rise:.1f}" for x in spread(width, int(width / 3.2)))
    return (
        flat(roof, linear(light(tile, 0.25), tile))
        + line(rows, dark(tile), 0.55)
        + flat(polygon([(corner, 0), (right - rise, -rise), (right, 0)]), dark(tile, 0.5), opacity=0.55)
        + line(roof, SEPIA, 0.8)
    )


def dome(radius, colour, rise=0.95):
    top = -radius * rise
    cap = f"M{-radius} 0A{radius} {-top} 0 0 1 {radius} 0Z"
    ribs = "".join(f"M{x:.1f} 0Q{x * 0.9:.1f} {top * 0.8:.1f} 0 {top:.1f}" for x in spread(radius * 2, 6))
    return (
        line(f"M0 {top}v-5", SEPIA, 0.9)
        + drawn(oval(0, top - 2, 1.4), GOLD, 0.5)
        + drawn(cap, radial(light(colour, 0.65), colour, dark(colour, 0.35), centre=(0.3, 0.3), radius=0.8))
        + line(ribs, dark(colour, 0.5), 0.45, opacity=0.6)
    )


def rotunda(radius, height, colour, cap, rise=0.95):
    """A windowed drum under a dome."""
    return (
        drawn(box(-radius, -height, 2 * radius, height), rounded(colour))
        + arcade(
            radius * 1.85,
            -height + min(height - 1.5, radius * 0.5),
            max(3, int(radius / 3.6)),
            min(height - 3, radius * 0.38),
        )
        + place(dome(radius, cap, rise), 0, -height)
        + drawn(box(-radius - 1, -height - 1, 2 * radius + 2, 2), light(colour), 0.6)
    )


def _battlements(width, height):
    count = max(2, round(width / 7))
    step = width / (2 * count - 1)
    return f"M{-width / 2} 0V{-height}" + f"h{step}v3h{step}v-3" * (count - 1) + f"h{step}V0Z"


def wall(width, height, colour=SANDSTONE):
    outline = _battlements(width, height)
    return drawn(outline, linear(colour, mix(colour, "#9A7050", 0.4))) + clipped(outline, masonry(width, height - 5))


def tower(width, height, colour=SANDSTONE):
    shaft = polygon([(-width * 0.54, 0), (-width * 0.46, 6 - height), (width * 0.46, 6 - height), (width * 0.54, 0)])
    return (
        drawn(shaft, rounded(colour))
        + clipped(shaft, masonry(width, height), flat(box(-width, 6 - height, width * 2, 5), OPENING, opacity=0.3))
        + flat(arch(-width * 0.08, -height * 0.5, width * 0.15, width * 0.4), OPENING)
        + place(drawn(_battlements(width * 1.16, 8), rounded(colour)), 0, 8 - height)
    )


def belfry(width, height, colour="#F4DDB0"):
    half = width / 2
    stages = "".join(
        arcade(width * 0.66, y, 2, width * 0.42) + drawn(box(-half - 1, y + 2, width + 2, 1.8), MARBLE, 0.5)
        for y in (-height + width * share for share in (0.65, 1.55, 2.45))
    )
    return (
        drawn(box(-half, -height, width, height), colour)
        + flat(box(half * 0.5, -height, half * 0.48, height), shade(colour))
        + stages
        + drawn(
            polygon([(-half - 2, -height), (0, -height - width * 1.15), (half + 2, -height)]),
            linear(light(TILE), TILE, dark(TILE), end=(1, 0)),
        )
    )


def temple(width, columns=6, colour=MARBLE):
    half, height = width / 2, width * 0.36
    shaft, eaves = width / columns * 0.48, -height - 5 - width * 0.08
    body = flat(box(-half + 4, -height - 5, width - 8, height), linear("#4E3A48", "#9A7E78"))
    for x in spread(width, columns):
        body += drawn(
            polygon(
                [
                    (x - shaft / 2, -5),
                    (x - shaft * 0.4, -height - 4),
                    (x + shaft * 0.4, -height - 4),
                    (x + shaft / 2, -5),
                ]
            ),
            rounded(colour),
            0.55,
        ) + drawn(box(x - shaft * 0.65, -height - 5, shaft * 1.3, 2), colour, 0.5)
    body += "".join(drawn(box(-half - grow, y, width + 2 * grow, 2.5), colour, 0.6) for grow, y in ((1, -5), (4, -2.5)))
    body += drawn(box(-half, eaves, width, width * 0.08), colour, 0.7)
    body += line(
        "".join(f"M{x:.1f} {eaves + 1:.1f}v{width * 0.035:.1f}" for x in spread(width, columns * 2)),
        "#3E6C94",
        width * 0.025,
        stroke_linecap="butt",
    )
    return (
        body
        + drawn(polygon([(-half - 3, eaves), (0, eaves - width * 0.17), (half + 3, eaves)]), colour)
        + flat(
            polygon([(-half * 0.72, eaves - 1.6), (0, eaves - width * 0.135), (half * 0.72, eaves - 1.6)]), "#B85A44"
        )
        + "".join(
            flat(arch(x, eaves - 1.6, width * 0.035, width * 0.1 - abs(x) * 0.26), colour)
            for x in spread(width * 0.5, 7)
        )
    )


def lighthouse():
    """The three-staged beacon, 110 high, with its fire lit."""
    shaft = "M-16-8L-12-60H12L16-8Z"
    windows = "".join(arch(x, y, 2.4, 5) for y in (-22, -34, -46) for x in (-7, 0))
    return (
        flat(oval(0, -96, 34), radial((0, "#FFF6C0", 0.95), (1, "#FFE070", 0)))
        + drawn(box(-8.5, -86, 17, 26), rounded(MARBLE))
        + line("M-3.500-85v24M3.500-85v24", SEPIA, 0.4)
        + flat(arch(0, -70, 3, 8), OPENING)
        + flat(box(-5, -99, 10, 12), "#FFB832")
        + blurred(flat(oval(0, -93, 4), "#FFFFFF"), 1)
        + line("M-5-87v-12M5-87v-12M0-87v-12", SEPIA, 0.9)
        + place(dome(6.5, "#E2B348"), 0, -99)
        + drawn(box(-10.5, -88, 21, 3), MARBLE)
        + flat(shaft, linear(MARBLE, SANDSTONE))
        + flat("M6-60H12L16-8H8Z", shade(SANDSTONE))
        + clipped(shaft, masonry(30, 60, 4))
        + line(shaft, SEPIA, 0.8)
        + flat(windows, OPENING)
        + place(wall(30, 7, MARBLE), 0, -58)
        + wall(48, 13)
        + flat(arch(-3, 0, 6, 8), OPENING)
    )


def pyramid(width):
    half, height = width / 2, width * 0.62
    faces = polygon([(-half, 0), (0, -height), (half, -2), (half * 0.3, 3)])
    courses = "".join(f"M{-half} {-y}L{half} {3 - y}" for y in range(2, int(height), 3))
    return (
        flat(faces, "#F6DC96")
        + flat(polygon([(0, -height), (half, -2), (half * 0.3, 3)]), "#B9854E")
        + clipped(faces, line(courses, SEPIA, 0.3, opacity=0.5))
        + line(faces + f"M0 {-height}L{half * 0.3} 3", SEPIA, 0.8)
    )


def walled_town(random, eastern):
    """A town as charts show it: a ring wall with a few roofs and a banner above."""
    centre = rotunda(11, 32, MARBLE, random.choice(("#4F9CA4", "#E2B348"))) if eastern else belfry(11, 42)
    return (
        flat(oval(6, 0, 40, 6), SEPIA, opacity=0.2)
        + place(centre, random.uniform(-5, 5), -4)
        + place(house(random, 19, 24), -14, -3)
        + place(house(random, 18, 21), 15, -3)
        + wall(54, 15)
        + flat(arch(0, 0, 8, 10), OPENING)
        + place(flag(random.choice((MADDER, "#3470C0"))), 27, -25)
        + place(tower(11, 24), -27, 1)
        + place(tower(11, 27), 27, 1)
    )
