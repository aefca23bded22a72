/*
 * Runs one game from its first client to its close. Requests change the seating or go to the turn
 * cycle, and a join, a leave or a taken seat goes out to the clients as players info. The turn
 * cycle exists only from the start on and answers through two callbacks, one to send its messages
 * and one to end the game. The status only moves forward, and `startGame`, `finish` and `close`
 * test it first, so calling them again does nothing.
 */
#include "rules/engine/game_nevix.h"

#include <algorithm>
#include <utility>

#include "rules/engine/turn_cycle.h"

namespace velmora::rules {

std::string_view statusName(GameStatus status) {
  switch (status) {
    case GameStatus::Open: return "open";
    case GameStatus::Started: return "start";
    case GameStatus::Finished: return "finished";
    case GameStatus::Closed: break;
  }
  return "closed";
}

Game_nevix::Game_nevix(EventLoop& loop, const RulesData& rules, GameOptions options,
                       GameClient& initialPlayer)
    : loop_(loop), rules_(rules), options_(std::move(options)) {
  addPlayer(initialPlayer);
}

Game_nevix::~Game_nevix() = default;

void Game_nevix::addPlayer(GameClient& client) {
  if (state_ == GameStatus::Closed || seating_.entryOf(client) != nullptr) return;
  join(client);
  publishPlayersInfo();
  events_.GameJoin.emit(&client);
}

void Game_nevix::removePlayer(GameClient& client) {
  if (seating_.entryOf(client) == nullptr) return;
  release(client);
  publishPlayersInfo();
  events_.GameLeave.emit(&client);
  if (seating_.clients().empty()) close();
}

RejoinResult Game_nevix::rejoinPlayer(GameClient& client, const std::string& oldId) {
  // The checks come before the first change, so a refused rejoin leaves the game as it was. A
  // client that is still listed holds its seat, so only one that has left can have lost it.
  GameClient* stale = seating_.findClient(oldId);
  if (state_ == GameStatus::Closed || (stale == nullptr && !seating_.remembers(oldId)))
    return RejoinResult::Unknown;
  if (stale == nullptr && seating_.hasLostSeat(oldId)) return RejoinResult::SeatTaken;

  // Releasing the old client frees its seats and files them under its id, where `giveBack` looks
  // for them. It may be the same client, which then leaves and joins again.
  if (stale != nullptr) release(*stale);
  if (seating_.entryOf(client) == nullptr) join(client);
  seating_.giveBack(client, oldId);
  publishPlayersInfo();
  events_.GameJoin.emit(&client);
  // Comes before the start check: if this rejoin fills the game, the client gets no GameState,
  // only the messages of the start itself.
  catchUp(client);
  startWhenFull();
  if (stale != nullptr && stale != &client) events_.GameReplace.emit(stale);
  return RejoinResult::Rejoined;
}

void Game_nevix::setPlayerLocation(GameClient& client, const SeatMessage& request) {
  if (seating_.entryOf(client) == nullptr) return;
  if (!seating_.claim(client, request)) {
    PlayersInfo refusal = playersInfo();
    refusal.you = seating_.placeOf(client);
    refusal.refused = request.seat;
    client.sendPlayersInfo(refusal);
    return;
  }
  publishPlayersInfo();
  startWhenFull();
}

void Game_nevix::setPlayerTurnData(const GameClient& client, const TurnData& move) {
  if (state_ != GameStatus::Started || !turns_) return;
  // A pirate move names no seat, so the turn cycle says whose it is. Holding includes computer
  // seats, for which their client plays.
  const std::optional<Seat> mover = turns_->moverOf(move);
  if (mover && holdsSeat(client, *mover)) turns_->play(move);
}

void Game_nevix::startGame() {
  const Ring ring(seating_.seatsInPlay());
  if (state_ != GameStatus::Open || std::cmp_less(ring.size(), rules_.minNumPlayers)) return;

  state_ = GameStatus::Started;
  seating_.fixRing();
  TurnCycle::Host host{
      .publish = [this](const GameData& message) { publishGameData(message); },
      .finish =
          [this](std::vector<RankingEntry> ranking) {
            for (RankingEntry& entry : ranking) entry.name = seatHandle(entry.locIndex);
            finish(std::move(ranking));
          },
  };
  turns_ =
      std::make_unique<TurnCycle>(loop_, rules_, options_.gameInfo, ring, options_.seed, std::move(host));
  events_.GameStart.emit();
  // A GameStart listener may have finished or closed the game, and then no turn may begin.
  if (state_ == GameStatus::Started) turns_->start();
}

void Game_nevix::finish(std::vector<RankingEntry> ranking) {
  if (state_ == GameStatus::Finished || state_ == GameStatus::Closed) return;
  // Set before anything is sent, so that a second call from a listener returns at once. `result_`
  // keeps the ranking for clients that rejoin later.
  state_ = GameStatus::Finished;
  if (turns_) turns_->stop();
  result_.list = std::move(ranking);
  publishGameData(result_);
  events_.GameFinish.emit();
}

void Game_nevix::close() {
  if (state_ == GameStatus::Closed) return;
  state_ = GameStatus::Closed;
  if (turns_) turns_->stop();
  events_.GameClose.emit();
  // `getPlayers` returns a copy, which the loop needs because `release` takes clients out of the
  // list. No GameLeave is emitted for them.
  for (GameClient* client : getPlayers()) release(*client);
}

void Game_nevix::broadcast(const Json& message) const {
  for (GameClient* client : seating_.clients()) client->send(message);
}

int Game_nevix::getPlayerCount() const {
  return turns_ ? static_cast<int>(seating_.seatsInPlay().size()) : 0;
}

bool Game_nevix::holdsSeat(const GameClient& client, Seat seat) const {
  const PlayerInfoEntry* entry = seating_.entryOf(client);
  return entry != nullptr && entry->holds(seat);
}

std::optional<std::string> Game_nevix::seatHandle(Seat seat) const {
  const SeatMap<Occupant> seated = occupants(seating_.entries(), true);
  const auto occupant = seated.find(seat);
  if (occupant == seated.end()) return std::nullopt;
  return occupant->second.handle;
}

const Replica* Game_nevix::table() const {
  return turns_ ? &turns_->table() : nullptr;
}

void Game_nevix::join(GameClient& client) {
  client.setGameId(options_.game_id);
  seating_.add(client);
}

void Game_nevix::release(GameClient& client) {
  seating_.remove(client);
  client.setGameId(std::nullopt);
}

void Game_nevix::startWhenFull() {
  if (std::cmp_equal(seating_.seatsInPlay().size(), getPlayersMax())) startGame();
}

void Game_nevix::catchUp(GameClient& client) {
  if (!turns_) return;
  // A copy, so bids can be struck from it without touching the engine's own. If seats 2 and 5 have
  // bid and the client holds 5, it gets only that bid.
  GameState state = turns_->gameState();
  // Until the last bid is in, the bids are sealed: a device that comes back learns only its own seats'.
  if (state.detail && state.detail->step == TurnStep::Bidding)
    std::erase_if(state.bids, [&](const auto& entry) { return !holdsSeat(client, entry.first); });
  client.sendGameData(state);
  if (state_ == GameStatus::Finished) client.sendGameData(result_);
}

void Game_nevix::publishGameData(const GameData& message) const {
  for (GameClient* client : seating_.clients()) client->sendGameData(message);
}

void Game_nevix::publishPlayersInfo() const {
  PlayersInfo info = playersInfo();
  // `you` is the receiver's index in `info`, which works because clients and entries share one
  // order.
  for (std::size_t place = 0; place < seating_.clients().size(); ++place) {
    info.you = place;
    seating_.clients()[place]->sendPlayersInfo(info);
  }
}

PlayersInfo Game_nevix::playersInfo() const {
  PlayersInfo info{.info = seating_.entries(), .gameInfo = options_.gameInfo};
  if (turns_) {
    info.ap = seating_.seatsInPlay();
    info.awaited = turns_->table().progress.awaited();
  }
  return info;
}

}  // namespace velmora::rules
