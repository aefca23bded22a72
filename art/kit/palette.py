"""The colours of a hand-coloured sea chart, and the tones derived from them."""

PARCHMENT = "#E8DABF"
PARCHMENT_DARK = "#D5C4A6"
CREAM = "#FBF4E2"
INK = "#2D2828"
TEAL = "#294A5B"
TEAL_DARK = "#17323C"
TEAL_LIGHT = "#335F74"
GOLD = "#F5DC66"
PALE_GOLD = "#E6D892"
BRASS = "#CFA043"
MADDER = "#A00F00"

WOOD = "#A9703C"
WOOD_DARK = "#6B4226"
TERRACOTTA = "#C8683C"
STONE = "#CFC5B0"
LEAF = "#6B9443"
SEA = "#5FA3B0"
SKIN = "#E6AE7E"

DYES = {"woad": "#3470C0", "madder": "#CB3526", "weld": "#F2C230", "walnut": "#8E5A2E", "iron": "#45434E"}

SEATS = {
    "Alexandria": "#FFCB37",
    "Kreta": "#0044A9",
    "Carthage": "#AA4388",
    "Naples": "#005946",
    "Athens": "#FF7F2B",
    "Byzantium": "#FE93D7",
    "Antioch": "#56D400",
    "Kition": "#FE0000",
}

_SUNLIGHT = "#FFF8E0"
_SHADOW = "#2A1626"


def rgb(colour):
    """The channels, 0 to 255, of a "#RRGGBB" colour."""
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def mix(first, second, share):
    """`first` with `share` (0 to 1) of `second` stirred in."""
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in zip(rgb(first), rgb(second)))


def light(colour, amount=0.35):
    """The colour where the sun falls on it."""
    return mix(colour, _SUNLIGHT, amount)


def dark(colour, amount=0.28):
    """The colour in shadow."""
    return mix(colour, _SHADOW, amount)
