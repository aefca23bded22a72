/*
 * Plays a game by reading the match's state and answering it with taps and drags on named nodes.
 * Each `step` looks at the match and the screen afresh, so a goal that takes several gestures,
 * such as opening a card and dragging a worker onto it, is reached over several steps. A helper
 * that returns true claims the step, even when it only waits for something to fade in. `playUntil`
 * alternates these steps with stretches of the event loop, because no time passes within a step.
 */
#include "harness/touch_player.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/game_scene.h"
#include "rules/build_moves.h"

namespace velmora::harness {
namespace {

using game::Match;
using rules::CellRef;
using rules::GP;
using rules::Kind;
using rules::number;
using rules::PlayerData;
using rules::Seat;

std::string cardOf(Seat seat, const char* part) {
  return fmt::format("card{}/{}", number(seat), part);
}
std::string hullOf(Seat owner, std::size_t cell) {
  // The rules count cells from zero and the node names from one, so cell 0 becomes a name ending
  // in `_1/hull`.
  return fmt::format("ship{}_{}/hull", number(owner), cell + 1);
}
std::string nameOf(CellRef cell) {
  return fmt::format("playerCard/cell{}_{}", number(cell.type), cell.cell + 1);
}

template <class Test>
std::optional<CellRef> firstCell(const PlayerData& record, Kind kind, const Test& test) {
  for (std::size_t cell = 0; cell < record.facilities(kind).size(); ++cell) {
    if (test(CellRef{kind, cell})) return CellRef{kind, cell};
  }
  return std::nullopt;
}

/// A tile for an idle worker who has nowhere to go. The choice varies with the turn.
const rules::Tile* wantedTile(const Match& match, const PlayerData& record) {
  std::vector<const rules::Tile*> useful;
  for (const Kind kind : rules::kFacilityKinds) {
    const bool hasSpace = !std::ranges::all_of(record.facilities(kind), &rules::FacilitySlot::built);
    // A kind matters only when it has more idle workers than free places. With 2 idle and 2 places
    // it is passed over; a third idle worker makes its tiles useful.
    if (!hasSpace || record.idle[kind] <= rules::freePlaces(match.rules, record, kind)) continue;
    for (const rules::Tile& tile : match.gameTiles[kind]) {
      if (rules::canPurchase(match.rules, record, tile.ref())) useful.push_back(&tile);
    }
  }
  const auto turn = static_cast<std::size_t>(match.progress().turn());
  // With 5 useful tiles, turns 1, 2 and 3 choose indexes 0, 2 and 4. The test for an empty list
  // comes first, as the remainder by zero is undefined. A record with a payout above zero gets no
  // tile.
  return useful.empty() || record.payout > 0 ? nullptr : useful[(turn - 1) * 7 % useful.size()];
}

}  // namespace

const Match* matchOf(Device& device) {
  if (!device.isRunning()) return nullptr;
  // The cast of a null pointer is null too, so having no current game and showing another kind of
  // scene both end in null.
  const auto* scene = dynamic_cast<const game::GameScene*>(device.core().navigator.currentGame());
  return scene != nullptr ? &scene->match() : nullptr;
}

void TouchPlayer::step() {
  const Match* match = matchOf(device_);
  if (match == nullptr || match->gameEnded || device_.stage.nativeLayer().find("alert")) return;
  if (!match->gameStarted) {
    takeSeats(*match);
  } else if (match->curPlayerLocIndex) {
    // The first helper to return true ends the chain, so the order is one of priority: boxes that
    // cover the screen, deserted seats, then the player's own moves. The cast discards the result,
    // which nobody needs here.
    static_cast<void>(closeBoxes() || takeOver() || hire(*match) || build(*match) || placePirate(*match));
  }
}

bool TouchPlayer::closeBoxes() {
  const platform::Node help = device_.driver.find("helpBox");
  // A box that is still fading is not tapped, but the result is true all the same, so nothing is
  // tapped beneath it.
  if (help.alive() && help.alpha() == 1) tap("helpBox/close");
  return help.alive();
}

bool TouchPlayer::takeSeats(const Match& match) {
  // When the wanted card has no `pick` node, the first tap fails and the second takes whichever
  // seat offers one.
  if (!match.curPlayerLocIndex) return (habits_.seat && tap(cardOf(*habits_.seat, "pick"))) || tap("pick");
  // The player's own seat is in this count, so with `people` at 1 a creator need not wait for
  // anyone else.
  const auto people = std::ranges::count_if(
      match.playersData, [](const auto& taken) { return taken.second.type == rules::PlayerType::Human; });
  return static_cast<std::size_t>(people) >= habits_.people && tap("setAI");
}

bool TouchPlayer::takeOver() {
  if (!habits_.takesOver || !device_.driver.sees("setAI")) return false;
  if (reachBoard()) tap("setAI");
  // True even while the board is still being cleared, so the turn does not go on before the seat
  // is handed over.
  return true;
}

// Relies on `curPlayerLocIndex` being set, which `step` has checked. A pending bid or pick claims
// the step while the board is being cleared; with neither owed, the chain moves on to `build`.
bool TouchPlayer::hire(const Match& match) {
  const PlayerData* record = match.replica.find(*match.curPlayerLocIndex);
  if (match.owes(rules::Move::Bid)) {
    constexpr int kComfortableGold = 4;
    if (!reachBoard() || device_.driver.find("bidPanel").alpha() < 1) return true;
    // One tap on plus comes before the bid when there are 4 gold or more; with 3 the bid goes out
    // as the row shows it.
    if (record->gold() >= kComfortableGold) tap("bidRow/plus");
    return tap("bidRow/bid");
  }
  if (!match.owes(rules::Move::Pick)) return false;
  if (!reachBoard()) return true;

  const rules::WorkerOfferView offer = match.progress().offer();
  const auto worth = [&](Kind kind) {
    if (!offer.offers(kind)) return -rules::kMaxCount;
    // Of the other kinds, the one with most places to spare wins: 3 free places and 1 idle worker
    // give 2, while no place and 2 idle give -2. Among equals, `std::ranges::max` takes the first
    // in `kWorkerKinds`.
    return kind == Kind::PIRATE ? rules::kMaxCount
                                : rules::freePlaces(match.rules, *record, kind) - record->idle[kind];
  };
  return tap(fmt::format("offer{}", number(std::ranges::max(rules::kWorkerKinds, {}, worth))));
}

bool TouchPlayer::build(const Match& match) {
  if (!match.building) return false;
  const PlayerData& record = *match.replica.find(*match.curPlayerLocIndex);
  // The turn is submitted only once there is nothing left to buy, staff, load or aim. Buying comes
  // before staffing, so a new building can take the idle worker it was bought for.
  return buy(match, record) || staff(match, record) || load(match, record) || aim(match, record) ||
         tap("submitBuildAction");
}

bool TouchPlayer::buy(const Match& match, const PlayerData& record) {
  const rules::Tile* tile = wantedTile(match, record);
  if (tile == nullptr) return false;
  // The stages of a purchase are tested from last to first: the confirming card, the open panel,
  // then an empty cell on the own card. Each step moves on from whichever stage the screen shows.
  if (tap("buildingCard/buyOKText")) return true;
  if (const platform::Node panel = device_.driver.find("buildPanel")) {
    if (panel.alpha() == 1) chooseTile(tile->name);
  } else if (reachOwnCard(match)) {
    // The result can be dereferenced because `wantedTile` only considers kinds that have a slot
    // not yet built.
    tap(nameOf(*firstCell(record, tile->type,
                          [&](CellRef cell) { return !record.facilities(cell.type)[cell.cell].built(); })));
  }
  return true;
}

void TouchPlayer::chooseTile(const std::string& name) {
  constexpr double kNotches = 3;
  const platform::Node list = device_.driver.find("facilityView");
  const platform::Node tile = list.parent().find(name);
  const Rect window = list.screenBounds();
  if (!tile) {
    tap("buildPanel/close");
  } else if (window.contains(tile.toScreen())) {
    tap("buildPanel/" + name);
  } else {
    // A tile above the list's window turns the wheel one way, any other the opposite way. Later
    // steps repeat this until the tile lies inside the window and can be tapped.
    device_.driver.wheel(window.centre(), tile.toScreen().y < window.top ? kNotches : -kNotches);
  }
}

bool TouchPlayer::staff(const Match& match, const PlayerData& record) {
  for (const Kind kind : rules::kFacilityKinds) {
    const auto vacancy = firstCell(
        record, kind, [&](CellRef cell) { return rules::hasRoomForWorker(match.rules, record, cell); });
    // Both an idle worker and a vacancy of the same kind are needed; a kind that lacks either does
    // not hold up the rest.
    if (record.idle[kind] == 0 || !vacancy) continue;
    if (reachOwnCard(match)) drag(fmt::format("playerCard/idleWorker{}", number(kind)), nameOf(*vacancy));
    return true;
  }
  return false;
}

bool TouchPlayer::load(const Match& match, const PlayerData& record) {
  const auto* good = std::ranges::find_if(rules::kGoods, [&](GP each) { return record.stock[each] > 0; });
  const auto ship = firstCell(record, Kind::SEAMAN, [&](CellRef cell) {
    return rules::freeCargoSlot(match.rules, record, cell.cell).has_value();
  });
  // One good is dragged per step. Loading ends when the stock is used up or no ship has a free
  // slot.
  if (good == rules::kGoods.end() || !ship) return false;
  if (reachOwnCard(match)) drag(fmt::format("playerCard/goods{}", number(*good)), nameOf(*ship));
  return true;
}

bool TouchPlayer::aim(const Match& match, const PlayerData& record) {
  const Seat own = *match.curPlayerLocIndex;
  const rules::Ring& ring = match.progress().ring();
  // The remainder wraps round the ring: with 4 seats, position 4 gives index 0.
  const Seat neighbour = ring.seats()[static_cast<std::size_t>(ring.apPos(own)) % ring.size()];
  const auto ship = firstCell(record, Kind::SEAMAN, [&](CellRef cell) {
    // A ship already aimed at the neighbour no longer matches, which is what brings the aiming to
    // an end. Ships without cargo are left alone.
    return record.ships[cell.cell].target != neighbour && !rules::isEmptyCargo(record.ships[cell.cell].cargo);
  });
  if (!ship) return false;
  // While a cover or the bid panel is in the way no drag is made, but the step is still claimed,
  // so the turn is not submitted with the ship unaimed.
  if (reachBoard() && !device_.driver.sees("bidPanel"))
    drag(hullOf(own, ship->cell), cardOf(neighbour, "picture"));
  return true;
}

bool TouchPlayer::placePirate(const Match& match) {
  if (!match.owes(rules::Move::PlacePirate)) return false;
  std::optional<rules::ShipRef> prey;
  for (const auto& [seat, voyages] : match.progress().trade().tradeResults) {
    if (match.isOwn(seat)) continue;
    // The first rival serves as a fallback with cell 0, and any rival with voyages replaces the
    // choice so far. If only the second of three has voyages, the first of them being from cell 2,
    // the prey is that seat's cell 2.
    if (!prey || !voyages.empty()) prey = {seat, voyages.empty() ? 0 : voyages.begin()->first};
  }
  return prey && drag("pirateToken", hullOf(prey->owner, prey->cell));
}

bool TouchPlayer::reachOwnCard(const Match& match) {
  const driver::Driver& driver = device_.driver;
  // These are waited out, not closed: a purchase may be under way in them.
  if (driver.sees("buildingCard") || driver.sees("buildPanel") || driver.sees("closingCard")) return false;
  const platform::Node card = driver.find("playerCard");
  if (!card) {
    tap(cardOf(*match.curPlayerLocIndex, "picture"));
  } else if (!driver.sees("playerCard/goods9")) {
    // The own card is opened by a later step, once this one has gone.
    tap("playerCard/close");
  } else {
    return card.alpha() == 1;
  }
  return false;
}

bool TouchPlayer::reachBoard() {
  bool clear = true;
  for (const std::string cover : {"buildingCard", "buildPanel", "playerCard", "closingCard"}) {
    const platform::Node node = device_.driver.find(cover);
    if (!node) continue;
    if (node.alpha() == 1) tap(cover + "/close");
    // Even a cover that was just told to close counts as in the way; only a call that finds none
    // of them returns true.
    clear = false;
  }
  return clear;
}

bool TouchPlayer::tap(const std::string& query) {
  driver::Driver& driver = device_.driver;
  const platform::Node node = driver.find(query);
  if (!node) return false;
  const Point point = driver.centreOf(node);
  driver.press(point);
  driver.release(point);
  return true;
}

bool TouchPlayer::drag(const std::string& from, const std::string& to) {
  driver::Driver& driver = device_.driver;
  const platform::Node piece = driver.find(from);
  const platform::Node target = driver.find(to);
  if (!piece || !target) return false;
  // Read before the press, so the drag ends where the target stood when the gesture began,
  // whatever the press sets moving.
  const Point end = driver.centreOf(target);
  driver.press(driver.centreOf(piece));
  driver.moveTo(end);
  driver.release(end);
  return true;
}

bool playUntil(const std::vector<TouchPlayer*>& players, const std::function<bool()>& done, Millis limit) {
  constexpr Millis kBetweenGestures = 250ms;
  // The list must not be empty, and its players must share one loop, since only the first one's is
  // run.
  EventLoop& loop = players.front()->device().stage.loop();
  for (const Millis end = loop.now() + limit; loop.now() < end;) {
    if (loop.runUntil(done, kBetweenGestures)) return true;
    for (TouchPlayer* player : players) player->step();
  }
  // The last round of gestures may have met the goal, so it is asked once more. With a limit of
  // zero this is the only time it is asked.
  return done();
}

}  // namespace velmora::harness
