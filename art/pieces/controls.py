"""The slider, the stepper, the segmented control and the other small controls."""

from kit.palette import GOLD, INK, MADDER, PARCHMENT_DARK, TEAL_LIGHT, dark, light, mix
from kit.raster import rasterise, save
from kit.svg import (blurred, box, clipped, flat, group, inked, line, linear, oval, place, polar, polygon, radial,
                     shaded)

from . import buttons, icons
from .atlas import icon_frame
from .materials import BLANK, BRONZE, GILDED, PRESSED, VELLUM, Face, inset, mounted
from .sheets import Frame, publish_grid, publish_strip

_WHITE = "#FFFFFF"
# Stretched frames are cut from a control this long, so that its lighting does not change across them.
_LONG = 2000


def _rounded(x, y, width, height, radius):
    return lambda shrink: box(x + shrink, y + shrink, width - 2 * shrink, height - 2 * shrink, max(radius - shrink, 1))


def _cut(control, part, width, height):
    """The "left", "middle" or "right" piece of a control that is `_LONG` wide."""
    left = {"left": 0, "middle": (_LONG - width) // 2, "right": _LONG - width}[part]
    return Frame(place(control, -left), width, height)


def _compass_knob():
    rays = ""
    for i in (1, 3, 5, 7, 0, 2, 4, 6):
        tip = polar(0, 0, 14 if i % 2 else 22, 45 * i)
        colour = MADDER if i == 6 else TEAL_LIGHT
        for side, tone in ((-45, light(colour, 0.25)), (45, dark(colour))):
            rays += flat(polygon([(0, 0), tip, polar(0, 0, 6, 45 * i + side)]), tone)
    return mounted(lambda shrink: oval(0, 0, 30 - shrink), VELLUM, 6.5, 3, rays + inked(oval(0, 0, 2.6), GOLD, 1))


def slider():
    empty, full = (mounted(_rounded(5, 14, _LONG - 10, 30, 15), face, rim=6, rise=2)
                   for face in (BLANK, Face(linear("#5FA3B0", TEAL_LIGHT))))
    # The 96 x 88 handle is shown at 64 x 73, so it is drawn stretched to come out round.
    handle = group(_compass_knob(), transform="translate(48 42) scale(1.5 1.2)")
    return [_cut(full, "left", 64, 60), _cut(empty, "middle", 64, 60), _cut(empty, "right", 64, 60),
            _cut(full, "middle", 192, 60), Frame(handle, 96, 88)]


def segments():
    bars = [mounted(_rounded(3, 3, _LONG - 6, 58, 16), face, rim=5, rise=2) for face in (VELLUM, GILDED)]
    divider = Frame(flat(box(0, 3, 10, 59), BRONZE), 10, 68)
    return [_cut(bar, part, 40, 68) for bar in bars for part in ("left", "middle", "right")] + [divider]


def _stepper(minus, plus):
    disabled = Face(mix(PARCHMENT_DARK, "#B8B2A8", 0.5))
    faces = {"ready": VELLUM, "pressed": PRESSED, "disabled": disabled}
    keys = ""
    for state, flip, sign in ((minus, False, box(-20, -6, 40, 12, 2)),
                              (plus, True, "M-20-6H-6V-20H6V-6H20V6H6V20H-6V6H-20Z")):
        key = "M192 30Q192 12 174 12H106V77H174Q192 77 192 59Z" if flip else "M12 30Q12 12 30 12H98V77H30Q12 77 12 59Z"
        mark = group(shaded(sign, icons.BLUE, depth=2.5, width=2.4), opacity=0.25 if state == "disabled" else 1)
        keys += inset(key, faces[state]) + place(mark, 148 if flip else 56, 47.5 if state == "pressed" else 44.5)
    return Frame(mounted(_rounded(5, 5, 194, 79, 25), Face("#D9B055"), rim=7, ornaments=keys), 204, 94)


def stepper():
    return [_stepper(*states) for states in (("ready", "ready"), ("disabled", "ready"), ("ready", "disabled"),
                                             ("pressed", "ready"), ("ready", "pressed"))]


def page_dots():
    ring = inked(oval(32, 32, 25) + oval(32, 32, 18), _WHITE, 2.5, fill_rule="evenodd")
    dot = inked(oval(32, 32, 25), radial((0.6, _WHITE), (1, "#D0D0D0"), centre=(0.4, 0.36), radius=0.65), 5)
    return [Frame(ring, 64, 64), Frame(dot, 64, 64)]


_BALLOON = "M56 5C88 5 106 30 106 58C106 92 76 122 59 128L64 137H48L53 128C36 122 6 92 6 58C6 30 24 5 56 5Z"


def balloon_back():
    string = line("M56 137C44 156 68 168 57 186S52 206 58 215", INK, 2)
    return Frame(string + shaded(_BALLOON, _WHITE, depth=8, width=2.5), 112, 220)


def balloon_overlay():
    gores = line("M56 5C18 30 22 90 54 128M56 5C94 30 90 90 58 128M56 5V128", _WHITE, 1.6, opacity=0.7)
    shine = blurred(flat(oval(38, 40, 20, 26), _WHITE, opacity=0.7), 7) + line("M19 54Q20 28 42 18", _WHITE, 6)
    return Frame(clipped(_BALLOON, gores, shine) + line(_BALLOON, INK, 2.5), 112, 220)


def firefly():
    glow = radial((0, _WHITE, 1), (0.14, "#FFF8CC", 0.95), (0.36, GOLD, 0.42), (0.7, GOLD, 0.1), (1, GOLD, 0))
    return Frame(flat(oval(32, 32, 30), glow), 64, 64)


def render():
    publish_strip("controls/slider", slider(), grain=0)
    publish_strip("controls/segmentSheet", segments(), grain=0)
    publish_grid("controls/stepperSheet", stepper(), grain=0)
    publish_grid("controls/stripPoint", page_dots(), grain=0)
    publish_grid("controls/balloonBack", [balloon_back()], grain=0)
    publish_grid("controls/balloonOverlay", [balloon_overlay()], grain=0)
    publish_grid("effects/firefly", [firefly()], grain=0)
    save(rasterise(*buttons.tablet(400, 80, GILDED), scale=1), "controls/fq_button.png")
    save(rasterise(*icon_frame(icons.seal()), scale=1), "controls/fq_cancel.png")
