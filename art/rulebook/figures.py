"""The figures that the rulebook prints. They follow src/rules/rules_data.cpp: change the two together."""

from dataclasses import dataclass


@dataclass
class Tile:
    name: str
    kind: int
    frame: int
    cost: int
    places: int = 1
    supply: int = 1

    @property
    def is_ship(self):
        return self.kind == 3


def _tiles(kind, rows, first_frame=0):
    """Rows are (name, cost, worker places, supply), in the order of the kind's sheet."""
    return [Tile(name, kind, frame, *figures) for frame, (name, *figures) in enumerate(rows, first_frame)]


TOWN = _tiles(1, [
    ("ShearingShed", 1), ("FullingMill", 2), ("MachineShears", 7), ("BackStrapLoom", 1), ("WarpWeightedLoom", 3, 2),
    ("PowerLoom", 8), ("WalnutExtractMill", 4, 2), ("Ironworks", 5), ("DyeHouse", 1), ("LargeDyeHouse", 4, 2),
    ("MordantBath", 4), ("DeepHarbor", 3), ("Pier", 7), ("Tavern", 3), ("TradeHouse", 8), ("Oligopoly", 7)])
STORAGE = _tiles(1, [
    ("WoolStorage", 1), ("DyeStorage", 2), ("ClothStorage", 3), ("FGStorage", 4),
    ("WoolWarehouse", 4), ("DyeWarehouse", 5), ("ClothWarehouse", 6), ("FGWarehouse", 7)], first_frame=len(TOWN))
LAND = _tiles(2, [
    ("SheepHerding", 1, 1, 5), ("WoadPlantation", 1, 1, 4), ("MadderPlantation", 1, 1, 3), ("WeldPlantation", 2, 1, 2),
    ("WalnutPlantation", 2, 1, 2), ("IronMine", 2)])
SHIPS = _tiles(3, [("SmallShip", 3), ("MediumShip", 4), ("LargeShip", 5)])

# Picture and price of each good, in the order of the text "prodName", which begins with gold and victory points.
PRICES = {"blue": 1, "red": 2, "yellow": 3, "brown": 4, "black": 5,
          "cloth": 2, "wool": 1, "woad": 1, "madder": 1, "weld": 1, "walnut": 2, "iron": 2}

# Each merchant's small, medium and large ships, by number of merchants.
FLEETS = {2: (1, 1, 0), 3: (1, 0, 1), 4: (1, 2, 0), 5: (1, 1, 1), 6: (1, 0, 2), 7: (0, 2, 1), 8: (0, 1, 2)}
