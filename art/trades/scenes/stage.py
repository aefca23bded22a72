"""The stage on which every illustration is set: skies, land, sea and rooms."""

import random
from dataclasses import dataclass

from trades.colours import (
    DARK_LEAF,
    DARK_WOOD,
    FOAM,
    GLOOM,
    LEAF,
    SHADOW,
    STONE,
    SUNLIGHT,
    WOOD,
    darker,
    lighter,
    mix,
    varied,
)
from trades.drawing import Drawing
from trades.props.animals import gull
from trades.props.buildings import masonry
from trades.props.goods import zigzag
from trades.props.plants import cypress, tuft
from trades.shapes import curve, leaf, line, moved, oval, poly, puff, rect, scatter, spread, union

WIDTH, HEIGHT = 1024, 814
TROUGH = "#14385C"


@dataclass(frozen=True)
class Hour:
    sky: tuple
    cloud: str
    sea: tuple
    ambient: str

    @property
    def air(self):
        return mix(self.sky[1], self.sky[2], 0.45)


DAWN = Hour(("#7E9CC8", "#EBBDB4", "#FFE6B0"), "#FFE9DA", ("#EBCDB4", "#6FA3B4", "#39708C"), "#FFF0EA")
MORNING = Hour(("#62AAD6", "#ABD8E4", "#F6F2D4"), "#FFFFFF", ("#8FD0D4", "#3FA0B8", "#23789A"), "#FFFFFA")
NOON = Hour(("#3586C8", "#7FC0E4", "#D8EEEE"), "#FFFFFF", ("#4FA9C8", "#2383AE", "#175C88"), "#FFFFFF")
GOLDEN = Hour(("#78B0D8", "#F6E0B4", "#FFD486"), "#FFF3D2", ("#E6D29A", "#55A0A4", "#2A6C80"), "#FFF6E6")
SUNSET = Hour(("#5A4C8C", "#E2836E", "#FFD27A"), "#FFC49A", ("#F7B878", "#96688A", "#3A4672"), "#FFE2CC")
NIGHT = Hour(("#121C42", "#274478", "#5A7CA4"), "#56709E", ("#4C6E9C", "#274672", "#172A4E"), "#9AA2D0")


def below(y):
    return rect(-10, y, WIDTH + 20, HEIGHT + 10 - y)


