"""The paints of the trade pictures."""

from kit import palette
from kit.palette import mix

INK, GOLD, TEAL = palette.INK, palette.GOLD, palette.TEAL
WOAD, MADDER, WELD, WALNUT, IRON_BLACK = DYES = tuple(palette.DYES.values())
WOOL = "#FBF3DF"
LINEN = "#EFE2C2"
SACKING = "#CDB07C"
STRAW = "#E0B65C"
ROPE = "#C9A566"
WOOD = "#A9713D"
PALE_WOOD = "#CE9C5C"
DARK_WOOD = "#6B4428"
CLAY = "#CE7040"
ROOF = "#C85F3A"
STONE = "#CDBFA3"
MARBLE = "#F3EBD9"
PLASTER = "#F2DFB8"
OCHRE = "#E2AE62"
ROSE = "#E0987A"
RUST = "#A5482F"
BRONZE = "#C58A35"
STEEL = "#A9B4BC"
LEAF = "#5E9141"
DARK_LEAF = "#35623D"
OLIVE = "#8A9E5E"
SEA_GREEN = "#3F8A85"
PLUM = "#7C3F69"
WATER = "#5FB4C4"
FOAM = "#F2FBF6"
GLOOM = "#38282A"
FLAME = "#FF9A2E"
SUNLIGHT = "#FFF3C8"
SHADOW = "#35204A"
FAIR, TAN, BROWN, DEEP = "#F0BF94", "#DDA070", "#B97A4E", "#8A5638"


def darker(colour, share=0.25):
    return mix(colour, "#35203A", share)


def lighter(colour, share=0.3):
    return mix(colour, "#FFF8DC", share)


def varied(colour, rng, share=0.12):
    return rng.choice((darker, lighter))(colour, rng.uniform(0, share))
