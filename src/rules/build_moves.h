/// What a seat may do to its own record in the build phase. A move that the rules forbid changes nothing and
/// says so.
#pragma once

#include <optional>

#include "rules/player_data.h"
#include "rules/ring.h"

namespace velmora::rules {

/// Forgets last turn's purchase, so that the seat may buy a tile again.
void beginBuildPhase(PlayerData& data);

/// Whether the seat can pay for a tile and still has it in supply.
bool canPurchase(const RulesData& rules, const PlayerData& data, TileRef tile);

/// Buys the turn's one tile for an empty cell of its kind.
bool buyTile(const RulesData& rules, PlayerData& data, TileRef tile, std::size_t cell);

/// Whether a cell holds a tile with a free worker place.
bool hasRoomForWorker(const RulesData& rules, const PlayerData& data, CellRef cell);

/// Puts an idle worker into a facility.
bool assignWorker(const RulesData& rules, PlayerData& data, CellRef cell);

/// Sends one of a facility's workers back to the idle row.
bool unassignWorker(const RulesData& rules, PlayerData& data, CellRef cell);

/// Moves a worker between two facilities of one kind.
bool moveWorker(const RulesData& rules, PlayerData& data, CellRef from, CellRef to);

/// Names a cargo slot of one of the seat's ships.
struct CargoRef {
  std::size_t ship = 0;
  std::size_t slot = 0;
  bool operator==(const CargoRef&) const = default;
};

/// The first free cargo slot of a ship that has its seaman.
std::optional<CargoRef> freeCargoSlot(const RulesData& rules, const PlayerData& data, std::size_t ship);

/// Takes a unit from the stock into a given free slot of a manned ship.
bool placeProdAtShip(const RulesData& rules, PlayerData& data, GP good, CargoRef place);

/// Takes a unit from the stock into a manned ship's first free slot, and returns that slot.
std::optional<CargoRef> loadCargo(const RulesData& rules, PlayerData& data, GP good, std::size_t ship);

/// Moves a unit into the first free slot of another manned ship, and returns that slot.
std::optional<CargoRef> moveCargo(const RulesData& rules, PlayerData& data, CargoRef from,
                                  std::size_t toShip);

/// Puts a unit back into the stock, and returns its good.
std::optional<GP> unloadCargo(PlayerData& data, CargoRef from);

/// Points a ship at another seat in play. The target stays from turn to turn.
bool setTarget(const Ring& ring, PlayerData& data, std::size_t ship, Seat target);

/// The gold that one voyage costs the seat: the first step is free, and one more with a deep harbour.
int travelCost(const Ring& ring, const PlayerData& data, Seat from, Seat to);

/// The travel cost of all the ships that will sail.
int shippingCost(const Ring& ring, const PlayerData& data);

bool hasLoadedShipWithoutTarget(const PlayerData& data);

/// Unloads every ship that will not sail, since the end of the trade empties all holds.
void returnUnsailedCargo(PlayerData& data);

enum class SubmitResult : std::uint8_t { Ready, NoFunds, NoShipDestination };

/// Ends a player's build phase: pays the shipping and returns unsailed cargo, or says what stands in the way.
SubmitResult finishBuildPhase(const Ring& ring, PlayerData& data);

}  // namespace velmora::rules
