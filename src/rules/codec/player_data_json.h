/// A seat's record under its short keys.
#pragma once

#include "base/json_fwd.h"
#include "rules/player_data.h"

namespace velmora::rules::wire {

/// The keys of a record.
namespace DPKey {
inline constexpr const char* Resource = "r";
inline constexpr const char* Facility = "f";
inline constexpr const char* Produced = "p";
inline constexpr const char* Storage = "c";
inline constexpr const char* Mfg = "m";
inline constexpr const char* UnEmpWorker = "u";
inline constexpr const char* UnEmpCap = "uc";
inline constexpr const char* ShipTravelCostBonus = "stcb";
inline constexpr const char* ShipTradeBonus = "stb";
inline constexpr const char* IncomingShipTradeBonus = "istb";
inline constexpr const char* ShipSingleProductTradeBonus = "sptb";
inline constexpr const char* BonusSingular = "bs";
inline constexpr const char* BonusMulti = "bm";
}  // namespace DPKey

/// The keys of a facility cell, of a ship's trade result and of a tile's row.
namespace fData {
inline constexpr const char* ID = "id";
inline constexpr const char* WORKER = "p";
inline constexpr const char* CARGO = "c";
inline constexpr const char* TARGETPORT = "t";
inline constexpr const char* HOMEPORT = "h";
inline constexpr const char* VP_EARNED = "v";
inline constexpr const char* GOLD_EARNED = "m";
inline constexpr const char* NAME = "name";
inline constexpr const char* TYPE = "pt";
inline constexpr const char* REQUIRE = "req";
inline constexpr const char* AMOUNT = "num";
inline constexpr const char* EXPECTED_VALUE = "ev";
inline constexpr const char* IS_EXT_FACILITY = "er";
}  // namespace fData

/// A ship's hold, a list of its slots with 0 for an empty one.
Json writeCargo(const Cargo& cargo);
Cargo readCargo(const Json& list);

Json writePlayerData(const PlayerData& data);

/// Throws `Malformed`. It checks shapes and ranges, not whether the seat could have come by the record.
PlayerData readPlayerData(const Json& record);

}  // namespace velmora::rules::wire
