/// The workers on a player card, idle in their row or at work in a cell, and the drag that moves them.
#pragma once

#include <list>
#include <optional>

#include "game/display.h"
#include "game/match.h"

namespace velmora::game {

class WorkerFigures {
 public:
  /// An idle figure is named like "idleWorker2", by its kind; one at work like "worker2_5", by its cell.
  WorkerFigures(const Display& display, Match& match, const Group& card, Seat seat);

  /// Adds and removes figures until they match the record, and sends each to its place.
  void redraw() { redraw(platform::kDefaultTweenTime); }

 private:
  /// A cell of the figure's kind, or none for the idle row.
  using Post = std::optional<std::size_t>;

  struct Figure {
    Kind kind;
    Post post;
    Image image;
    /// Where it stands or is heading; none when it has yet to be sent there.
    std::optional<Point> place;
    bool held = false;
  };

  void redraw(Millis time);
  void staff(Kind kind, Post post, int wanted);
  void add(Kind kind, Post post);
  void makeFigureDraggable(const Image& image);
  void pickUp(Figure& figure) const;
  void sendBack(const Image& image);
  void layOut(Millis time);
  Point placeOf(const Figure& figure) const;
  Figure* find(const Image& image);
  bool drop(Figure& figure, Point place);
  bool moveInRecord(Kind kind, Post from, Post to);

  const Display& display_;
  Match& match_;
  rules::PlayerData& record_;
  bool isOwn_;
  Group workerLayer_;
  std::list<Figure> figures_;
};

}  // namespace velmora::game
