"""The merchant carrack and the small lateen boats. They face left and float on their origin."""

import math

from kit.palette import BRASS, CREAM, DYES, GOLD, TEAL, dark, light
from kit.svg import box, clipped, curve, flat, line, linear, oval, place, polygon, radial, star

from .buildings import arcade, arch
from .nature import SEPIA, drawn

SAIL_RED = "#C23E2A"
_SHARES = [i / 16 for i in range(17)]


def _spar(path, thickness):
    return (
        line(path, SEPIA, thickness + 2)
        + line(path, "#9A6436", thickness)
        + place(line(path, "#D9A465", thickness * 0.3), -thickness * 0.2, -0.3)
    )


def _square_sail(width, height, stripes, emblem=""):
    """A sail bellying to the left from a yard centred on the origin."""

    def cloth(across, down):
        belly = math.sin(down * 2.5) * width * (0.15 + 0.07 * math.sin(across * math.pi))
        foot = down**2 * math.sin(across * math.pi) * height * 0.17
        return (across - 0.5) * width * (1 + 0.1 * down) - belly, down * height - foot - (across - 0.5) * width * 0.13

    def panel(start, end):
        sides = (
            [cloth(start + (end - start) * t, 0) for t in _SHARES],
            [cloth(end, t) for t in _SHARES],
            [cloth(end - (end - start) * t, 1) for t in _SHARES],
            [cloth(start, 1 - t) for t in _SHARES],
        )
        return polygon(point for side in sides for point in side)

    sail = panel(0, 1)
    panels = "".join(
        flat(panel(i / 9, (i + 1) / 9), stripes[i % len(stripes)], stroke=SEPIA, stroke_width=0.4, stroke_opacity=0.5)
        for i in range(9)
    )
    creases = "".join(
        curve([cloth(side, 1), cloth(abs(side - 0.12), 1 - rise * 0.7), cloth(abs(side - 0.26), 1 - rise)])
        for side in (0, 1)
        for rise in (0.1, 0.24)
    )
    modelling = radial(
        (0, "#FFF8D8", 0.4), (0.45, "#FFE9B8", 0), (1, "#53345A", 0.55), centre=(0.25, 0.35), radius=0.85
    )
    return (
        panels
        + place(emblem, *cloth(0.5, 0.5))
        + flat(sail, modelling)
        + line(creases, SEPIA, 0.7, opacity=0.45)
        + line(sail, SEPIA, 1.3)
        + _spar(polygon([cloth(-0.07, 0), cloth(1.07, 0)], False), 4)
    )


def _sun_emblem():
    return (
        drawn(oval(0, 0, 35, 38), TEAL, 1)
        + line(oval(0, 0, 31, 34), GOLD, 1.6)
        + place(flat(star(0, 0, 23, 9, 4), BRASS), turn=45)
        + flat(star(0, 0, 30, 8, 4), GOLD)
        + drawn(oval(0, 0, 5), SAIL_RED)
    )


def _pennant(length, colour):
    def edge(side):
        return [(-length * t, math.sin(t * 9) * length * 0.07 * t**0.5 + side * 5 * (1 - t)) for t in _SHARES]

    return drawn(
        polygon(edge(-1) + edge(1)[::-1]), linear(light(colour, 0.25), colour, dark(colour, 0.2), colour, end=(1, 0))
    )


def _mast(x, top, pennant, colour):
    return (
        _spar(f"M{x} -50V{top}", 5)
        + place(_pennant(pennant, colour), x - 2, top + 7)
        + drawn(oval(x, top - 2, 3), GOLD)
    )


def _shrouds(x, top, left, right, deck):
    ropes = "".join(f"M{x} {top}L{left + (right - left) * i / 4} {deck}" for i in range(5))
    rungs = "".join(
        f"M{x + (left - x) * t:.1f} {top + (deck - top) * t:.1f}h{(right - left) * t:.1f}"
        for t in (i / 24 for i in range(4, 24))
    )
    return line(ropes, SEPIA, 0.9) + line(rungs, SEPIA, 0.55)


