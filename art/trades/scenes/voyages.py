"""The three ships under way."""

from trades.colours import DARK_WOOD, FOAM, MADDER, PLUM, WOAD
from trades.drawing import Drawing
from trades.props import animals, buildings, goods, plants, ships, tools
from trades.props.people import HAUL, SIT, STAND, person
from trades.scenes import cast
from trades.scenes.stage import GOLDEN, MORNING, NOON, Stage
from trades.shapes import puff


def _lookout(look):
    return person(look, STAND.hands((-20, -130), (120, -260)))


def small_ship():
    s = Stage(MORNING, 61)
    s.sky(420, clouds=((160, 150, 1), (700, 110, 0.7)))
    s.mountains(420, [(880, 220), (640, 90)], "#5F8A78", 0.35)
    s.sea(416)
    s.far(buildings.town(700, seed=1), 880, 440, 0.3, 0.2)
    s.put(plants.pine(), 110, 440, 0.8)
    for x, y, scale in ((90, 500, 2), (10, 540, 2.2), (180, 530, 1)):
        s.wash(puff(x, y, 64 * scale, 12, 7), FOAM, 0.8).put(tools.rock(seed=x), x, y, scale)
    deck = Drawing().put(person(cast.SAILOR, SIT), -112, 22, 0.5).put(goods.bale(), 44, -6, 0.6)
    deck.put(goods.amphora(), 100, -4, 0.55).put(goods.amphora(), -26, 0, 0.55)
    s.put(ships.ship(1, WOAD, deck), 520, 680, 1.6, turn=-2)
    s.swell(706, 22, "#35A0B4")
    s.swell(764, 28, "#2888A6")
    s.gulls((860, 300, 0.8), (270, 250, 0.6))
    return s


def medium_ship():
    s = Stage(NOON, 62)
    s.sky(470, clouds=((150, 330, 1.5), (860, 380, 1.3), (820, 130, 1), (250, 110, 0.7)))
    s.sea(466)
    s.swell(570, 20, "#2C8CB4")
    deck = Drawing().put(person(cast.DECKHAND, HAUL), -150, -4, 0.42).put(_lookout(cast.SAILOR), 160, -8, 0.42)
    deck.put(goods.stack([goods.bale()], 3, 116, 64), 10, -8, 0.5)
    s.put(ships.ship(2, MADDER, deck, strake=MADDER), 520, 650, 1.34, True, turn=6)
    s.swell(680, 36, "#2380AC")
    s.put(animals.dolphin(), 170, 690, 1.15, True, turn=-14)
    s.swell(756, 44, "#1A6896")
    s.put(animals.dolphin(), 800, 730, 1.0, True, turn=10).gulls((900, 240, 0.8))
    return s


def large_ship():
    s = Stage(GOLDEN, 63)
    s.sky(500, sun=(140, 380), clouds=((170, 150, 1.1), (880, 170, 1.2)))
    s.sea(496, glitter=140)
    s.far(ships.ship(1), 960, 520, 0.13)
    deck = Drawing().put(goods.stack([goods.roll_end(c, 15) for c in (WOAD, MADDER, "#F2C230")], 3, 30, 25), 60, -16)
    deck.put(person(cast.MERCHANT), -96, -8, 0.36).put(_lookout(cast.DECKHAND), 236, -22, 0.36)
    deck.put(goods.crate(), -40, -12, 0.5)
    for x in (130, 158, 186):
        deck.put(goods.amphora(), x, -10, 0.46)
    s.put(ships.ship(3, PLUM, deck, colour=DARK_WOOD), 480, 680, 1.14)
    s.swell(706, 20, "#3C8894")
    s.swell(770, 28, "#2A6C80")
    s.gulls((860, 290, 0.7), (130, 270, 0.6), (190, 230, 0.4))
    return s
