/*
 * Keeps who is in the game and which seats they hold, in two lists where a client and its entry
 * share one index. A client that leaves is filed with its seats under its id, and `giveBack`
 * grants them to the client that returns for that id. Requests go through `claim`, which adds the
 * limits of a running game, to `grant`, which applies the rest; `giveBack` calls `grant` directly.
 * Whether the game has started is told by `ring_`, which `fixRing` sets.
 */
#include "rules/engine/seating.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/json.h"

namespace velmora::rules {
namespace {

constexpr SeatTable<std::string_view> kComputerHandles{
    {"Ace", "Alf", "Abe", "Ally", "Amy", "Ann", "Aria", "Adam"}};

/// Clients that come and go must not fill the server's memory.
constexpr std::size_t kMaxRemembered = 64;

// The result goes to the clients with the players info, so the email is left out; the client's own
// record stays whole.
std::shared_ptr<const Json> publicPartOf(const Json& playerData) {
  if (!playerData.is_object()) return nullptr;
  auto shown = std::make_shared<Json>(playerData);
  shown->erase("email");
  return shown;
}

}  // namespace

std::size_t Seating::placeOf(const GameClient& client) const {
  return static_cast<std::size_t>(std::ranges::find(clients_, &client) - clients_.begin());
}

const PlayerInfoEntry* Seating::entryOf(const GameClient& client) const {
  const std::size_t place = placeOf(client);
  // Points into the list, so it holds only until the next `add` or `remove`.
  return place < entries_.size() ? &entries_[place] : nullptr;
}

GameClient* Seating::findClient(const std::string& id) const {
  const auto client = std::ranges::find(clients_, id, &GameClient::getId);
  return client == clients_.end() ? nullptr : *client;
}

SeatSet Seating::seatsInPlay() const {
  if (ring_) return *ring_;
  SeatSet seats;
  for (const auto& occupant : occupants(entries_, false)) seats.insert(occupant.first);
  return seats;
}

void Seating::add(GameClient& client) {
  // The first client becomes the owner and stays so after leaving, until someone rejoins in its
  // place.
  if (ownerId_.empty()) ownerId_ = client.getId();
  client.setLocationIndex(std::nullopt);
  clients_.push_back(&client);
  entries_.push_back({.handle = client.getPlayerHandle(),
                      .data = publicPartOf(client.getPlayerData()),
                      .host = client.getHost(),
                      .port = client.getPort()});
}

void Seating::remove(const GameClient& client) {
  const PlayerInfoEntry* entry = entryOf(client);
  if (entry == nullptr) return;
  // Must come before the erasing, since `entry` points into the list.
  remember({client.getId(), entry->locIndex, entry->AIs});
  const auto place = static_cast<std::ptrdiff_t>(placeOf(client));
  clients_.erase(clients_.begin() + place);
  entries_.erase(entries_.begin() + place);
}

const Seating::Departed* Seating::findDeparted(const std::string& id) const {
  const auto departed = std::ranges::find(removedPlayersInfo_, id, &Departed::playerID);
  return departed == removedPlayersInfo_.end() ? nullptr : &*departed;
}

void Seating::forget(const std::string& id) {
  std::erase_if(removedPlayersInfo_, [&](const Departed& departed) { return departed.playerID == id; });
}

void Seating::remember(Departed departed) {
  forget(departed.playerID);
  if (removedPlayersInfo_.size() >= kMaxRemembered) {
    // A full memory drops the oldest client without a seat of its own and, if there is none, the
    // oldest of all, so seats stay recoverable for longer.
    const auto onlooker =
        std::ranges::find_if(removedPlayersInfo_, [](const Departed& old) { return !old.locIndex; });
    removedPlayersInfo_.erase(onlooker != removedPlayersInfo_.end() ? onlooker : removedPlayersInfo_.begin());
  }
  removedPlayersInfo_.push_back(std::move(departed));
}

bool Seating::isFree(Seat seat) const {
  const bool onBoard = ring_ ? ring_->contains(seat) : std::ranges::find(kSeats, seat) != kSeats.end();
  return onBoard &&
         std::ranges::none_of(entries_, [&](const PlayerInfoEntry& entry) { return entry.holds(seat); });
}

bool Seating::claim(GameClient& client, const SeatMessage& request) {
  const PlayerInfoEntry* entry = entryOf(client);
  const bool takesOverMidGame = ring_ && entry != nullptr && !entry->holds(request.seat);
  if (takesOverMidGame && (request.type == PlayerType::Human || !isOwner(client))) return false;
  return grant(client, request);
}

bool Seating::grant(GameClient& client, const SeatMessage& request) {
  if (entryOf(client) == nullptr) return false;
  PlayerInfoEntry& entry = entries_[placeOf(client)];
  const Seat seat = request.seat;
  const bool forItself = request.type == PlayerType::Human;

  // Asking again for what one has succeeds. A client whose own seat is 3 gets true when it asks
  // for 3, but asking for 3 as a computer seat goes on and fails, as 3 is not free.
  const bool repeated = entry.holds(seat) && forItself == (entry.locIndex == seat);
  if (repeated) return true;
  const bool changesSeatsMidGame = forItself && ring_ && entry.locIndex;
  // Such seats would never come into play, and yet no one else could have them.
  const bool computerOfNoPlayer = !forItself && !entry.locIndex;
  if (changesSeatsMidGame || computerOfNoPlayer || !isFree(seat)) return false;

  if (forItself) {
    // Before the start this may replace an earlier seat, which is free from then on.
    entry.locIndex = seat;
    client.setLocationIndex(seat);
  } else {
    entry.AIs.push_back({seat, request.name.value_or(std::string(kComputerHandles[seat]))});
  }
  return true;
}

bool Seating::hasLostSeat(const std::string& id) const {
  const Departed* departed = findDeparted(id);
  // Lost computer seats do not count here: `giveBack` just passes over them.
  return departed != nullptr && departed->locIndex && !isFree(*departed->locIndex);
}

void Seating::giveBack(GameClient& client, const std::string& oldId) {
  const Departed* departed = findDeparted(oldId);
  if (departed == nullptr) return;
  // The client's own seat comes first, since computer seats are granted only to a client that has
  // one.
  if (departed->locIndex) grant(client, {.seat = *departed->locIndex});
  for (const ComputerSeat& computer : departed->AIs) {
    grant(client, {.seat = computer.locIndex, .type = PlayerType::AI, .name = computer.handle});
  }
  if (oldId == ownerId_) ownerId_ = client.getId();
  forget(oldId);
}

void Seating::fixRing() {
  ring_ = seatsInPlay();
  for (PlayerInfoEntry& entry : entries_) {
    if (!entry.locIndex) entry.AIs.clear();
  }
}

}  // namespace velmora::rules
