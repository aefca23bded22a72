"""The builder, the farmer, the seaman and the pirate."""

from kit.palette import CREAM, INK, WOOD, WOOD_DARK, dark, light
from kit.svg import box, cord, flat, inked, line, oval, place

from . import faces
from .faces import PEN, SCARLET, SEA_BLUE, STRAW, solid
from .finish import AMBER, token
from .sheets import publish_grid

_STEEL = "#CBD6DC"
_LEATHER = "#7C4A28"


def _limb(path, colour, thickness=8):
    return cord(path, colour, thickness, PEN)


def _hand(x, y, skin):
    return solid(oval(x, y, 6, 5.6), skin, line(f"M{x - 1} {y - 1.6}h6M{x - 1} {y + 1.8}h6", dark(skin, 0.5), 1),
                 depth=1.5)


def _foot(x, colour, flip=False):
    straps = line("M-5-3H12M1-8L4-3", _LEATHER, 2.2)
    return place(solid("M-6-8H3Q12-6 12 0H-6Z", colour, straps, depth=1), x, 121, flip=flip)


def builder():
    skin, tunic = faces.BUILDER_SKIN, "#E6822E"
    head = solid(box(-17, -12, 34, 24, 4), "#AEB4B8", flat(box(-5, -12, 10, 24), _LEATHER))
    hammer = place(_limb("M0 0V58", WOOD, 4.5) + head, 103, 27, turn=8)
    apron = solid("M47 88H73L75 106Q60 110 45 106Z", _LEATHER, line("M53 95H67V102H53Z", light(_LEATHER), 1.3))
    blocks = "".join(solid(box(x, y, 19, 12, 1.5), "#DDD3BC", depth=2) for x, y in ((7, 109), (7, 85), (10, 97)))
    return (blocks + _limb("M49 102L47 114M71 102L73 114", skin, 9) + _foot(47, skin, True) + _foot(73, skin)
            + hammer + _limb("M80 68Q90 82 96 70", skin, 10) + _limb("M40 68Q26 70 21 79", skin, 10)
            + solid("M44 57H76Q88 60 89 73L82 76Q87 90 84 103H36Q33 90 38 77L30 72Q33 59 44 57Z", tunic) + apron
            + solid(box(35, 84, 50, 7, 2), WOOD_DARK, depth=1) + inked(box(55, 82.5, 10, 10, 2), AMBER, 1.8)
            + _hand(97, 68, skin) + _hand(19, 81, skin) + place(faces.builder(), 60, 40))


def _sheaf():
    """Ears of wheat fanning upwards from the origin."""
    ear = line("M0 14V-18", INK, 4.4) + line("M0 14V-18", STRAW, 1.8) + inked(
        "M0-39C7-32 6-22 0-17C-6-22-7-32 0-39Z", AMBER, 1.7) + line("M-3-30L0-27 3-30M-3-25L0-22 3-25", "#A8701E", 1.1)
    return "".join(place(ear, turn=turn, scale=scale) for turn,
                   scale in ((-30, 0.9), (26, 0.9), (-15, 1), (12, 1), (-2, 0.88)))


def farmer():
    skin, dress = faces.FARMER_SKIN, "#58963C"
    fork = (_limb("M106 34L102 120", WOOD, 3.6)
            + cord("M96 11V24Q96 33 106 33T116 25L117 12M106 33L106.5 8", _STEEL, 2.8, 2))
    hem = line("M30 107Q60 117 92 107", AMBER, 3)
    return (fork + _foot(52, skin, True) + _foot(68, skin) + _limb("M74 70Q88 84 101 76", skin, 7)
            + solid("M48 60H72L75 82Q86 96 87 112Q60 121 33 112Q34 96 45 82Z", dress, hem)
            + solid("M49 85H71Q77 96 76 106Q60 111 44 106Q43 96 49 85Z", CREAM, depth=2.5)
            + solid(oval(76, 69, 7.5, 7), CREAM, depth=2) + inked(box(44, 81, 32, 5.5, 2), SCARLET, 2)
            + line("M56 68L64 73 56 78M64 68L56 73 64 78", CREAM, 1.3)
            + place(_sheaf(), 33, 92, turn=-20) + _limb("M45 70Q42 84 34 90", skin, 7)
            + solid(oval(44, 69, 7.5, 7), CREAM, depth=2)
            + _hand(32, 91, skin) + _hand(103, 75, skin) + place(faces.farmer(), 58, 40))


