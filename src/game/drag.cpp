#include "game/drag.h"

#include <optional>

namespace velmora::game {
namespace {

class DragListener {
 public:
  DragListener(const Display& display, Node piece, Drag drag)
      : display_(display), piece_(std::move(piece)), drag_(std::move(drag)) {}

  void onTouch(const Touch& touch) {
    if (touch.began() && !finger_ && drag_.allowed()) pickUp(touch);
    if (finger_ != touch.id) return;
    piece_.at(piece_.parent().toLocal(start_ + touch.offset()));
    if (touch.finished()) letGo(touch);
  }

 private:
  void pickUp(const Touch& touch) {
    finger_ = touch.id;
    start_ = piece_.toScreen();
    piece_.cancelAnimations();
    piece_.setAlpha(1).toFront();
    display_.play(Sound::partPick);
    if (drag_.onPick) drag_.onPick();
  }

  void letGo(const Touch& touch) {
    finger_.reset();
    const bool moved = piece_ && drag_.allowed() &&
                       drag_.drop(piece_.toScreen(), pointDistance(touch.start, touch.position));
    display_.play(moved ? Sound::partSnap : Sound::partReturn);
    drag_.settle();
  }

  const Display& display_;
  Node piece_;
  Drag drag_;
  std::optional<int> finger_;
  Point start_;
};

}  // namespace

void makeDraggable(const Display& display, const Node& piece, Drag drag) {
  DragListener* listener = piece.attach<DragListener>(display, piece, std::move(drag)).get();
  piece.onTouch([listener](const Touch& touch) {
    listener->onTouch(touch);
    return true;
  });
}

}  // namespace velmora::game