class Stage(Drawing):
    """A drawing together with its light: an ambient colour, and lamps that drive it back."""

    def __init__(self, hour, seed):
        super().__init__()
        self.hour, self.rng = hour, random.Random(seed)
        self.ambient, self.lamps = hour.ambient, Drawing()

    def seed(self):
        return self.rng.randrange(1000)

    def light(self, x, y, radius, colour="#FFF0CC"):
        self.lamps.glow(x, y, radius, colour, 1).glow(x, y, radius * 0.8, colour, 0.8)

    def far(self, piece, x, y, scale, distance=0.3, flip=False):
        return self.put(piece, x, y, scale, flip, haze=(self.hour.air, distance))

    def sky(self, horizon, sun=None, clouds=((200, 130, 1), (620, 90, 0.7), (880, 190, 1.1))):
        self.wash(below(-10), self.hour.sky[-1]).fade(rect(-10, -10, WIDTH + 20, horizon + 10), *self.hour.sky)
        if self.hour is NIGHT:
            for x, y in scatter(rect(0, 0, WIDTH, horizon * 0.8), 110, self.seed()):
                self.wash(oval(x, y, self.rng.uniform(0.8, 2.3)), SUNLIGHT, 0.9)
        if sun:
            self.glow(*sun, 170 if self.hour is NIGHT else 340, SUNLIGHT, 0.55 if self.hour is NIGHT else 0.9)
            self.wash(oval(*sun, 40), "#FFFCE6").light(*sun, 200, "#FFFFFF")
        for x, y, size in clouds:
            heaps = [
                puff(x + dx * size, y + dy * size, rx * size, ry * size, 19 * size, self.seed())
                for dx, dy, rx, ry in ((-66, 0, 56, 24), (-8, -16, 62, 44), (66, 0, 62, 26))
            ]
            cloud = (union(heaps) - below(y + 14 * size)) | oval(x, y + 11 * size, 160 * size, 7 * size)
            self.wash(cloud, self.hour.cloud, 0.92)
            self.wash(cloud - moved(cloud, -12 * size, -15 * size), mix(self.hour.cloud, self.hour.sky[0], 0.35), 0.7)

    def gulls(self, *places):
        for i, (x, y, scale) in enumerate(places):
            self.put(gull(), x, y, scale, turn=i * 17 % 30 - 12)

    def mountains(self, base, peaks, colour="#6F7FA8", distance=0.5):
        for x, height in peaks:

            def slope(reach, x=x, height=height):
                return [
                    (
                        x + reach * height * t + self.rng.uniform(-12, 12) * (t > 0),
                        base - height * (1 - t) ** 1.2 + self.rng.uniform(-8, 8) * (t < 1),
                    )
                    for t in spread(0, 1, 8)
                ]

            right = slope(2.1)
            body = poly(slope(-2)[:0:-1] + right)
            tone = mix(colour, self.hour.air, distance)
            self.wash(body, lighter(tone, 0.12)).wash(poly(slope(0.35) + right[::-1]) & body, darker(tone, 0.12))
            self.fade(body, None, self.hour.air, opacity=0.6)

    def hill(self, crest, colour, distance=0, trees=0):
        """Land from the crest line down, with a scatter of distant trees."""
        ridge, tone = curve(crest), mix(colour, self.hour.air, distance)
        land = poly(list(ridge.coords) + [(ridge.coords[-1][0], HEIGHT + 10), (ridge.coords[0][0], HEIGHT + 10)])
        self.fade(land, lighter(tone, 0.14), tone, darker(tone, 0.16))
        self.wash(land - moved(land, 0, 9), lighter(tone, 0.35), 0.7).stroke(ridge, darker(tone, 0.35), 1.8)
        for x, y in scatter(land - moved(land, 0, 70), trees, self.seed()):
            shrub = Drawing().solid(puff(0, -46, 66, 48, 20, self.seed()), mix(DARK_LEAF, LEAF, 0.6))
            self.far(
                cypress() if self.rng.random() < 0.4 else shrub, x, y, self.rng.uniform(0.16, 0.24), distance + 0.1
            )
        return land

    def ground(self, crest, colour, grass=LEAF, tufts=50, flowers=(None,)):
        land = self.hill(crest, colour)
        for x, y in scatter(land, 46, self.seed()):
            patch = oval(x, y, self.rng.uniform(40, 120), self.rng.uniform(5, 14))
            self.wash(patch & land, varied(colour, self.rng, 0.3), 0.45)
        for x, y in scatter(land, 50, self.seed()):
            size = self.rng.uniform(2, 5) * y / 600
            self.wash(oval(x + 1, y + 1.5, size * 1.6, size), darker(colour, 0.3)).wash(
                oval(x, y, size * 1.4, size * 0.8), lighter(colour, 0.35)
            )
        for x, y in scatter(land, tufts, self.seed()):
            self.put(tuft(grass, self.rng.choice(flowers), self.seed()), x, y, (y / 720) ** 2)

    def sea(self, horizon, glitter=None):
        self.fade(below(horizon), *self.hour.sea)
        for x, y in scatter(below(horizon + 4), 260, self.seed()):
            size = 8 + (y - horizon) * 0.13 * self.rng.uniform(0.5, 1.4)
            crest = self.rng.random() < 0.55
            self.wash(leaf(x, y, size * 2, 0, 0.045), FOAM if crest else TROUGH, 0.35 if crest else 0.22)
        for y in range(horizon + 3, horizon + 260, 7) if glitter else ():
            reach = 24 + (y - horizon) * 0.3
            self.wash(
                leaf(glitter + self.rng.uniform(-1.3, 0.3) * reach, y, reach * self.rng.uniform(0.6, 1.5), 0, 0.035),
                SUNLIGHT,
                0.85 - (y - horizon) / 400,
            )

    def swell(self, y, size, colour):
        """A row of curling waves across the whole stage."""
        crest, x = [], -self.rng.uniform(1, 3) * size
        while x < WIDTH:
            step, lift = size * self.rng.uniform(3, 4.4), size * self.rng.uniform(0.6, 1)
            crest += curve(
                [
                    (x, y),
                    (x + step * 0.4, y - lift * 0.2),
                    (x + step * 0.78, y - lift),
                    (x + step * 0.88, y - lift * 0.3),
                    (x + step, y),
                ]
            ).coords
            x += step
        water = poly(crest + [(x, HEIGHT + 10), (crest[0][0], HEIGHT + 10)])
        self.fade(water, lighter(colour, 0.12), darker(colour, 0.15))
        self.wash(water - moved(water, size * 0.4, size * 0.55), lighter(colour, 0.3), 0.6)
        self.wash(water - moved(water, size * 0.1, size * 0.2), FOAM).stroke(line(crest), darker(colour, 0.45), 2)
        for x, y in scatter(water - moved(water, 0, size), 70, self.seed()):
            self.wash(oval(x, y, self.rng.uniform(1.2, 3)), FOAM, 0.7)

    def paving(self, top, colour=STONE, boards=False, within=None):
        """Flagstones, or boards, that run towards a point above the middle of the stage."""
        floor, eye = within or below(top), top - 330

        def at(column, y):
            return WIDTH / 2 + column * (y - eye) / 330, y

        self.wash(floor, darker(colour, 0.3))
        rows = [eye + 330 / (1 - 0.066 * (2.5 if boards else 1) * i) for i in range(6 if boards else 12)]
        pitch = 34 if boards else 84
        for row, (back, front) in enumerate(zip(rows, rows[1:])):
            for column in range(-620 - (0 if boards else row % 2 * pitch // 2), 620, pitch):
                slab = poly([at(column, back), at(column + pitch, back), at(column + pitch, front), at(column, front)])
                self.wash(slab.buffer(-3.2).buffer(2.2) & floor, varied(colour, self.rng, 0.13))
        self.fade(floor & rect(-10, top, WIDTH + 20, 70), SHADOW, None, opacity=0.22)

    def back_wall(self, floor, colour, openings=(), dado=None, stone=False, top=-10):
        """A wall down to the floor line; whatever is already drawn shows through its openings."""
        holes = union(openings)
        face = rect(-10, top, WIDTH + 20, floor - top) - holes
        trims = masonry(
            face,
            colour if stone else darker(colour, 0.07),
            (78, 38) if stone else (54, 24),
            1 if stone else 0.12,
            self.seed(),
        )
        if dado:
            trims += [
                (below(floor - 130), dado),
                (rect(-10, floor - 152, WIDTH + 20, 24), darker(dado, 0.35)),
                (zigzag(-10, WIDTH + 10, floor - 140, 14).buffer(1.6), lighter(colour)),
            ]
        self.flat(face, colour, *trims)
        for hole in openings:
            surround = (hole.buffer(20, join_style=2) - hole) - below(floor)
            self.flat(hole - moved(hole, -16, 0), lighter(colour, 0.3))
            self.flat(surround, STONE, *masonry(surround, lighter(STONE, 0.2), (46, 36)))
        self.fade(face - below(top + 260), SHADOW, None, opacity=0.4 if top < 0 else 0.12)

    def side_wall(self, floor, colour, corner):
        """The nearer side of the room, from the corner out to the edge of the stage."""
        edge = -10 if corner < WIDTH / 2 else WIDTH + 10

        def at_edge(y):
            eye = floor - 330
            return edge, eye + (y - eye) * (edge - WIDTH / 2) / (corner - WIDTH / 2)

        tone = darker(colour, 0.3) if edge < 0 else lighter(colour, 0.12)
        self.flat(
            poly([(corner, -10), (corner, floor), at_edge(floor), (edge, -10)]),
            tone,
            *((line([(corner, y), at_edge(y)]), darker(tone, 0.2)) for y in range(floor, 0, -76))
        )

    def rafters(self, y=92):
        self.flat(rect(-10, -10, WIDTH + 20, y + 10), mix(DARK_WOOD, GLOOM, 0.5))
        for x in spread(40, WIDTH - 40, 8):
            near = x + (x - WIDTH / 2) * 0.22
            self.solid(poly([(near - 20, -10), (near + 20, -10), (x + 14, y), (x - 14, y)]), darker(WOOD, 0.2))
        self.solid(
            rect(-10, y - 8, WIDTH + 20, 30),
            WOOD,
            *((curve([(x, y + x % 13), (x + 60, y + 4), (x + 130, y + 8)]), DARK_WOOD) for x in range(0, WIDTH, 190))
        )

    def sunbeam(self, corners):
        beam = poly(corners)
        self.wash(beam, SUNLIGHT, 0.26, 7).lamps.wash(beam, "#FFFFFF", 0.9, 30)
        for x, y in scatter(beam, 40, self.seed()):
            self.wash(oval(x, y, self.rng.uniform(0.8, 2)), SUNLIGHT, 0.7)
