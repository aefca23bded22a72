"""The foreground of the cover: a sunlit quay with cloth, jars and the people who trade them."""

from kit.palette import CREAM, DYES, GOLD, TEAL, TERRACOTTA, WOOD, dark, light, mix
from kit.svg import blurred, box, clipped, flat, group, line, linear, oval, place, polygon, shaded, star

from .buildings import rounded
from .nature import SEPIA, drawn, foliage

EDGE = 792
PEN = 1.3


def _paving(random):
    body = flat(box(0, EDGE, 1320, 220), "#CDB48C")
    levels = (EDGE, 806, 826, 852, 885, 926, 976, 1036)
    for row, (far, near) in enumerate(zip(levels, levels[1:])):
        for column in range(-10, 10):
            left, right = ((column + row % 2 / 2 + side) * 82 for side in (0, 1))
            slab = polygon(
                (660 + x * (y - 540) / 252, y)
                for x, y in (
                    (left + 1, far + 0.6),
                    (right - 1, far + 0.6),
                    (right - 1, near - 0.6),
                    (left + 1, near - 0.6),
                )
            )
            colour = mix("#F8EBCB", random.choice(("#E6CB9E", "#EBCDAE", "#DDD0B0")), random.random() * 0.7)
            body += flat(slab, linear(light(colour, 0.3), colour))
    return body + line(f"M0 {EDGE}H1320", SEPIA, PEN)


def _carpet():
    """Spread under the bolts of cloth, and seen in perspective."""
    field = box(-150, -75, 300, 150)
    medallions = "".join(
        flat(star(x, 0, 40, 26, 8), "#E8BC52") + flat(star(x, 0, 26, 14, 4), TEAL) for x in (-84, 0, 84)
    )
    borders = line(box(-137, -62, 274, 124), TEAL, 15) + line(
        box(-137, -62, 274, 124), CREAM, 6, stroke_dasharray="0.1 14"
    )
    fringe = line("M-155-75V75M155-75V75", "#C9A468", 11, stroke_dasharray="3 4", stroke_linecap="butt")
    return group(
        fringe,
        drawn(field, "#B04A34", 2),
        borders,
        medallions,
        transform="translate(222 872) skewX(-38) scale(0.72 0.4)",
    )


def _cast_shadow(width):
    return blurred(flat(oval(width * 0.4, 1, width, 7), "#5A3C5A", opacity=0.38), 2.5)


def _amphora(colour):
    body = "M-8-78h16l-2 5v9Q24-58 22-40Q19-16 6-5l3 5H-9l3-5Q-19-16-22-40Q-24-58-6-64v-9Z"
    handles = "M-6-72q-14-2-11 14M6-72q14-2 11 14"
    bands = (
        line("M-24-47q24 7 48 0", "#3A2A28", 8)
        + line("M-24-47q24 7 48 0", "#F2D29A", 3, stroke_dasharray="0.100 6")
        + line("M-22-35q22 7 44 0", "#3A2A28", 1.4)
    )
    return (
        _cast_shadow(24)
        + line(handles, SEPIA, 5.5)
        + line(handles, colour, 3)
        + flat(body, rounded(colour))
        + clipped(body, bands)
        + line(body, SEPIA, PEN)
    )


def _bolt(colour):
    """A roll of cloth seen from one end."""
    roll = "M0-13L62-21a11 13 0 0 1 2 25L1 13Z"
    return (
        drawn(roll, linear(light(colour, 0.35), colour, dark(colour, 0.35)), PEN)
        + line("M44-18q12 10 2 24M50-19q12 10 2 24", GOLD, 1.4)
        + drawn(oval(0, 0, 12, 13), light(colour, 0.15), PEN)
        + line("M0 0q3-2 3 1t-5 3t-3-7t10-3t1 13", dark(colour, 0.55), 1.1)
    )


