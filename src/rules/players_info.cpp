/*
 * Works out from the client list who plays each seat and which entry is the recipient's own.
 */
#include "rules/players_info.h"

#include <algorithm>

namespace velmora::rules {

bool PlayerInfoEntry::holds(Seat seat) const {
  return locIndex == seat || std::ranges::find(AIs, seat, &ComputerSeat::locIndex) != AIs.end();
}

SeatMap<Occupant> occupants(const std::vector<PlayerInfoEntry>& entries, bool started) {
  SeatMap<Occupant> seated;
  for (std::size_t place = 0; place < entries.size(); ++place) {
    const PlayerInfoEntry& entry = entries[place];
    if (!entry.locIndex && !started) continue;
    // emplace keeps the first occupant of a seat, so if two entries name the same one, the earlier
    // in the list holds it.
    if (entry.locIndex) seated.emplace(*entry.locIndex, Occupant{entry.handle, PlayerType::Human, place});
    for (const ComputerSeat& computer : entry.AIs) {
      seated.emplace(computer.locIndex, Occupant{computer.handle, PlayerType::AI, place});
    }
  }
  return seated;
}

const PlayerInfoEntry* PlayersInfo::ownEntry(std::string_view handle, std::optional<Seat> seat) const {
  // A mark beyond the list gives null and does not fall back to the handle.
  if (you) return *you < info.size() ? &info[*you] : nullptr;
  const auto own = std::ranges::find_if(info, [&](const PlayerInfoEntry& entry) {
    // Without the test of `seat`, an empty seat would match entries that have none.
    return seat && entry.locIndex == seat && entry.handle == handle;
  });
  return own == info.end() ? nullptr : &*own;
}

}  // namespace velmora::rules
