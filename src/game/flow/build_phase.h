/// The local player's build phase: its help, the turn's one purchase, and the submit.
#pragma once

#include "game/table.h"

namespace velmora::game {

class BuildPhase {
 public:
  /// `submitButton` shows from the phase's start to its end. Its action must call `submit`.
  BuildPhase(Table& table, const Node& submitButton);

  /// Does nothing unless the player has a build to make.
  void begin();
  void submit();
  /// Shuts the card, the panel and every drag.
  void end();

 private:
  bool mayBuy() const { return match_.building && mayBuild_; }
  void openOwnCard();
  void introduceCard();
  void suggestPurchase();
  void onRecordChanged(BuildMove move);
  void onCellTapped(CellRef cell);
  void openPanel(CellRef cell);
  void explainPanel();
  void onTileTapped(CellRef cell, TileRef tile, Point place);
  void buy(CellRef cell, TileRef tile, Point from);
  void showCard(TileRef tile, const std::optional<Purchase>& purchase = {});
  void closePanel();
  void refuse(const char* titleKey, std::string text) const;

  Table& table_;
  Match& match_;
  const Display& display_;
  Node submitButton_;
  Group buildPanel_;
  bool panelOpen_ = false;  ///< False while the panel fades away.
  bool mayBuild_ = false;
  Subscription changes_;
  Subscription cellTaps_;
};

}  // namespace velmora::game
