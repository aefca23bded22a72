"""The four workers' heads, each drawn about the middle of a face 40 wide."""

from kit.palette import CREAM, INK, SKIN, dark, light, mix
from kit.svg import cord, flat, inked, line, oval, shaded

from .finish import AMBER

PEN = 2.4
BUILDER_SKIN = "#E8A877"
FARMER_SKIN = light(SKIN, 0.25)
SEAMAN_SKIN = "#B97A4C"
PIRATE_SKIN = "#DFA273"
STRAW = "#EBC45C"
SEA_BLUE = "#2F74BC"
SCARLET = "#CE2F22"
_BLUSH = "#D9533F"
_RAVEN = "#3B3542"


def solid(path, colour, *details, depth=3.5):
    return shaded(path, colour, *details, depth=depth, width=PEN)


def _face(skin, *details):
    ears = inked(oval(-20, 3, 4.2, 5), skin, PEN) + inked(oval(20, 3, 3.6, 5), dark(skin, 0.15), PEN)
    cheeks = flat(oval(-11, 8, 4.6, 3.2) + oval(14, 8, 4, 3.2), _BLUSH, opacity=0.4)
    return ears + solid("M-20-6C-20-27 20-27 20-6V4C20 27-20 27-20 4Z", skin, cheeks, *details, depth=2.5)


def _eye(x, y=0.5):
    return (inked(oval(x, y, 3.9, 4.3), "#FFFFFF", 1.1) + flat(oval(x + 0.8, y + 0.1, 2.6, 3.2), INK)
            + flat(oval(x - 0.1, y - 1.2, 1), "#FFFFFF"))


def _nose(skin, size):
    return (inked(oval(2, 6.5, size, size * 0.82), mix(skin, _BLUSH, 0.3), 1.5)
            + flat(oval(0.8, 5.4, size * 0.36, size * 0.26), CREAM, opacity=0.7))


def _grin(y):
    return inked(f"M-6 {y}Q2 {y + 2} 10 {y - 1}Q8 {y + 6} 2 {y + 6}T-6 {y}Z", "#FFFFFF", 1.6)


def builder():
    ginger = "#B9561F"
    beard = "M-20 2Q-15 11-8 10H12Q18 10 20 2Q25 12 20 18Q21 27 12 27Q8 33 1 30Q-7 33-11 27Q-21 27-20 18Q-25 12-20 2Z"
    moustache = "M2 9C-5 5-9 12-15 11C-12 18-2 17 2 13C6 17 15 17 18 10C12 12 9 5 2 9Z"
    cap = "M-21-14C-21-37 21-37 21-14Z"
    return (inked(oval(0, -6, 25, 7), ginger, PEN) + _face(BUILDER_SKIN) + solid(beard, ginger, depth=2.5)
            + inked("M-3 16H7Q6 22 2 22T-3 16Z", "#7A1F1A", 1.4) + inked(moustache, light(ginger, 0.18), 1.6)
            + _eye(-7) + _eye(10) + _nose(BUILDER_SKIN, 4.8) + line("M-13-5Q-8-8-3-6M6-6Q11-8 15-5", dark(ginger), 3.2)
            + solid(cap, "#E6822E", line("M-8-14Q-9-25-3-32M8-14Q9-25 3-32", CREAM, 1.2, stroke_dasharray="2 2.4"))
            + solid("M-24-8Q0-15 24-8L23-15Q0-22-23-15Z", "#8A5430", depth=1.5))


def farmer():
    hair = "#6E3A1E"
    braid = "".join(inked(oval(x, y, radius), hair, 2) for x, y,
                    radius in ((-19, 29, 3.6), (-20, 23, 4.6), (-20, 16, 5.2)))
    fringe = flat("M-22 6Q-10-2-3-12Q8-3 22 0V-24H-22Z", hair)
    plait = line("M-30-11Q0-24 30-11", dark(STRAW, 0.3), 1, stroke_dasharray="3 3")
    return (solid("M-36-8C-30-26 30-26 36-8C32 6-32 6-36-8Z", dark(STRAW, 0.3), depth=1)
            + inked(oval(0, 3, 23, 18), hair, PEN) + _face(FARMER_SKIN, fringe) + braid
            + _eye(-7, 2.5) + _eye(10, 2.5) + line("M-13-0.5L-10 0M16-0.5L13 0", INK, 1.6)
            + line("M1 8Q3 10 5 8", dark(FARMER_SKIN, 0.45), 1.5)
            + inked("M-3 13Q2 14.5 8 12.5Q6 17.5 2 17.5T-3 13Z", "#C23A32", 1.2)
            + solid("M-36-8C-30-26 30-26 36-8Q0-17-36-8Z", STRAW, plait, depth=1.5)
            + solid("M-17-18C-15-37 15-37 17-18Q0-22-17-18Z", STRAW, line("M-18-21Q0-26 18-21", "#4F8A38", 5),
                    depth=2.5)
            + inked(oval(-12, -21, 3.8), SCARLET, 1.4) + flat(oval(-12, -21, 1.3), AMBER))


def seaman():
    locks = flat("M-22 4Q-15 2-15-5Q-9-3-7-8Q0-5 3-9Q10-4 15-7Q16 1 22 3V-24H-22Z", _RAVEN)
    cap = "M-21-11C-24-30-8-38 8-36C20-35 27-29 25-22Q21-18 16-22Q20-17 21-11Z"
    return (_face(SEAMAN_SKIN, locks) + _eye(-7, 1.5) + _eye(10, 1.5) + _grin(11.5)
            + line("M0 7.5Q3 10 6 7", dark(SEAMAN_SKIN, 0.55), 1.7)
            + solid(cap, SEA_BLUE, line("M16-22Q12-26 8-26", INK, 1.5))
            + solid("M-22-7Q0-14 22-7L22-14Q0-21-22-14Z", light(SEA_BLUE, 0.8), depth=1.5))


def pirate():
    beard = "M-20 1Q-15 10-7 9H11Q17 9 20 1L23 15 18 15 17 25 11 23 3 34-4 25-12 28-14 19-22 18Z"
    spots = "".join(flat(oval(x, y, 2), CREAM) for x,
                    y in ((-12, -18), (-2, -23), (8, -20), (16, -13), (-1, -14), (-17, -10)))
    tails = solid("M-19-12Q-29-22-35-13Q-28-7-19-10Q-31-6-31 5Q-21 2-19-10Z", SCARLET, depth=1.5)
    return (tails + _face(PIRATE_SKIN) + solid(beard, _RAVEN, depth=2) + cord(oval(-23, 11, 3.8), AMBER, 1.8, 1)
            + _grin(13) + flat("M3 14.5L7 13.8 6.5 17.5 3 18.2Z", AMBER)
            + _eye(-7, 1) + line("M-14-6L-2-2.5", INK, 3.4) + line("M-2-12L20 5", INK, 2)
            + flat("M4-3H16Q17 7 10 7T4-3Z", INK) + _nose(PIRATE_SKIN, 3.8)
            + solid("M-22-6C-25-34 23-34 22-5Q2-13-22-6Z", SCARLET, spots) + inked(oval(-21, -9, 3.6), SCARLET, 2))
