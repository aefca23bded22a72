/// The help boxes, each shown once in a player's life, and the building card. One of the two shows at most.
#pragma once

#include <optional>

#include "game/panels/building_card.h"
#include "game/panels/floating_box.h"

namespace velmora::game {

struct Help {
  /// Its texts are those of this key followed by "HelpTitle" and "HelpText".
  std::string key;
  /// For a text with placeholders: the finished text.
  std::optional<std::string> text;
  /// What the box stands to the left of. Without it, it keeps clear of the city cards.
  std::optional<double> beside;
  /// Runs at once when the box is not to be shown, so that a chain of boxes goes on.
  Callback onClose;
};

class GameHelp {
 public:
  explicit GameHelp(const Display& display);

  void showHelpBox(const Help& help);
  void showFacilityHelpBox(TileRef tile, int supply, const std::optional<Purchase>& purchase = {});
  bool showsBuildingCard() const { return buildingCard_.isShowing(); }
  /// Closes both boxes.
  void hideHelpBox();
  void hideFacilityHelpBox();
  /// A player who has come this far needs no more help.
  void concludeHelp(int turn) const;

 private:
  const Display& display_;
  FloatingBox helpBox_;
  FloatingBox buildingCard_;
};

}  // namespace velmora::game
