/*
 * Draws a ship as one group, `view_`, that holds the hull, the target sign, the cargo and at times
 * the pirate, so that moving the group moves them all. The group changes layers on its way: flying
 * while it is lifted, active at rest and under sail. A voyage lasts from `sail` to `reset`, and
 * between them `hasSailed_` keeps `glideHome` from pulling the ship back. The static rectangles
 * come from the same constants that place the parts, measured from the group's origin.
 */
#include "game/board/ship_sprite.h"

#include "app/asset_loader.h"
#include "game/board/follow.h"
#include "platform/display/affine.h"
#include "ui/animations.h"

namespace velmora::game {
namespace {

constexpr double kSide = 64;
/// The hull's picture is drawn this far within its square, on either side.
constexpr double kHullInset = 6;
constexpr Point kLaunch{20, 20};
constexpr Point kLaunchOvershoot{4, 4};
constexpr int kSignFrame = 2;
constexpr double kSignSide = 18;
constexpr Point kSignPlace{0, 20};
constexpr Point kPiratePlace{24, -8};
constexpr double kCargoSide = 24;
constexpr double kCargoY = -34;
/// However many pieces it carries, they stay within this width, clear of the next ship's.
constexpr double kCargoRow = 54;
constexpr double kCoinSide = 48;
constexpr Point kCoinStart{100, -100};
constexpr Point kCargoExit{-100, -100};
constexpr double kCargoExitScale = 4;

}  // namespace

Rect ShipSprite::markedArea() {
  // The pirate stands at half the size of his figure, which is twice the hull's.
  const Rect hull = Rect::centredOn({}, {kSide, kSide});
  const Rect sign = Rect::centredOn(kSignPlace, {kSignSide, kSignSide});
  // The fullest hold reaches furthest out.
  constexpr double kCargoWidth = kCargoRow * (1 - 1.0 / static_cast<double>(rules::kCargoSlots)) + kCargoSide;
  // With n slots the outermost centres lie kCargoRow * (1 - 1/n) apart, and half an icon sticks
  // out beyond each: four slots would take 40.5 + 24 = 64.5.
  const Rect cargo = Rect::centredOn({0, kCargoY}, {kCargoWidth, kCargoSide});
  return platform::unite(platform::unite(platform::unite(hull, sign), cargo),
                         Rect::centredOn(kPiratePlace, {kSide, kSide}));
}

Rect ShipSprite::waterline() {
  // Relative to the ship's place this spans x from -26 to 26 and y from 4 to 28.
  return {-kSide / 2 + kHullInset, kSide / 16, kSide - 2 * kHullInset, kSide * 3 / 8};
}

Rect ShipSprite::body() {
  constexpr double kWidth = kSide * 3 / 4;
  // Spans x from -24 to 24 and y from -44, just inside the cargo's upper edge, to 12.
  return {-kWidth / 2, kCargoY - kCargoSide / 2 + 2, kWidth, kSide * 7 / 8};
}

// Takes only the tile's id and capacity from the slot: the hold stays empty and the sign
// uncoloured until `redraw` is called. The capacity is not read again, so a cell that gets another
// tile needs a new sprite.
ShipSprite::ShipSprite(const Display& display, ShipRef ship, const rules::FacilitySlot& slot, Point rest)
    : display_(display),
      tileId_(slot.id),
      capacity_(rules::cargoCapacity(display.rules, slot)),
      rest_(rest),
      view_(display.layers.active.group().named(numbered("ship", number(ship.owner), ship.cell))),
      hull_(view_.group().named("hull").setPart(platform::Part::Cover)) {
  display.icon(hull_, numbered("ship", tileId_), 1, kSide);
  display.icon(hull_, numbered("shipOver", tileId_), 1, kSide).setColor(display.colorOf(ship.owner));
  targetSign_ = display.icon(view_, "stripPoint", kSignFrame, kSignSide).named("targetSign").at(kSignPlace);
  targetSign_.setPart(platform::Part::Cover);
  ui::moveTransition(display.kit, display.scene, view_.at(rest - kLaunch),
                     {.to = rest, .by = kLaunchOvershoot, .sound = Sound::shipLaunch});
}

void ShipSprite::redraw(const rules::FacilitySlot& slot) {
  targetSign_.setColor(slot.target ? display_.colorOf(*slot.target) : theme::ColorWhite);
  // A hold of three has a pitch of 18 and its centres at -18, 0 and 18. The minimum of one keeps a
  // capacity of zero from dividing by zero.
  const double pitch = kCargoRow / static_cast<double>(std::max<std::size_t>(capacity_, 1));
  for (std::size_t place = 0; place < goods_.size(); ++place) {
    Piece& piece = goods_[place];
    // A piece whose good is unchanged keeps its icon, so only new cargo pops up with a sound.
    if (piece.good == slot.cargo[place]) continue;
    piece.icon.remove();
    piece.good = slot.cargo[place];
    if (!piece.good) continue;
    piece.icon = display_.goodsIcon(view_, *piece.good, kCargoSide)
                     .named(numbered("cargo", place))
                     .setPart(platform::Part::Cover);
    piece.icon.at(pitch * (static_cast<double>(place) + 0.5) - kCargoRow / 2, kCargoY).setScale(0);
    display_.animate(piece.icon, {.scale = 1, .time = theme::defaultDelay, .easing = Easing::OutBack});
    display_.play(Sound::appear);
  }
}

void ShipSprite::lift() const {
  display_.layers.flying.insert(view_);
}

void ShipSprite::glideHome() const {
  if (hasSailed_) return;
  // The ship stays in the flying layer until the glide ends. The callback holds copies of the
  // layer and the view, not `this`, so it does not rely on the sprite still being there.
  display_.glide(view_, rest_,
                 {.time = theme::defaultDelay,
                  .onComplete = [layer = display_.layers.active, view = view_] { layer.insert(view); }});
}

void ShipSprite::reset() {
  // `pirate_` is emptied at once, while the old figure still fades, so that `takePirateAboard` can
  // bring a new one.
  display_.fadeAway(std::exchange(pirate_, {}));
  hasSailed_ = false;
  display_.layers.active.insert(view_);
  // A ship already in place does not blink. For any other, the running motion is cancelled before
  // the jump, or it would go on moving the ship away from its rest.
  if (view_.position() == rest_) return;
  view_.cancelAnimations();
  display_.animate(view_.at(rest_).setAlpha(0), {.alpha = 1, .time = theme::defaultDelay});
}

void ShipSprite::takePirateAboard() {
  if (pirate_) return;
  // The figure is made at 128 and shrinks to half, which gives the 64 that `markedArea` reckons
  // with.
  pirate_ = display_.workerFigure(view_, Kind::PIRATE, 2 * kSide)
                .named("pirate")
                .at(kPiratePlace)
                .setAlpha(0)
                .setPart(platform::Part::Cover);
  view_.toFront();
  display_.animate(pirate_, {.scale = 0.5, .alpha = 1, .easing = Easing::OutCubic});
}

void ShipSprite::sail(std::vector<Point> route, Callback onDone) {
  hasSailed_ = true;
  // Back from the player's hand if need be, and over the other ships; the cards and the log stay on top.
  display_.layers.active.insert(view_);
  follow(display_, view_, hull_, std::move(route), std::move(onDone));
}

int ShipSprite::unload() {
  int pieces = 0;
  for (Piece& piece : goods_) {
    if (!piece.good) continue;
    // The place is emptied now, though the icon leaves later, so a following `redraw` cannot
    // remove an icon on its way out. If the record still held the good, that redraw would draw it
    // anew. Empty places cost no beat: three pieces leave at 0, 100 and 200 ms.
    const Image icon = std::exchange(piece, {}).icon;
    display_.after(kBeat * pieces++, [&display = display_, icon] {
      display.play(Sound::hide);
      display.glide(icon, icon.position() + kCargoExit,
                    {.scale = kCargoExitScale, .alpha = 0, .easing = Easing::OutQuad, .thenRemove = true});
    });
  }
  return pieces;
}

void ShipSprite::receiveCoin(GP coin, Millis wait) const {
  // The target is fixed in screen coordinates when the call is made; a ship that moves during
  // `wait` does not take it along.
  const Point purse = pirate_ ? pirate_.toScreen() : view_.toScreen();
  const Image icon = display_.goodsIcon(display_.layers.flying, coin, kCoinSide).named("coin");
  icon.at(view_.toScreen() + kCoinStart);
  display_.after(wait, [&display = display_, icon, purse] {
    display.play(Sound::coin);
    display.deliver(icon, purse, {.easing = Easing::InOutQuad});
  });
}

}  // namespace velmora::game