def _crows_nest():
    return (
        drawn("M-15-14h30l-5 15h-20Z", linear("#C58A4A", "#6B4226", end=(1, 0)), 1)
        + line("M-13-8h26", SAIL_RED, 4)
        + line("M-15-14h30", GOLD, 1.6)
    )


def _sheer(level):
    return f"M-200 {level - 42}Q-20 {level + 40} 200 {level - 46}"


def _painted_strake():
    """A band of gilt studs between the wales."""
    return (
        line(_sheer(-23), "#8E2C1E", 11)
        + line(_sheer(-23), "#E8BC52", 4.5, stroke_dasharray="0.1 13")
        + line(_sheer(-23), CREAM, 1.2, stroke_dasharray="3 10.1", stroke_dashoffset=8)
    )


def _hull():
    hull = (
        "M-196-112Q-150-100-108-96L-102-78Q-98-66-84-65Q-20-58 44-66Q58-68 60-80L62-98Q100-102 128-110L131-130Q165-136 196-150"
        "L186-84Q182-30 152 8H-112Q-160-20-170-78Z"
    )
    planks = "".join(
        line(_sheer(level), "#3C2418", 0.7, opacity=0.6)
        + line(_sheer(level + 3), "#E3AE6A", 2.5, opacity=0.25, stroke_dasharray=f"{90 + level} 23 31 40")
        for level in range(-52, 40, 7)
    )
    castles = (
        flat(_sheer(-54) + "V-200H-200Z", TEAL)
        + flat(_sheer(-86) + "V-200H-200Z", SAIL_RED)
        + "".join(line(_sheer(level), SEPIA, 5) + line(_sheer(level), "#E8BC52", 3) for level in (-54, -86))
    )
    wales = "".join(
        line(_sheer(level + 2), "#2E1B16", 6, opacity=0.5)
        + line(_sheer(level), "#7A4826", 4.5)
        + line(_sheer(level - 1.5), "#D9A465", 1)
        for level in (-34, -13)
    )
    windows = "".join(
        drawn(arch(x, -68 - (x - 60) * 0.215, 8, 14), "#FFD878")
        + line(f"M{x} {-68 - (x - 60) * 0.215}v-13", SEPIA, 0.6)
        for x in range(82, 180, 17)
    )
    gallery = place(arcade(56, 0, 6, 10, "#4A2420"), 162, -123, turn=-16) + place(
        arcade(62, 0, 6, 11, "#142A34"), -138, -78, turn=14
    )
    modelling = flat(box(-200, -70, 400, 80), linear((0, "#2A1626", 0), (1, "#1C2030", 0.65))) + flat(
        box(60, -160, 140, 170), linear((0, "#2A1626", 0), (1, "#2A1626", 0.35), end=(1, 0))
    )
    shields = "".join(
        drawn(oval(x, -58 - abs(x + 20) ** 2 / 900, 7.5), colour, 1)
        + drawn(oval(x, -58 - abs(x + 20) ** 2 / 900, 2), GOLD, 0.5)
        for x, colour in zip(range(-80, 50, 20), (CREAM, DYES["woad"], DYES["weld"], DYES["madder"]) * 2)
    )
    anchor = "M-134-62v34m-7-28h14m-19 19q12 17 24 0"
    return (
        drawn("M176-60l14 2-10 68h-30Z", "#5A3822", 1.2)
        + flat(hull, linear("#DFA258", "#A0602F", end=(1, 0.4)))
        + clipped(
            hull,
            planks,
            castles,
            _painted_strake(),
            wales,
            windows,
            gallery,
            modelling,
            line(hull, "#E8BC52", 5, stroke_dasharray="470 900"),
        )
        + line(hull, SEPIA, 1.6)
        + shields
        + line(anchor, "#2D2828", 3)
        + line(anchor, "#8C909A", 1)
    )


