/// A city's small card on the board: its landmark while the seat is free, then the seat's name and stock.
#pragma once

#include "game/counter.h"
#include "rules/player_data.h"

namespace velmora::game {

class CityCard {
 public:
  static constexpr double kSide = rules::kCityCardSide;
  struct HeadGaps {
    double toCount;
    double betweenKinds;
  };
  struct HeadsFit {
    double scale;
    HeadGaps gaps;
  };
  static constexpr double kTokenSide = 48;
  /// The first player's token, on the plaque's right end and far enough within the card that it leaves the
  /// next card's laurel free.
  static constexpr Point kTokenPlace{kSide / 2 - 16, -kSide / 2 - 8};

  CityCard(const Display& display, Seat seat, Callback onTap);

  /// What the card dealt for the city covers of the board, its plaque and laurel included, and the first
  /// player's token that it may hold.
  static Rect coverAt(const rules::Location& city);

  const Group& view() const { return view_; }
  /// Where the card was dealt. The player may have dragged it elsewhere.
  Point home() const { return home_; }
  /// +1 for a card above the sea, -1 for one below it.
  double seaward() const;

  void showFree();
  void showSeated(const std::string& handle, bool isOwn);
  /// The card's one button, which is named by its text's key.
  void showButton(const std::string& key, Callback onRelease);
  void removeButton();

  /// Whether the first player's token rests on this card's plaque, where the city's name must leave it room.
  void holdToken(bool holds) const;
  void showStock(const rules::Stock& stock) const;
  void showIdleWorkers(const rules::WorkerCounts& idle);
  /// On the screen.
  Point placeOfHead(Kind kind) const { return pplGrid_[kind].icon.toScreen(); }

 private:
  struct Cell {
    Image icon;
    Counter count;
  };

  static ui::LabelOptions cityNameStyle(double width);
  static ui::LabelOptions nameStyle(double width);

  void showPicture(const char* suffix) const;
  void fitBetween(const Text& label, const std::string& text, ui::LabelOptions style, double left,
                  double right, double y, double height, double least = 0) const;
  void layOutPlaque() const;
  void layOutName() const;
  void drawSeatedFace();
  void addCount(GP position, Point icon, double side, Point count, const ui::LabelOptions& style);
  void addPurse();
  void addGoods();
  void addHeads();
  /// How large the heads can be, from 0 to 1 of their full size, in the row from `from` to the card's right,
  /// and how far apart they and their counts stand.
  HeadsFit fitHeads(double from) const;
  /// Where the heads' row begins when the gold stands at its left end.
  double headsFromGold() const;
  void layOutHeads() const;

  const Display& display_;
  Seat seat_;
  Point home_;
  Group view_;
  Image picture_;
  Shape plaque_;
  Text cityName_;
  Group face_;
  Counter playerName_;
  std::string handle_;
  Node pickButton_;
  rules::GoodsTable<Cell> productLine_;
  rules::Table<Kind, Cell, rules::kWorkerKinds.size()> pplGrid_;
  rules::WorkerCounts idle_{};
  /// Where a long name leaves no room for the gold beside it, the gold goes to the heads' row.
  mutable bool goldWithHeads_ = false;
  mutable bool holdsToken_ = false;
};

}  // namespace velmora::game
