// The client's game: getting into it, playing it, and getting back into it after a lost connection.
#include <algorithm>
#include <utility>

#include "gs/client/varkon_gs_client.h"

namespace velmora::gs {
namespace {

constexpr Millis kRejoinDelay = 1s;

/// A state has a record for every seat of the game and none for another. Where the server does not list the
/// seats in play, those that the players hold must have one.
bool fits(const rules::GameState& state, const rules::PlayersInfo& game) {
  const auto inState = [&](rules::Seat seat) { return state.players.contains(seat); };
  if (!game.ap.empty()) {
    return state.players.size() == game.ap.size() && std::ranges::all_of(game.ap, inState);
  }
  return !state.players.empty() && std::ranges::all_of(rules::occupants(game.info, true),
                                                       [&](const auto& held) { return inState(held.first); });
}

}  // namespace

void VarkonGSClient::createGame(const GameParams& params) {
  enter(msg::CreateGame{params});
}

void VarkonGSClient::joinGame(const GameParams& params) {
  enter(msg::JoinGame{params.gameId.value_or("")});
}

void VarkonGSClient::rejoinGame() {
  if (!confirmed_) return reconnect(kRejoinDelay);
  if (!game_id_) askForGame();
}

void VarkonGSClient::cancelGame() {
  // A game whose id has not arrived yet has no other player, so leaving closes it.
  if (!game_id_) return leaveGame();
  ticket_.reset();
  send(msg::CancelGame{*game_id_});
}

void VarkonGSClient::leaveGame() {
  forgetGame();
  waiting_.clear();
  if (confirmed_) write(msg::LeaveGame{});
}

bool VarkonGSClient::setPlayerLocation(rules::Seat seat) {
  // An onlooker of a started game who takes a seat is brought up to date like a player who comes back.
  if (!game_players_info_.ap.empty()) stateOwed_ = true;
  return send(rules::SeatMessage{seat, rules::PlayerType::Human});
}

bool VarkonGSClient::setAILocation(rules::Seat seat, std::optional<std::string> name) {
  return send(rules::SeatMessage{seat, rules::PlayerType::AI, std::move(name)});
}

void VarkonGSClient::startGame() {
  if (game_id_) send(msg::StartGame{*game_id_});
}

bool VarkonGSClient::submitTurnData(const rules::TurnData& move) {
  return game_id_ && send(move);
}

void VarkonGSClient::enter(const ClientMessage& request) {
  forgetGame();
  entryRequest_ = request;
  if (confirmed_) askForGame();
}

void VarkonGSClient::askForGame() {
  if (entryRequest_) {
    write(*entryRequest_);
  } else if (ticket_) {
    for (const std::string& id : ticket_->oldClientIDs) write(msg::RejoinGame{ticket_->oldGameId, id});
    ticket_->oldClientIDs.push_back(clientID_.value_or(""));
    stateOwed_ = true;
  } else {
    return;
  }
  // A server does not answer for a game that it no longer has.
  joinTimer_ =
      environment_.loop.after(kJoinLimit, [this] { on(msg::GameCancel{msg::GameCancel::Reason::GameGone}); });
}

void VarkonGSClient::enterGame(const std::string& gameId) {
  joinTimer_.cancel();
  entryRequest_.reset();
  game_id_ = gameId;
  player_num_ = ticket_ ? ticket_->player_num : 0;
  ticket_ = Ticket{gameId, {clientID_.value_or("")}, player_num_};
}

void VarkonGSClient::forgetGame() {
  joinTimer_.cancel();
  entryRequest_.reset();
  ticket_.reset();
  game_id_.reset();
  player_num_ = 0;
  game_players_info_ = {};
  stateOwed_ = false;
}

void VarkonGSClient::on(const msg::GlobalMsg& line) {
  events.GlobalMsg.emit(line.text);
}

void VarkonGSClient::on(const msg::GameList& list) {
  events.GameList.emit(list);
}

void VarkonGSClient::on(const msg::GameCreate& created) {
  if (entryRequest_) enterGame(created.game_id);
  events.GameCreate.emit(created);
}

void VarkonGSClient::on(const msg::GameJoin& join) {
  const auto* request = entryRequest_ ? std::get_if<msg::JoinGame>(&*entryRequest_) : nullptr;
  if (request && request->game_id == join.game_id) enterGame(join.game_id);
  events.GameJoin.emit(join);
}

void VarkonGSClient::on(const msg::GameLeave& leave) {
  events.GameLeave.emit(leave);
}

void VarkonGSClient::on(const rules::PlayersInfo& info) {
  const bool answersRejoin = ticket_ && !game_id_;
  if (answersRejoin) enterGame(std::string(ticket_->oldGameId));
  game_players_info_ = info;
  events.GamePlayersInfo.emit(info);
}

void VarkonGSClient::on(const msg::GameStart& start) {
  stateOwed_ = false;
  if (player_num_ != 0) return;
  player_num_ = start.player_num;
  if (ticket_) ticket_->player_num = player_num_;
  if (options_) options_->handle = start.player_handle;
  events.GameStart.emit(start);
}

void VarkonGSClient::on(const rules::GameData& data) {
  if (const auto* state = std::get_if<rules::GameState>(&data)) {
    // Any other would put another game's turn and seats in place of this one's.
    if (!stateOwed_ || !fits(*state, game_players_info_)) return;
    // The start is not sent again to a client that was away for it.
    const int place = static_cast<int>(game_players_info_.you.value_or(0)) + 1;
    on(msg::GameStart{getPlayerHandle(), place, static_cast<int>(state->players.size())});
  }
  events.GameData.emit(data);
}

void VarkonGSClient::on(const msg::GameMsg& line) {
  events.GameMsg.emit(line);
}

void VarkonGSClient::on(const msg::GameCancel& cancel) {
  joinTimer_.cancel();
  entryRequest_.reset();
  ticket_.reset();
  events.GameCancel.emit(cancel);
  // The listeners may still read the game's id, and one of them may already have asked for the next game.
  if (!entryRequest_) forgetGame();
}

}  // namespace velmora::gs