def _sailor(shirt):
    return (
        drawn("M-5 0l1-15q4-3 8 0l1 15Z", shirt)
        + line("M-3-13l-7-5", shirt, 2.6)
        + drawn(oval(0, -20, 3.4), "#E0A674", 0.7)
        + drawn("M-4-21q4-7 8 0Z", SAIL_RED, 0.6)
    )


def _deck_life():
    bales = "".join(
        drawn(box(x, y, 22, 14, 5), linear(light(DYES[dye]), DYES[dye])) + line(f"M{x + 6} {y}v14m10 0v-14", CREAM, 1)
        for x, y, dye in ((-2, -77, "woad"), (21, -78, "weld"), (9, -90, "madder"))
    )
    crew = "".join(
        place(_sailor(shirt), x, y)
        for x, y, shirt in ((-160, -103, CREAM), (-62, -62, "#7FB0C8"), (-40, -60, CREAM), (160, -135, DYES["weld"]))
    )
    lantern = line("M194-148l8-12", SEPIA, 2) + drawn("M197-160l-2-13 7-7 7 7-2 13Z", "#FFD878", 1.2)
    return bales + crew + lantern


def carrack():
    """A three-masted merchantman, about 480 long and 450 high."""
    stays = "M-262-160L-122-305L-8-425L125-275L194-150M-8-300L-180-112M-8-410L-70-385M-8-410L54-400M-8-410L150-135"
    sheets = "M-122-106Q-104-88-84-66M88-130Q100-114 110-106M-196-137L-176-108"
    mizzen = "M72-150L196-300Q170-215 186-160Q130-172 72-150Z"
    return (
        line(stays, SEPIA, 0.9)
        + _spar("M-160-96L-266-162", 4)
        + _mast(125, -282, 46, DYES["weld"])
        + drawn(mizzen, linear(CREAM, "#D9BC9C", end=(1, 1)), 1.2)
        + clipped(mizzen, line("M110-200v60M132-230v80M154-255v100M174-280v130", SEPIA, 0.5, opacity=0.5))
        + _spar("M62-138L202-307", 3)
        + _mast(-8, -440, 110, SAIL_RED)
        + _mast(-126, -312, 60, DYES["woad"])
        + _shrouds(-8, -305, 22, 84, -70)
        + _shrouds(-126, -250, -122, -98, -80)
        + _shrouds(125, -250, 136, 168, -130)
        + place(_square_sail(104, 108, [CREAM, "#F3E2BC"]), -130, -252)
        + place(_square_sail(104, 66, [CREAM, "#F3E2BC"]), -8, -392)
        + place(_crows_nest(), -8, -306)
        + place(_square_sail(186, 168, [SAIL_RED, CREAM], _sun_emblem()), 2, -286)
        + line(sheets, SEPIA, 0.9)
        + _deck_life()
        + _hull()
    )


def lateen_boat(sail=CREAM, hull="#8E5A2E"):
    """A coaster, 60 long and 66 high."""
    canvas = "M-28-16L22-66Q12-38 22-13Q-4-20-28-16Z"
    return (
        line("M-2-6V-48M22-13l5 3M-28-16l-1 4", SEPIA, 1.2)
        + drawn(canvas, linear(light(sail, 0.4), sail, dark(sail, 0.2), end=(1, 0.6)))
        + clipped(canvas, line("M-12-34q-2 10 0 18M-1-45q-3 15 0 30M10-56q-5 20 0 42", SEPIA, 0.4, opacity=0.5))
        + line("M-31-13L25-69", SEPIA, 1.4)
        + drawn("M-31-14Q-6-2 29-12Q27-3 20 1H-19Q-27-4-31-14Z", linear(light(hull, 0.2), dark(hull)))
        + line("M-27-9Q-4 0 26-8", GOLD, 1)
    )
