/// The colour by which players know a seat.
#pragma once

#include "base/geometry.h"
#include "rules/rules_data.h"

namespace velmora::app {

inline Color seatColor(const rules::RulesData& rules, rules::Seat seat) {
  const auto& [red, green, blue] = rules.locations[seat].bgColor;
  return {red, green, blue};
}

}  // namespace velmora::app
