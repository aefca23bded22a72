/// The rules data as the table that a server pushes to clients whose own is older.
#pragma once

#include "base/json_fwd.h"
#include "rules/rules_data.h"

namespace velmora::rules {

Json encodeRulesData(const RulesData& rules);

/// Replaces the values whose keys a pushed table holds, and ignores keys that are not rules data.
///
/// Returns false, and changes nothing, unless the outcome can be played by this build: the same enumerations,
/// the same number of cities, goods, tiles and cells, every value in its range, every city's card whole on
/// the board and clear of the others, and names that are safe in a file name.
bool mergeRulesData(RulesData& rules, const Json& pushed);

}  // namespace velmora::rules
