"""The townspeople and country folk who appear in the scenes."""

from trades.colours import (
    BROWN,
    DARK_WOOD,
    DEEP,
    FAIR,
    GOLD,
    LINEN,
    MADDER,
    OCHRE,
    OLIVE,
    PLUM,
    RUST,
    SACKING,
    SEA_GREEN,
    TAN,
    TEAL,
    WELD,
    WOAD,
    WOOL,
)
from trades.props.people import AUBURN, BROWN_HAIR, GREY_HAIR, Look

SHEPHERD = Look(LINEN, TAN, GREY_HAIR, "hat", beard=True, trim=RUST, cloak=RUST)
SHEARER = Look(SEA_GREEN, TAN, BROWN_HAIR, beard=True)
YOUTH = Look(OCHRE, FAIR, AUBURN, trim=RUST, laughing=True)
LABOURER = Look(RUST, BROWN)
PORTER = Look(WOOL, TAN, BROWN_HAIR, trim=WOAD)
FARMER = Look(LINEN, BROWN, head="hat", trim=SEA_GREEN)
GARDENER = Look(OLIVE, TAN, BROWN_HAIR, "hat", beard=True)
REAPER = Look(WOAD, TAN, BROWN_HAIR, "scarf", long=True, trim=WOOL, apron=LINEN)
WEAVER = Look(MADDER, TAN, head="bun", long=True, trim=GOLD)
SPINNER = Look(SEA_GREEN, FAIR, AUBURN, "bun", long=True)
MATRON = Look(PLUM, BROWN, head="scarf", long=True, trim=WELD)
LADY = Look(WOOL, FAIR, BROWN_HAIR, "bun", long=True, trim=GOLD, cloak=SEA_GREEN)
DYER = Look(LINEN, TAN, beard=True, trim=WOAD, apron=TEAL)
SMITH = Look(SACKING, BROWN, head="bald", beard=True, trim=RUST, apron=DARK_WOOD)
MECHANIC = Look(WOAD, FAIR, GREY_HAIR, "bald", beard=True, apron=SACKING)
SAILOR = Look(WOOL, TAN, head="cap", beard=True, trim=MADDER, laughing=True)
DECKHAND = Look(WOAD, BROWN, head="cap", trim=WELD, laughing=True)
CLERK = Look(TEAL, DEEP, long=True, trim=GOLD)
MERCHANT = Look(WOOL, TAN, GREY_HAIR, beard=True, long=True, trim=GOLD, cloak=PLUM)
TRAVELLER = Look(WELD, DEEP, head="cap", beard=True, long=True, trim=MADDER, cloak=WOAD)
