/// What every part of the game screen draws, animates and sounds with.
#pragma once

#include <string>
#include <string_view>

#include "app/i10l.h"
#include "game/vocabulary.h"
#include "platform/scene/scene.h"
#include "rules/rules_data.h"
#include "ui/label.h"

namespace velmora::game {

/// Back to front.
struct Layers {
  explicit Layers(const Group& view);

  Group bg;
  Group bgObjs;  ///< Routes and city symbols.
  Group active;  ///< Ships.
  Group cityCards;
  Group fg;       ///< The top bar, its buttons and the chat.
  Group panels;   ///< The player card and the panels; the last to open is on top.
  Group bubbles;  ///< Speech bubbles, which a card or a panel over a seat's city card must not hide.
  Group boxes;    ///< Help, the building card, the price list and the results.
  Group flying;   ///< Whatever is in the air or in the player's hand.
};

class Display {
 public:
  Display(const ui::Kit& itsKit, platform::Scene& itsScene, const rules::RulesData& itsRules)
      : kit(itsKit), scene(itsScene), rules(itsRules), layers(itsScene.view) {}

  const Rect& safeArea() const;

  /// A square frame of a catalogue sheet, `side` units wide.
  Image icon(const Group& parent, std::string_view sheet, int frame, double side) const;
  Image goodsIcon(const Group& parent, GP position, double side) const;
  Image workerFigure(const Group& parent, Kind kind, double side) const;
  Image citySymbol(const Group& parent, Seat seat, double side) const;
  Text label(const Group& parent, std::string words, const ui::LabelOptions& options) const;

  template <class... Values>
  std::string text(std::string_view key, const Values&... values) const {
    return kit.i10l.text(key, values...);
  }
  const std::string& cityName(Seat seat) const { return rules.locations[seat].city; }
  std::string goodsName(GP position) const { return kit.i10l.item("prodName", number(position)); }
  std::string workerName(Kind kind) const { return kit.i10l.item("workerName", number(kind)); }
  /// As a sentence takes it: Russian writes it in lower case there.
  std::string workerInText(Kind kind) const { return kit.i10l.item("workerNameInText", number(kind)); }
  std::string tileName(TileRef tile) const { return text(rules.tile(tile).name); }
  /// The heading over a kind's cells on the player card.
  std::string areaName(Kind kind) const;
  Color colorOf(Seat seat) const;

  // These pause with the game, and end with it.
  void animate(const Node& node, Tween tween) const { scene.transitions.to(node, std::move(tween)); }
  /// Animates to a place with a soft landing. `tween` adds whatever else changes on the way.
  void glide(const Node& node, Point to, Tween tween = {}) const;
  void fadeAway(const Node& node, Millis time = platform::kDefaultTweenTime) const;
  /// Glides to a place, and fades away there.
  void deliver(const Node& node, Point to, Tween tween, Millis fade = platform::kDefaultTweenTime) const;
  void after(Millis delay, Callback callback) const { scene.timers.after(delay, std::move(callback)); }

  void play(Sound sound) const;

  const ui::Kit kit;
  platform::Scene& scene;
  const rules::RulesData& rules;
  const Layers layers;
};

/// "card3", "ship1": the name of one of several nodes.
std::string numbered(std::string_view stem, int count);
/// For cells and slots, which count from 0 in the records and from 1 in names.
std::string numbered(std::string_view stem, std::size_t index);
/// "cell2_5", "ship3_1": for a cell or slot of one of several owners.
template <class Owner>
std::string numbered(std::string_view stem, Owner owner, std::size_t index) {
  return numbered(numbered(stem, owner) + "_", index);
}

}  // namespace velmora::game