def _anchor():
    iron = "#7F95A3"
    return (cord(oval(0, -40, 5.5), iron, 3, 2.2) + _limb("M0-33V28M-18 13Q-14 29 0 29T18 13", iron, 5.5)
            + inked("M-20 3L-11 15-23 18ZM20 3L11 15 23 18Z", light(iron), PEN) + _limb("M-12-25H12", WOOD, 4.5)
            + line("M-1-19V24", light(iron, 0.6), 1.4))


def seaman():
    skin = faces.SEAMAN_SKIN
    stripes = line("".join(f"M40 {y}Q72 {y + 5} 104 {y}" for y in (66, 74, 82)), SEA_BLUE, 4)
    wave = _limb("M88 70Q106 70 110 54", skin)
    palm = solid("M104 52L100 45Q101 42 105 46L105 37Q111 32 118 39Q119 50 113 54Z", skin,
                 line("M109.5 36V43M114 37L113.5 44", dark(skin, 0.5), 1.1), depth=1.5)
    return (place(_anchor(), 29, 88) + _limb("M63 104L61 114M82 104L85 114", skin) + _foot(61, skin, True)
            + _foot(85, skin)
            + wave + palm + _limb("M56 69Q44 80 33 75", skin)
            + solid("M55 88H89L94 107 77 109 72 100 68 109 51 107Z", SEA_BLUE)
            + solid("M60 60H84Q93 62 97 66L94 75 89 74V91H55V76L49 77 46 69Q51 62 60 60Z", CREAM, stripes)
            + _limb("M55 91Q72 95 89 91M84 93L87 102", STRAW, 3) + _hand(30, 74, skin)
            + place(faces.seaman(), 72, 43, turn=-4))


def pirate():
    skin, coat = faces.PIRATE_SKIN, "#45404F"
    blade = solid("M-3-6C-3-22-6-36-15-52L-2-48 1-54C10-36 8-20 4-6Z", _STEEL, line("M1-10Q2-30-5-45", "#FFFFFF", 1.4),
                  depth=2)
    sword = place(blade + _limb("M0 0V12", _LEATHER, 3.5) + _limb("M-9-4Q0-8 9-6", AMBER, 3), 105, 64, turn=12)
    trim = line("M49 60L46 110M69 60L73 110", AMBER, 2.6)
    return (inked("M67 104H78L74.5 113V121H70.5V113Z", WOOD, PEN)
            + solid("M42 102H56L54 121H34Q34 114 44 113Z", WOOD_DARK, depth=2)
            + sword + _limb("M78 69Q92 82 102 70", coat, 10) + _limb("M40 68L22 81 35 91", coat, 10)
            + solid("M44 58H74Q82 62 82 78L91 108 71 106 59 100 47 106 27 108 36 78Q36 62 44 58Z", coat,
                    flat("M49 58H69L72 106H46Z", CREAM), flat(box(46, 90, 26, 18), "#6A2C2C"), trim)
            + solid("M36 83Q59 87 82 82L85 92Q59 97 34 92Z", SCARLET, depth=2)
            + solid("M76 89L86 103 77 105 72 91Z", SCARLET, depth=1)
            + _hand(36, 90, skin) + _hand(104, 67, skin) + place(faces.pirate(), 59, 39, turn=3))


def render():
    publish_grid("parts/man", [token(figure()) for figure in (builder, farmer, seaman, pirate)])
    heads = ((faces.builder(), 20, 20, 0.52), (faces.farmer(), 20, 21, 0.47), (faces.seaman(), 19.5, 24, 0.56),
             (faces.pirate(), 22.5, 19, 0.52))
    publish_grid("parts/manHead", [token(place(*head), 40, 0.5) for head in heads])
