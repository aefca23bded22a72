"""The cities' emblems: a device, drawn about the origin, on a shield of the seat's colour."""

from kit.palette import CREAM, INK, SEATS, dark, light
from kit.svg import flat, inked, line, mirrored, oval, place, radial, shaded, star

from .finish import AMBER, CELL
from .materials import Face, mounted
from .sheets import Frame, publish_grid

_PEN = 3.2
_FLAME = "#E8532A"


def _ivory(path, *details, colour=CREAM):
    return shaded(path, colour, *details, depth=2.5, width=_PEN)


def lighthouse():
    beams = mirrored(flat("M10-27L30-33 37-19 10-23Z", "#FFFFFF", opacity=0.85))
    return (beams + inked("M0-43C12-32 9-22 0-22S-12-30-3-36Z", _FLAME, 2.6) + _ivory("M-8-22H8L10-2H-10Z")
            + _ivory("M-14-2H14L18 32H-18Z") + _ivory("M-12-24H12V-18H-12Z") + _ivory("M-18-5H18V2H-18Z")
            + _ivory("M-24 30H24V37H-24Z")
            + flat("M-5 30V20a5 5 0 0 1 10 0V30ZM-2-14h4v6h-4ZM-9 6h4v6h-4ZM5 6h4v6h-4Z", INK))


def bull():
    side = _ivory("M10-16C24-16 26-26 22-38C40-26 34-6 14-6Z", colour=AMBER) + _ivory("M15-4Q28-8 34 0Q26 9 14 5Z")
    return (mirrored(side) + _ivory("M-17-13Q0-22 17-13C21 4 12 12 12 22H-12C-12 12-21 4-17-13Z")
            + _ivory(oval(0, 26, 14, 10)) + mirrored(flat(oval(9, 1, 3), INK) + flat(oval(5.5, 26, 2.4, 3), INK))
            + flat(star(0, -8, 6, 2.4, 4), SEATS["Kreta"]))


def elephant():
    body = ("M-8-20C10-26 34-20 34 4V29H21V14H6V29H-8V8Q-16 8-21 2C-27 8-24 18-29 24Q-36 27-38 20C-32 16-36 4-35-8"
            "C-34-26-16-28-8-20Z")
    return (_ivory(body, inked("M3-26H24V-2Q14 6 3-2Z", AMBER, 2.2)) + _ivory("M-14-18C4-26 4 8-10 4Q-16-2-14-18Z")
            + flat(oval(-24, -11, 2.5), INK) + inked("M-22 0Q-28 9-41 4Q-30 3-26-3Z", "#FFFFFF", 2))


def volcano():
    lava = inked("M-18-12H18L17 8Q12 12 10 4Q9 18 4 17T0 5Q-4 13-7 9T-9 3Q-13 10-18 7Z", _FLAME, 2)
    fire = "M-8-6L-22-25-9-20-10-34-2-26 2-40 7-25 17-32 13-19 24-21 8-6Z"
    gullies = line("M-11 16L-17 27M13 17L18 27M1 23V30", INK, 1.8)
    return (_ivory(fire, flat("M-6-6L-8-17-2-14 2-26 5-14 11-16 6-6Z", _FLAME), colour=AMBER)
            + _ivory("M-11-9Q0-4 11-9Q18 12 34 24Q0 40-34 24Q-18 12-11-9Z", lava, gullies))


def owl():
    feathers = line("M-9 12l4 4 5-4 5 4 4-4M-5 22l5 4 5-4", INK, 2)
    side = (inked("M22 0Q28 20 13 31Q10 14 22 0Z", dark(CREAM, 0.25), 2.6) + inked(oval(10.5, -12, 9.5), AMBER, 2.6)
            + flat(oval(10, -12, 4.4), INK) + line("M7 32V38", INK, 4))
    return (_ivory("M-23-34Q-14-26 0-27Q14-26 23-34C28-8 28 33 0 33S-28-8-23-34Z", feathers) + mirrored(side)
            + inked("M-4-4H4L0 5Z", _FLAME, 2))


def crescent():
    return _ivory("M18-30A35 35 0 1 0 18 30A30.2 30.2 0 0 1 18-30Z") + _ivory(
        star(16, 0, 19, 9, 8), colour=AMBER)


def palm():
    fronds = "".join(place(_ivory("M0 0C6-16 28-16 35 3Q18-5 0 0Z"), 0, -12, size, turn)
                     for turn, size in ((-48, 0.85), (34, 0.9), (-8, 1)))
    rings = line("M-8 4L8 7M-8 14L8 17M-9 24L9 27", INK, 1.8)
    return (_ivory("M-4-12H4L8 35H-8Z", rings, colour=AMBER) + mirrored(fronds)
            + mirrored(inked(oval(4.5, -8, 4.5), _FLAME, 2.2)))


def lion():
    mane = ("M0-31Q12-41 25-30L21-28Q36-23 36-7L31-11Q38 4 31 18L28 13Q27 28 15 33L15 28Q9 36 0 40Q-9 36-15 28L-15 33"
            "Q-27 28-28 13L-31 18Q-38 4-31-11L-36-7Q-36-23-21-28L-25-30Q-12-41 0-31Z")
    face = "M0-18Q10-24 19-14Q23 0 14 10Q12 27 0 27T-14 10Q-23 0-19-14Q-10-24 0-18Z"
    side = (inked("M5-4L14-8Q13-1 5-4Z", INK, 2) + line("M5-4V5", INK, 1.6)
            + inked("M0 9Q10 3 12 12Q10 21 0 15Z", "#FFFFFF", 2))
    head = (_ivory(mane, colour="#E9A826") + mirrored(_ivory(oval(17, -19, 6))) + _ivory(face) + mirrored(side)
            + inked("M-5 5H5L0 11Z", INK, 2.4))
    return place(head, scale=0.88)


def _shield(colour, device):
    enamel = Face(radial(light(colour, 0.12), colour, dark(colour, 0.08), centre=(0.4, 0.35), radius=0.7))
    shield = mounted(lambda shrink: oval(0, 0, 57 - shrink), enamel, rim=6, rise=3, ornaments=place(device, scale=1.06))
    return Frame(place(shield, 64, 61), CELL, CELL)


def render():
    devices = (lighthouse, bull, elephant, volcano, owl, crescent, palm, lion)
    shields = [_shield(colour, draw()) for colour, draw in zip(SEATS.values(), devices)]
    publish_grid("parts/citySymbols", shields, columns=4, grain=0)