def _barrel():
    body = "M-20-54Q-29-27-20-2Q0 5 20-2Q29-27 20-54Z"
    return (
        _cast_shadow(30)
        + drawn(body, rounded(WOOD), PEN)
        + line("M-10-52q-5 26 0 52M1-52v53M11-52q5 26 0 52", SEPIA, 0.7)
        + line("M-23-42q23 8 46 0M-23-14q23 8 46 0", "#4A4650", 3.5)
        + drawn(oval(0, -54, 20, 5), light(WOOD), PEN)
    )


def _bale(colour):
    return _cast_shadow(40) + shaded(
        "M-32-40Q0-47 32-40Q39-20 33-1Q0 4-33-1Q-39-20-32-40Z",
        colour,
        line("M-14-46q-5 24 0 50M15-46q5 24 0 50M-38-22q38 5 76 0", "#7A5230", 2.2),
        width=PEN,
    )


def _hanging_cloth(colour, length):
    cloth = f"M-19-2H19Q21 {length / 2} 29 {length}q-8 6-14 1t-13 3t-14 0Q-20 {length / 2} -19-2Z"
    folds = f"M-7 4Q-7 {length / 2} 1 {length + 4}M9 10Q9 {length / 2} 17 {length}"
    border = f"M-20 {length - 11}q14 5 25 0t26-3"
    return (
        flat(cloth, linear(light(colour, 0.3), colour, dark(colour, 0.15), end=(1, 0.3)))
        + clipped(
            cloth,
            line(border, CREAM, 4),
            place(line(border, CREAM, 2, stroke_dasharray="0.100 5"), 0, -8),
            blurred(line(folds, dark(colour, 0.6), 4, opacity=0.5), 1.5),
            place(line(folds, light(colour, 0.6), 2, opacity=0.5), -5),
        )
        + line(cloth, SEPIA, PEN)
    )


def _drying_rack():
    frame = "M0 0V-168M218 0V-168M-10-156H228"
    cloths = "".join(
        place(_hanging_cloth(DYES[dye], length), 28 + 41 * i, -158)
        for i, (dye, length) in reversed(
            list(enumerate((("iron", 104), ("walnut", 120), ("weld", 108), ("madder", 126), ("woad", 112))))
        )
    )
    return place(_cast_shadow(130), 90, 6) + line(frame, SEPIA, 8) + line(frame, WOOD, 5.4) + cloths


def _merchant():
    """Seen from behind, hailing the ship."""
    gown = "M-9-104Q-22-100-22-80Q-24-40-30-6Q-2 4 27-6Q20-45 19-78Q20-100 8-104Z"
    folds = (
        line("M-10-60q-3 30-7 55M2-58v57M11-60q2 30 6 56", dark(DYES["madder"], 0.5), 1.2)
        + line("M-31-9Q-2 1 28-9", GOLD, 4)
        + line("M-24-64q22 6 44 0", GOLD, 4)
    )
    return (
        _cast_shadow(42)
        + drawn(oval(-9, 0, 7, 3.5) + oval(12, 0, 9, 3.5), "#4A3028")
        + drawn(oval(43, -120, 4, 5.5), "#E0A674", 1)
        + shaded("M8-101Q24-100 37-118l9 5Q40-86 16-78Z", "#B02E22", width=PEN, depth=3)
        + shaded(gown, "#B02E22", folds, width=PEN)
        + shaded("M-18-98Q-34-82-32-68L-20-60l2-8-4-4 7-14Z", "#B02E22", width=PEN, depth=2)
        + drawn("M-8-122h17q1 5 4 9l-3 1q0 7-6 8H-6Z", "#E0A674", 1)
        + drawn("M-10-122H2q0 8 4 11l5 1q0 9-9 7q-9 1-14-3Z", "#5A3A28", 1)
        + flat(oval(7, -116.5, 0.9), SEPIA)
        + shaded("M-10-106Q0-102 9-106Q19-102 20-93Q0-80-22-93Q-20-102-10-106Z", "#EFE0C0", width=PEN, depth=2)
        + drawn("M-4-128Q-16-148-32-138Q-20-138-10-124Z", CREAM, 1)
        + shaded("M-11-119Q-24-126-8-133Q16-138 17-126L10-120Z", TEAL, width=PEN, depth=2)
    )


