/*
 * Follows one finger at a time on a piece: the first allowed touch picks it up, later events move
 * it, and the end of the touch asks drop() whether a move was made. Every drag ends in letGo(),
 * which calls settle().
 */
#include "game/drag.h"

namespace velmora::game {
namespace {

class DragListener {
 public:
  DragListener(const Display& display, Node piece, Drag drag)
      : display_(display), piece_(std::move(piece)), drag_(std::move(drag)) {}

  void onTouch(const Touch& touch) {
    if (touch.began() && !finger_ && drag_.allowed()) pickUp(touch);
    // An empty finger_ equals no id, so this also drops touches that picked nothing up.
    if (finger_ != touch.id) return;
    if (!drag_.allowed()) return letGo(Sound::partReturn);
    piece_.at(piece_.parent().toLocal(start_ + touch.offset()));
    if (!touch.finished()) return;
    const bool moved = drag_.drop(piece_.toScreen(), pointDistance(touch.start, touch.position));
    letGo(moved ? Sound::partSnap : Sound::partReturn);
  }

 private:
  void pickUp(const Touch& touch) {
    finger_ = touch.id;
    start_ = piece_.toScreen();
    // Done before onPick(), whose own animation would otherwise be cancelled too.
    piece_.cancelAnimations();
    piece_.setAlpha(1).toFront();
    if (drag_.pickSound) display_.play(*drag_.pickSound);
    if (drag_.onPick) drag_.onPick();
  }

  void letGo(Sound sound) {
    finger_.reset();
    display_.play(sound);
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
