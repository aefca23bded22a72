/// The top bar: the turn, and the counters of the three ways in which the game ends.
#pragma once

#include "game/counter.h"
#include "rules/game_data.h"

namespace velmora::game {

class Hud {
 public:
  Hud(const Display& display, Callback onBankTapped);

  void show(const rules::TopBar& values);

 private:
  struct Cell {
    void update(std::string text, bool endsTheGame);

    Group view;
    Shape alarm;
    Counter count;
  };

  void updateTurn(int turn) const;
  void updateBarVP(int bank);
  void updateBarPpl(int workersLeft);
  void updateBarPirate(int vp, int target);
  Cell newCell(const Group& row, int place, const std::string& name) const;

  const Display& display_;
  Counter turnDisplay_;
  Cell vpBankCell_;
  Cell pplBankCell_;
  Cell pirateVPCell_;
};

}  // namespace velmora::game
