/// The final standings, with the buttons that share the player's story.
#pragma once

#include <vector>

#include "game/display.h"
#include "rules/game_data.h"

namespace velmora::game {

struct Sharing {
  std::string story;
  Callback onFacebook;
  Callback onTwitter;
};

/// Its node is named "resultsView". A player who had no seat has no story, and gets no share buttons.
void showResultsPanel(const Display& display, const std::vector<rules::RankingEntry>& ranking,
                      std::optional<Seat> own, const std::optional<Sharing>& share);

}  // namespace velmora::game
