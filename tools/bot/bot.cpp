/*
 * Plays one seat by answering the client's events. Once connected it creates a game, or polls the
 * list until there is one to join. Player records and game data then go to a computer table, and
 * the moves it returns go back through the client. A lost connection leads to a rejoin with the
 * same table.
 */
#include "bot/bot.h"

#include <utility>

namespace velmora::bot {
namespace {

constexpr Millis kListPeriod = 1s;

}  // namespace

gs::GameParams localGame(gs::GameStartAction act, int seats) {
  return {.name = std::string(gs::kGameKey),
          .type = gs::gameType::Multi,
          .multi = gs::multiType::Local,
          .act = act,
          .players_max = seats,
          .allowAI = true};
}

gs::PlayerRecord currentBuild() {
  const rules::RulesData rules = rules::consts_nevix();
  return {.clientBuildNum = rules.clientMinBuild, .metaDataVersion = rules.version};
}

Bot::Bot(EventLoop& loop, gs::VarkonGSClient& client, Plan plan)
    : loop_(loop), client_(client), plan_(std::move(plan)) {
  gs::ClientEvents& events = client.events;
  subscriptions_.push_back(events.ClientConnect.once([this] { findGame(); }));
  subscriptions_.push_back(events.GameList.on([this](const auto& list) { join(list); }));
  subscriptions_.push_back(events.GamePlayersInfo.on([this](const auto& info) { follow(info); }));
  subscriptions_.push_back(events.GameData.on([this](const rules::GameData& data) {
    // Game data that comes before the first player records is dropped, as there is no table yet to
    // receive it.
    if (table_) play(table_->receive(data));
  }));
  subscriptions_.push_back(events.ClientError.on([this](const std::string&) { rejoin(); }));
  subscriptions_.push_back(events.ClientTimeout.on([this](const std::string&) { rejoin(); }));
}

void Bot::findGame() {
  if (plan_.game.act == gs::GameStartAction::CREATE) return client_.createGame(plan_.game);
  listTimer_ = loop_.every(kListPeriod, [this] {
    client_.getGames({.game_state = "open", .game_tag = plan_.game.game_criteria});
  });
}

void Bot::join(const gs::msg::GameList& list) {
  // The timer also marks that a game is still wanted: a second list, arriving after the first has
  // been acted on, must not join again.
  if (list.games.empty() || !listTimer_.active()) return;
  listTimer_.cancel();
  plan_.game.gameId = list.games.front().id;
  client_.joinGame(plan_.game);
}

void Bot::follow(const rules::PlayersInfo& info) {
  // Made once and kept through a rejoin. Without game info the extended rules are off.
  if (!table_) table_.emplace(rules_, info.gameInfo && info.gameInfo->extendedRules, plan_.seed);
  // The flag is set even when `ap` is not empty, so seats are asked for at most once per
  // connection.
  if (!std::exchange(askedForSeats_, true) && info.ap.empty()) {
    client_.setPlayerLocation(plan_.seat);
    for (const rules::Seat seat : plan_.computerSeats) client_.setAILocation(seat);
  }
  play(table_->receive(info));
}

void Bot::play(const std::vector<rules::TurnData>& moves) {
  for (const rules::TurnData& move : moves) client_.submitTurnData(move);
}

void Bot::rejoin() {
  // Once there is a result, a lost connection is neither counted nor mended.
  if (result()) return;
  ++failures_;
  askedForSeats_ = false;
  client_.rejoinGame();
}

}  // namespace velmora::bot
