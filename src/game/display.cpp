/*
 * Gives the game screen one place to make nodes and start animations. The drawing calls choose a
 * sheet and frame and pass them to the kit, and the moving ones end in animate(), so whatever
 * glides, fades or is delivered runs in the scene's transitions.
 */
#include "game/display.h"

#include "app/asset_loader.h"
#include "app/music.h"
#include "app/seat_color.h"
#include "platform/display/stage.h"

namespace velmora::game {

// Later groups lie over earlier ones, and the members are built in the order of their declaration
// in the struct, not of this list.
Layers::Layers(const Group& view)
    : bg(view.group()),
      bgObjs(view.group()),
      active(view.group()),
      cityCards(view.group()),
      fg(view.group()),
      panels(view.group()),
      bubbles(view.group()),
      boxes(view.group()),
      flying(view.group()) {}

const Rect& Display::safeArea() const {
  return kit.stage.metrics().safe;
}

Image Display::icon(const Group& parent, std::string_view sheet, int frame, double side) const {
  return kit.assets.NewImageRect(parent, sheet, frame, {side, side});
}

Image Display::goodsIcon(const Group& parent, GP position, double side) const {
  return icon(parent, "products", rules.GP2IMIndex[position], side);
}

Image Display::workerFigure(const Group& parent, Kind kind, double side) const {
  return icon(parent, "man", number(kind), side);
}

Image Display::citySymbol(const Group& parent, Seat seat, double side) const {
  return icon(parent, "citySymbols", number(seat), side);
}

Text Display::label(const Group& parent, std::string words, const ui::LabelOptions& options) const {
  return ui::newLabel(kit, parent, std::move(words), options);
}

std::string Display::areaName(Kind kind) const {
  if (kind == Kind::FARMER) return text("land");
  return text(kind == Kind::SEAMAN ? "ships" : "buildings");
}

Color Display::colorOf(Seat seat) const {
  return app::seatColor(rules, seat);
}

void Display::glide(const Node& node, Point to, Tween tween) const {
  tween.x = to.x;
  tween.y = to.y;
  // Linear counts as not chosen, so a caller who asks for it gets the soft landing.
  if (tween.easing == Easing::Linear) tween.easing = Easing::OutCubic;
  animate(node, std::move(tween));
}

void Display::fadeAway(const Node& node, Millis time) const {
  animate(node, {.alpha = 0, .time = time, .thenRemove = true});
}

void Display::deliver(const Node& node, Point to, Tween tween, Millis fade) const {
  // This takes the tween's onComplete, so one given by the caller is not run.
  tween.onComplete = [this, node, fade] { fadeAway(node, fade); };
  glide(node, to, std::move(tween));
}

void Display::play(Sound sound) const {
  kit.music.playEventSound(sound);
}

std::string numbered(std::string_view stem, int count) {
  return std::string(stem) + std::to_string(count);
}

// The argument's type picks the overload: an int 4 gives "cell4", a std::size_t 4 gives "cell5".
std::string numbered(std::string_view stem, std::size_t index) {
  return numbered(stem, static_cast<int>(index) + 1);
}

}  // namespace velmora::game
