"""Posable people, about 320 tall. A pose places the hips, hands and feet; elbows and knees find their own places."""

import math
from dataclasses import dataclass, replace

from trades.colours import DARK_WOOD, GOLD, INK, LINEN, MADDER, STRAW, TAN, darker, lighter, mix
from trades.drawing import Drawing
from trades.shapes import blob, chain, curve, line, moved, oval, polar, puff, rect, taper, turned, union

THIGH, SHIN, UPPER_ARM, FOREARM = 72, 68, 54, 54
BLACK_HAIR, BROWN_HAIR, AUBURN, GREY_HAIR = "#3A2C2C", "#6A4226", "#96482A", "#D5D0C6"


@dataclass(frozen=True)
class Pose:
    hip: tuple = (0, -149)
    lean: float = 0
    near_hand: tuple = (-22, -128)
    far_hand: tuple = (36, -132)
    near_foot: tuple = (-18, -10)
    far_foot: tuple = (20, -12)
    nod: float = 0

    def hands(self, near, far, **changes):
        return replace(self, near_hand=near, far_hand=far, **changes)


STAND = Pose()
WALK = Pose((0, -141), 5, (-40, -128), (58, -140), (44, -10), (-46, -14))
BRACE = Pose((0, -136), 16, (70, -170), (100, -190), (-52, -10), (48, -12), -4)
HAUL = Pose((0, -128), -18, (46, -190), (80, -204), (-36, -10), (72, -12), 12)
STOOP = Pose((-10, -138), 52, (86, -96), (118, -104), (-36, -10), (30, -12), -22)
KNEEL = Pose((-6, -78), 20, (80, -90), (104, -110), (-84, -10), (56, -12), 2)
SIT = Pose((0, -88), 6, (66, -128), (88, -142), (58, -10), (82, -13), 4)
SIT_ON_GROUND = Pose((0, -26), -4, (66, -72), (92, -90), (130, -10), (120, -14), 10)
SHOULDER_LOAD = WALK.hands((26, -222), (62, -146), lean=12, nod=-8)


@dataclass(frozen=True)
class Look:
    tunic: str
    skin: str = TAN
    hair: str = BLACK_HAIR
    head: str = "curls"
    beard: bool = False
    long: bool = False
    trim: str = LINEN
    apron: str = None
    cloak: str = None
    laughing: bool = False


def _joint(start, end, first, second, side):
    """Where a two-boned limb bends, and how far it really reaches."""
    heading = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    reach = min(math.dist(start, end), first + second - 0.5)
    bend = math.degrees(math.acos((first**2 + reach**2 - second**2) / (2 * first * reach)))
    return polar(*start, first, heading + side * bend), polar(*start, reach, heading)