def _weaver():
    """Seen from behind, with a basket of yarn on her hip."""
    skirt = "M-9-68Q-22-40-25-3Q0 4 24-3Q20-40 10-68Z"
    yarn = "".join(drawn(oval(x, y, 7), DYES[dye], 1) for x, y, dye in ((-33, -72, "madder"), (-20, -73, "weld")))
    return (
        _cast_shadow(34)
        + yarn
        + shaded(
            "M-43-70h32l-3 19h-24Z",
            "#D2A45C",
            line("M-43-64h32M-43-58h32", SEPIA, 0.8, stroke_dasharray="4 2"),
            width=PEN,
            depth=2,
        )
        + shaded(
            skirt,
            "#4A7CB8",
            line("M-6-60q-5 30-7 58M4-60q2 30 3 60", dark("#4A7CB8", 0.5), 1) + line("M-25-9Q0-2 25-9", CREAM, 2.5),
            width=PEN,
        )
        + shaded("M10-93Q21-84 20-60l-6 1-5-20ZM-9-93Q-24-86-31-66l6 3 16-16Z", CREAM, width=1, depth=2)
        + drawn(oval(17, -56, 3, 4) + oval(-29, -62, 3.5), "#E0A674", 0.8)
        + shaded("M-12-92Q0-99 12-92L9-66H-9Z", "#7A4A30", width=PEN, depth=3)
        + drawn(oval(3, -104, 7.5, 9), "#E0A674", 1)
        + shaded("M8-112Q-4-120-10-108Q-11-98-14-84Q-4-78 3-86Q2-100 8-112Z", DYES["weld"], width=1, depth=2)
    )


def _bollard():
    coil = "M-14-14q14 8 28 0M-14-19q14 8 28 0M14-16Q40 8 10 12T-30 8"
    return (
        _cast_shadow(22)
        + drawn("M-13 0l2-30q-8-12 11-13t11 13l2 30q-13 6-26 0Z", rounded("#B9AC9C"), PEN)
        + line(coil, SEPIA, 5)
        + line(coil, "#DDB878", 3)
    )


def _lemon_tree(random):
    fruit = "".join(
        drawn(oval(random.uniform(-28, 28), random.uniform(-118, -74), 3.4), DYES["weld"], 0.6) for _ in range(12)
    )
    return (
        _cast_shadow(36)
        + line("M0-36q4-18 0-40", SEPIA, 5)
        + drawn("M-24-38h48l-7 38h-34Z", rounded(TERRACOTTA), PEN)
        + drawn(box(-27, -43, 54, 8, 2), rounded(TERRACOTTA), PEN)
        + place(foliage(random, 40, 34, "#4E8046", 6, PEN), 0, -96)
        + fruit
    )


def quay(random):
    bolts = "".join(
        place(_bolt(DYES[dye]), x, y)
        for x, y, dye in (
            (50, 0, "walnut"),
            (25, 0, "madder"),
            (0, 0, "woad"),
            (38, -22, "woad"),
            (13, -22, "weld"),
            (25, -44, "madder"),
        )
    )
    return (
        _paving(random)
        + _carpet()
        + place(_drying_rack(), 70, 818, 0.86)
        + place(_lemon_tree(random), 22, 868, 1.1)
        + place(_amphora(TERRACOTTA), 92, 846)
        + place(_amphora("#DDA868"), 126, 856, 0.8)
        + place(_cast_shadow(70), 226, 856)
        + place(bolts, 196, 842)
        + place(_weaver(), 346, 826)
        + place(_merchant(), 404, 842, 1.05)
        + place(_bollard(), 930, 816, 0.85)
        + place(_barrel(), 1215, 828)
        + place(_bale("#EBDDBA"), 1150, 842)
        + place(_bale("#8FB2D2"), 1156, 802, 0.85)
        + place(_barrel(), 1270, 850, 1.15)
        + place(_amphora(TERRACOTTA), 1092, 856, 0.85)
    )
