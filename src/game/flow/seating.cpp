/*
 * Keeps the city cards, the seat data and the computer players in step with the player lists that
 * arrive. A list first settles the local player's own seat, because the cards mark it, then fills
 * or vacates the seats, and last updates the buttons. An absent player's seat becomes free, unless
 * it is in play: then it is kept as deserted until someone occupies it again. At the end of
 * seating, closeSeating turns the seats in play into the ring.
 */
#include "game/flow/seating.h"

#include <utility>

#include "game/places.h"
#include "gs/client/varkon_gs_client.h"
#include "ui/animations.h"
#include "ui/button.h"

namespace velmora::game {
namespace {

/// So that a double click on "pick" does not land on a new "setAI".
constexpr Millis kButtonChangeDelay = 100ms;
/// With fewer, the server starts the game by itself or not at all.
constexpr std::size_t kSeatsForEarlyStart = 3;

}  // namespace

Seating::Seating(Table& table, gs::VarkonGSClient& client)
    : table_(table), match_(table.match), client_(client) {
  showButtons();
}

void Seating::onPlayersInfo(const rules::PlayersInfo& info) {
  match_.replica.progress.follow(info);
  if (info.gameInfo) {
    match_.gameParams.extendedRules = info.gameInfo->extendedRules;
    match_.gameTiles = rules::gameTiles(match_.rules, info.gameInfo->extendedRules);
  }
  if (!info.ap.empty()) inPlay_ = info.ap;

  const auto seated = rules::occupants(info.info, hasStarted());
  learnOwnSeat(info, seated);
  for (const Seat seat : rules::kSeats) {
    if (const auto occupant = seated.find(seat); occupant != seated.end()) {
      occupy(seat, occupant->second);
    } else {
      vacate(seat);
    }
  }
  showStartButton();
  table_.display.after(kButtonChangeDelay, [this] { showButtons(); });
}

void Seating::onLeave(const gs::msg::GameLeave& leave) {
  // A seat in play keeps its place in the ring, so every turn now stops at it until the creator taps.
  if (leave.locIndex && inPlay_.contains(*leave.locIndex) && addsComputers()) {
    const Display& display = table_.display;
    table_.log.line(MsgType::CRITICAL, "onGameLeaveWaits", leave.player, display.cityName(*leave.locIndex),
                    display.text("setAI"));
  } else {
    table_.log.line(MsgType::CRITICAL, "onGameLeave", leave.player);
  }
}

void Seating::learnOwnSeat(const rules::PlayersInfo& info, const rules::SeatMap<rules::Occupant>& seated) {
  std::optional<Seat>& own = match_.curPlayerLocIndex;
  std::optional<Seat>& requested = curPlayerRequestedLocIndex_;
  const rules::PlayerInfoEntry* entry = info.ownEntry(client_.getPlayerHandle(), own ? own : requested);
  if (entry != nullptr && entry->locIndex) {
    own = entry->locIndex;
  } else if (!hasStarted()) {
    // Only before the start: a player missing from a later list still keeps the seat.
    own.reset();
  }
  // A request ends when the own seat is known, when it was refused, or when someone sits on the
  // requested seat; otherwise it stays pending and blocks further picks.
  if (own || info.refused || (requested && seated.contains(*requested))) requested.reset();
}

void Seating::occupy(Seat seat, const rules::Occupant& occupant) {
  match_.playersData[seat] = occupant;
  if (deserted_.erase(seat) > 0 && occupant.type == rules::PlayerType::AI) {
    table_.log.line(MsgType::CRITICAL, "onComputerTakesOver", table_.display.cityName(seat));
  }
  CityCard& card = table_.seats.cityCards[seat];
  // Removed at once, since showButtons follows only after kButtonChangeDelay and a tap could meet
  // a taken seat till then.
  card.removeButton();
  card.showSeated(occupant.handle, match_.isOwn(seat));
  // Computer seats are played by the creator's device alone. A seat that a human takes back must
  // leave the set, or the device would go on moving for it.
  if (occupant.type == rules::PlayerType::AI && match_.isCreator()) {
    takeOver(seat);
  } else {
    table_.moves.computers().remove(seat);
  }
}

void Seating::takeOver(Seat seat) {
  rules::ComputerPlayers& computers = table_.moves.computers();
  if (computers.plays(seat)) return;
  computers.add(seat);
  // A seat taken over in mid-turn may owe a move already, so it is made now.
  table_.moves.playComputerSeats();
}

void Seating::vacate(Seat seat) {
  table_.moves.computers().remove(seat);
  CityCard& card = table_.seats.cityCards[seat];
  if (!inPlay_.contains(seat)) {
    match_.playersData.erase(seat);
    card.showFree();
  } else if (deserted_.insert(seat).second) {
    // Reached on the first absence only, as insert reports whether the seat is new to deserted_.
    // The occupant's data stays, so the card keeps the handle.
    card.showSeated(match_.playersData[seat].handle, match_.isOwn(seat));
  }
}

bool Seating::addsComputers() const {
  // An unset allowAI counts as no. Before the start the creator needs a seat of their own;
  // afterwards not.
  return match_.isCreator() && match_.gameParams.allowAI.value_or(false) &&
         (match_.curPlayerLocIndex || hasStarted()) && !match_.resultReceived;
}

void Seating::showButtons() {
  const bool addsComputers = this->addsComputers();
  for (const Seat seat : rules::kSeats) {
    CityCard& card = table_.seats.cityCards[seat];
    // After the start no seat is free, so only deserted ones can still offer a button.
    const bool isFree = !hasStarted() && !match_.playersData.contains(seat);
    if (isFree && !match_.curPlayerLocIndex) {
      card.showButton("pick", [this, seat] { requestSeat(seat); });
    } else if (addsComputers && (isFree || deserted_.contains(seat))) {
      card.showButton("setAI", [this, seat] { client_.setAILocation(seat); });
    } else {
      card.removeButton();
    }
  }
}

void Seating::requestSeat(Seat seat) {
  if (curPlayerRequestedLocIndex_ || match_.curPlayerLocIndex) return;
  if (client_.setPlayerLocation(seat)) curPlayerRequestedLocIndex_ = seat;
}

void Seating::showStartButton() {
  // Once shown, it stays until the start, also when a player leaves and fewer seats are taken.
  if (startButton_ || hasStarted()) return;
  if (!match_.isCreator() || !match_.curPlayerLocIndex || match_.playersData.size() < kSeatsForEarlyStart)
    return;
  const Display& display = table_.display;
  // The server starts no game with too few merchants, so such a tap is not spent: a later one may still
  // start.
  const auto start = [this] {
    if (std::cmp_less(match_.playersData.size(), match_.rules.minNumPlayers)) return;
    // Sends one start however often the button is tapped, until forgetRequests clears the flag.
    if (!std::exchange(startRequested_, true)) client_.startGame();
  };
  startButton_ = ui::newDefaultButton(display.kit, display.layers.fg, "start", start).at(kOpenSea);
  ui::scaleButton(startButton_, display.scene);
}

rules::Ring Seating::closeSeating() {
  if (inPlay_.empty()) {
    for (const auto& taken : match_.playersData) inPlay_.insert(taken.first);
  }
  startButton_.remove();
  showButtons();
  for (const Seat seat : rules::kSeats) {
    if (!inPlay_.contains(seat)) table_.display.fadeAway(table_.seats.cityCards[seat].view());
  }
  return rules::Ring(inPlay_);
}

void Seating::forgetRequests() {
  // A request left without an answer would otherwise block later picks or starts.
  curPlayerRequestedLocIndex_.reset();
  startRequested_ = false;
}

std::vector<std::string> Seating::humanHandles() const {
  std::vector<std::string> handles;
  // Deserted seats keep their occupant, so a human who left is still listed until a computer takes
  // the seat.
  for (const auto& [seat, occupant] : match_.playersData) {
    if (occupant.type == rules::PlayerType::Human) handles.push_back(occupant.handle);
  }
  return handles;
}

}  // namespace velmora::game