def _towards(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def _headgear(d, look):
    cap = blob("-26,8 -29,-14 -14,-32 10,-33 25,-19! 8,-19 -6,-13 -11,-1! -17,0 -18,14!")
    if look.head == "curls":
        d.solid(
            union([cap, puff(-3, -25, 28, 13, 7), puff(-22, -6, 10, 20, 6)]),
            look.hair,
            *(
                (curve([(x - 4, y), (x, y - 3), (x + 4, y)]), lighter(look.hair, 0.25))
                for x, y in ((-16, -22), (-3, -27), (11, -25), (-22, -8))
            )
        )
    elif look.head == "bun":
        d.solid(oval(-32, -16, 14), look.hair)
        d.solid(cap, look.hair, (curve("12,-32 -8,-22 -24,4").buffer(2.5), look.trim))
    elif look.head == "scarf":
        d.solid(blob("-24,0! -38,14 -42,44! -30,36 -22,44! -18,14"), look.trim)
        d.solid(cap, look.hair)
        d.solid(
            blob("-23,14! -32,-10 -18,-34 8,-36 24,-24! 2,-22 -13,-8"),
            look.trim,
            (curve("16,-31 -8,-25 -26,4"), look.tunic),
        )
    elif look.head == "bald":
        d.solid(puff(-21, -4, 8, 16, 5), look.hair)
    elif look.head == "cap":
        d.solid(cap, look.hair)
        d.solid(
            blob("-29,-8! -27,-30 -12,-47 10,-55 26,-46 22,-36 15,-37! 25,-19! -2,-19"),
            look.trim,
            (curve("-29,-11 -2,-22 25,-22").buffer(3.5), darker(look.trim, 0.2)),
        )
    else:
        d.solid(cap, look.hair)
        d.solid(turned(oval(-2, -23, 48, 10), -8), STRAW)
        d.solid(
            blob("-25,-22! -20,-41 -4,-48 13,-43 20,-28! -2,-22"),
            STRAW,
            (curve("-25,-24 -2,-25 20,-31").buffer(3), MADDER),
        )


def head(look):
    d = Drawing()
    d.flat(
        blob("-23,-8 -13,-28 10,-29 24,-15 26,2 23,19 12,30 -3,26 -18,12"),
        look.skin,
        (oval(0, 10, 7, 5), mix(look.skin, MADDER, 0.2)),
    )
    if look.beard:
        d.solid(blob("-13,2! -4,13 8,14 16,12 25,12! 25,28 14,42 -2,35 -14,18"), look.hair)
    _headgear(d, look)
    if look.head != "scarf":
        d.flat(oval(-14, 4, 4.5, 6), look.skin)
    for x in (3, 19):
        d.wash(oval(x, -2, 3.8, 3.4), "#FFF8EC").wash(oval(x + 1, -2, 2.4, 3.2), INK)
        d.stroke([(x - 4, -9), (x, -11), (x + 4, -10)], darker(look.hair), 2.2)
    d.stroke("12,-3 17,8! 12,10", darker(look.skin, 0.5), 1.8)
    if look.laughing:
        return d.flat(blob("3,15! 12,16 20,15! 17,23 9,24"), "#8E2A28", (rect(0, 12, 24, 6.5), "#FFF8EC"))
    return d.stroke("4,16 11,20 19,17", "#E09A88" if look.beard else "#7A2C28", 2.2)


def _leg(d, hip, knee, ankle, skin):
    pitch = 55 if knee[1] > ankle[1] - 22 and knee[0] > ankle[0] + 30 and hip[1] < -50 else 0

    def at_foot(shape):
        return moved(turned(shape, pitch * 2), *ankle)

    foot = at_foot(blob("-9,-4 4,-5 16,2 27,6 26,10! -9,10!"))
    straps = at_foot(union([line("-10,-6 10,-6"), line("4,-5 -2,10"), line("16,0 12,10"), line("-10,9 28,9")]))
    limb = chain([hip, knee, _towards(knee, ankle, 0.35), ankle], [18, 12, 13, 7])
    d.solid(limb | foot, skin, (straps.buffer(1.8), DARK_WOOD))


def _arm(d, shoulder, target, look, skin):
    elbow, hand = _joint(shoulder, target, UPPER_ARM, FOREARM, 1)
    wrist = _towards(elbow, hand, 0.82)
    heading = math.degrees(math.atan2(hand[1] - elbow[1], hand[0] - elbow[0]))
    palm = moved(turned(oval(1, 0, 11, 8) | taper("-4,-4 3,-10", 4, 3), heading), *hand)
    d.solid(chain([shoulder, elbow, _towards(elbow, hand, 0.3), wrist], [12, 9, 9.5, 6]) | palm, skin)

    def sleeve(share):
        return line([shoulder, _towards(shoulder, elbow, share)]).buffer(15, cap_style=2) | oval(*shoulder, 15)

    d.solid(sleeve(0.62), look.tunic, (sleeve(0.62) - sleeve(0.5).buffer(0.5), look.trim))


def _skirt(d, pose, look, waist, legs):
    def panel(starts, ends, share, radius):
        return union(line([a, _towards(a, b, share)]).buffer(radius, cap_style=2) for a, b in zip(starts, ends))

    hips, knees, ankles = zip(*legs)

    def cloth(share, radius=23):
        seat = waist | oval(*pose.hip, 27)
        if not look.long:
            return (seat | panel(hips, knees, share, radius)).convex_hull
        kneecaps = union(oval(*knee, 21) for knee in knees)
        return (seat | kneecaps).convex_hull | (kneecaps | panel(knees, ankles, share, radius + 5)).convex_hull

    hems = ankles if look.long else knees
    folds = [
        (
            line(
                [_towards(pose.hip, knee, 0.1), (knee[0] + dx, knee[1])]
                + ([(hem[0] + dx * 1.3, hem[1])] if look.long else [])
            ),
            darker(look.tunic, 0.3),
        )
        for knee, hem in zip(knees, hems)
        for dx in (-9, 8)
    ]
    d.solid(
        cloth(0.92).buffer(30).buffer(-36).buffer(6), look.tunic, *folds, (cloth(0.84, 32) - cloth(0.73, 32), look.trim)
    )
    if look.apron:
        apron = (moved(waist, 14, 0) | moved(panel(hips, knees, 0.74, 13), 10, 0)).convex_hull & cloth(0.92)
        d.solid(apron, look.apron)


def person(look, pose=STAND, holding=None, carrying=None):
    """`holding` is drawn between the two arms and `carrying` behind the body, both in the pose's coordinates."""

    def on_torso(shape):
        return moved(turned(shape, pose.lean), *pose.hip)

    def torso_point(x, y):
        return on_torso(oval(x, y, 1)).centroid.coords[0]

    d = Drawing()
    far_skin = darker(look.skin, 0.1)
    if look.cloak:
        d.solid(on_torso(blob("-4,-102 -34,-90 -48,-20 -56,62! -30,56 -6,66! 14,-60")), darker(look.cloak, 0.15))
    if carrying:
        d.put(carrying)
    _arm(d, torso_point(17, -83), pose.far_hand, look, far_skin)
    legs = []
    for dx, foot, skin in ((8, pose.far_foot, far_skin), (-8, pose.near_foot, look.skin)):
        hip = (pose.hip[0] + dx, pose.hip[1])
        legs.append((hip, *_joint(hip, foot, THIGH, SHIN, -1)))
        _leg(d, *legs[-1], skin)
    _skirt(d, pose, look, on_torso(rect(-23, -26, 46, 8)), legs)
    d.solid(on_torso(rect(-8, -118, 19, 30, 5)), far_skin)
    neckline = "-10,-100! 2,-89 13,-99!"
    trims = [(on_torso(curve(neckline).buffer(5)), look.trim)]
    trims += [(on_torso(curve(fold)), darker(look.tunic, 0.3)) for fold in ("-8,-24 -10,-48", "6,-24 10,-42 12,-60")]
    if look.apron:
        trims.append((on_torso(rect(-4, -72, 40, 60, 4) | line("0,-70 -10,-98").buffer(2)), look.apron))
    d.solid(
        on_torso(blob(neckline + " 27,-89 31,-62 27,-32 23,-22! -23,-22! -28,-34 -29,-64 -28,-90")), look.tunic, *trims
    )
    d.solid(on_torso(rect(-25, -27, 50, 9, 3)), DARK_WOOD)
    if look.cloak:
        d.solid(
            on_torso(blob("10,-101! 31,-92 26,-56 -2,-20 -30,-6! -31,-40! -6,-62")),
            look.cloak,
            (on_torso(curve("22,-92 10,-56 -28,-22")), darker(look.cloak)),
        )
        d.solid(on_torso(oval(21, -90, 6)), GOLD)
    d.put(head(look), *torso_point(4, -133), 1.04, turn=pose.lean + pose.nod)
    if holding:
        d.put(holding)
    _arm(d, torso_point(-17, -82), pose.near_hand, look, look.skin)
    return d


def porter(look, load, x=-30, y=-226, scale=1, turn=-12):
    """Someone walking with a load on the shoulder."""
    return person(look, SHOULDER_LOAD, carrying=Drawing().put(load, x, y, scale, turn=turn))


def bearer(look, load, scale=1, pose=WALK):
    """Someone with a load in both arms."""
    return person(look, pose.hands((48, -148), (88, -160)), Drawing().put(load, 62, -146, scale))
