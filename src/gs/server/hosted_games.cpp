/*
 * Keeps the server's games and carries out what clients ask of them. Each `handle` overload finds
 * its game through the lookups at the end, which pass over closed games, then changes the game or
 * answers the client. Creating, joining and rejoining first take the client out of the game it is
 * in. What happens inside a game comes back through the subscriptions of `follow`, which tell the
 * members and signal the server. A closed game stays in `games_` until `dropClosed` erases it.
 */
#include "gs/server/hosted_games.h"

#include <algorithm>
#include <utility>

#include "gs/net/line_channel.h"
#include "gs/protocol/codec.h"
#include "gs/protocol/constants.h"
#include "gs/server/client.h"
#include "gs/utils.h"

namespace velmora::gs {
namespace {

using rules::Game_nevix;

/// Every player of a hosted game is one of this server's connections.
Client& connectionOf(rules::GameClient* player) {
  // The cast is unchecked, so no other class of `GameClient` may ever be added to a hosted game.
  return static_cast<Client&>(*player);
}

// The id is made here and never taken from the request. An absent seat count falls back to the
// default of `GameInfo`, and absent flags to false.
rules::GameOptions optionsFrom(const GameParams& params, std::uint64_t seed) {
  return {
      .game_id = uuid(),
      .name = params.name,
      .host = params.host,
      .port = params.port,
      .game_criteria = params.game_criteria,
      .gameInfo = {.players_max = params.players_max.value_or(rules::GameInfo{}.players_max),
                   .allowAI = params.allowAI.value_or(false),
                   .allowPeeks = params.allowPeeks.value_or(false),
                   .showScores = params.showScores.value_or(false),
                   .isPrivateGame = params.isPrivateGame.value_or(false),
                   .extendedRules = params.extendedRules},
      .seed = seed,
  };
}

template <class Wanted, class Actual>
bool passes(const std::optional<Wanted>& wanted, const Actual& actual) {
  // An absent wish matches everything.
  return !wanted || *wanted == actual;
}

// An asker sees only games of its own game name. Being private just keeps a game off the list:
// `getGame` still finds it by its id.
bool isListed(const Game_nevix& game, const msg::GetGames& filter, const std::string& gameName) {
  return game.options().name == gameName && !game.options().gameInfo.isPrivateGame && !filter.matchesNone &&
         passes(filter.game_state, statusName(game.getState())) &&
         passes(filter.players_max, game.getPlayersMax()) && passes(filter.game_tag, game.getTag());
}

/// A list names no more of a game's clients than it has seats, so that onlookers cannot make it long.
std::vector<rules::PlayerInfoEntry> firstEntries(const std::vector<rules::PlayerInfoEntry>& entries) {
  const std::size_t listed = std::min(entries.size(), rules::kSeats.size());
  return {entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(listed)};
}

msg::GameListEntry listEntry(const Game_nevix& game) {
  return {
      .id = game.getId(),
      .host = game.options().host,
      .port = game.options().port,
      .state = std::string(statusName(game.getState())),
      .players_max = game.getPlayersMax(),
      .tag = game.getTag(),
      .playersInfo = firstEntries(game.getPlayersInfo()),
  };
}

/// A line speaks for the sender's own seat under the sender's handle, or for one of its computer seats under
/// that seat's name. Any other seat or name gives way to the sender's own.
msg::GameMsg signedBy(const Client& sender, const msg::GameMsg& line, const Game_nevix& game) {
  const std::optional<rules::Seat> own = sender.getLocationIndex();
  // Say the sender sits in one seat and holds a computer seat named "Bot". A line for the computer
  // seat with no handle, or with "Bot", goes out as that seat and "Bot". With the handle "Ann" it
  // falls through to the last return and goes out under the sender's own seat and handle.
  if (line.locIndex && line.locIndex != own && game.holdsSeat(sender, *line.locIndex)) {
    const std::optional<std::string> computer = game.seatHandle(*line.locIndex);
    if (!line.handle || line.handle == computer) return {line.text, line.locIndex, computer};
  }
  return {line.text, own, sender.getPlayerHandle()};
}

void announceStart(const Game_nevix& game) {
  int place = 0;
  for (rules::GameClient* player : game.getPlayers()) {
    player->send(
        encodeServerMessage(msg::GameStart{player->getPlayerHandle(), ++place, game.getPlayerCount()}));
  }
}

/// The entry of a game that is not closed, from a list of the server's games, or null.
template <class Games>
auto* findOpen(Games& games, const std::string& gameId) {
  const auto found = std::ranges::find_if(games, [&](const auto& hosted) {
    return hosted.game->getId() == gameId && hosted.game->getState() != rules::GameStatus::Closed;
  });
  // The pointer leads into the list itself, so use it before the list changes. `getGame` passes on
  // only the game's own address, which does not depend on the entry's place.
  return found != games.end() ? &*found : nullptr;
}

void cancelGame(Game_nevix& game) {
  game.broadcast(encodeServerMessage(msg::GameCancel{}));
  game.close();
}

}  // namespace

HostedGames::HostedGames(EventLoop& loop, Random random, std::size_t openGamesPerAddress)
    : loop_(loop), random_(random), openGamesPerAddress_(openGamesPerAddress) {}

const rules::RulesData* HostedGames::rulesFor(const std::string& gameName) const {
  return gameName == kGameKey ? &rules_ : nullptr;
}

void HostedGames::handle(Client& creator, const msg::CreateGame& request) {
  const rules::RulesData* rules = rulesFor(creator.getGameName());
  if (!rules) return;
  // Comes before the limit is checked, so a creator who is then refused has left its former game
  // all the same.
  remove(creator);
  // The stand-alone connection has an empty address and is not limited. With a limit of 3, an
  // address with two open games gets a third, and its next request is answered with a cancel.
  const std::string& address = creator.getPeerAddress();
  // The players behind one router share its address; a crowd from a few addresses cannot fill the list.
  if (!address.empty() && openGamesOf(address) >= openGamesPerAddress_)
    return creator.send(encodeServerMessage(msg::GameCancel{}));
  // The join handler that marks other clients is subscribed only after the game is built, so the
  // creator is marked here.
  creator.noteEnteredGame();
  auto game = std::make_unique<Game>(loop_, *rules, optionsFrom(request.params, random_.next()), creator);
  creator.send(encodeServerMessage(msg::GameCreate{game->getId()}));
  // Needs its own statement before the move below empties `game`. The handlers keep a reference to
  // the game, which stays good because moving the pointer does not move the game.
  Subscriptions subscriptions = follow(*game);
  games_.push_back({std::move(game), std::move(subscriptions), address});
}

void HostedGames::handle(Client& client, const msg::JoinGame& request) {
  Game* game = getGame(request.game_id);
  // All refusals come before `remove`, so a client that asks for a missing or full game keeps its
  // present one. Asking for the game it is already in changes nothing.
  if (!game || game == getPlayerGame(client) || game->getPlayers().size() >= kMaxClientsPerGame) return;
  remove(client);
  game->addPlayer(client);
  // Counted after the join, so that the newcomer's own entry and copy are in the price.
  client.countSeatingRequest(playersInfoFanOut(game));
}

void HostedGames::handle(Client& client, const msg::RejoinGame& request) {
  Game* game = getGame(request.game_id);
  if (!game || game == getPlayerGame(client)) return;
  remove(client);

  rules::GameClient* replaced = nullptr;
  // Listens just for the length of this call. The handler writes to a local variable, so the
  // subscription must not outlive it; being declared later, it is destroyed first.
  const Subscription watch = game->events().GameReplace.on([&](rules::GameClient* old) { replaced = old; });
  if (game->rejoinPlayer(client, request.old_client_id) == rules::RejoinResult::SeatTaken)
    client.send(encodeServerMessage(msg::GameCancel{msg::GameCancel::Reason::SeatTaken}));
  // Asks the client itself, since a rejoin need not end with it in the game.
  if (client.isInGame()) client.noteEnteredGame();
  client.countSeatingRequest(playersInfoFanOut(game));
  // Comes last, when neither `client` nor the replaced connection is used here again, so a
  // listener may drop the old connection.
  if (replaced) ClientReplaced.emit(&connectionOf(replaced));
}

void HostedGames::handle(Client& client, const msg::LeaveGame& /*request*/) {
  // Must precede `remove`: afterwards the client has no game from which to reckon the cost.
  if (client.isInGame()) client.countSeatingRequest(playersInfoFanOut(getPlayerGame(client)));
  remove(client);
}

void HostedGames::handle(Client& client, const msg::CancelGame& request) {
  if (Game* game = getOwnGame(client, request.game_id)) cancelGame(*game);
}

void HostedGames::handle(Client& client, const msg::StartGame& request) {
  if (Game* game = getOwnGame(client, request.game_id)) game->startGame();
}

void HostedGames::handle(Client& client, const msg::FinishGame& request) {
  if (Game* game = getOwnGame(client, request.game_id)) game->finish();
}

void HostedGames::handle(Client& client, const rules::SeatMessage& request) {
  Game* game = getPlayerGame(client);
  if (game) game->setPlayerLocation(client, request);
  // Charged even without a game; the null pointer then gives a fan-out of 0 and only the fixed
  // cost remains.
  client.countSeatingRequest(playersInfoFanOut(game));
}

void HostedGames::handle(Client& client, const rules::TurnData& move) {
  if (Game* game = getPlayerGame(client)) game->setPlayerTurnData(client, move);
}

void HostedGames::handle(Client& client, const msg::GameMsg& line) {
  const Game* game = getPlayerGame(client);
  if (!game) return;
  // Written once and shared by all recipients. The sender is among the players, so its line, as
  // signed here, is offered to it too.
  const SharedLine relayed = Client::chatLine(encodeServerMessage(signedBy(client, line, *game)));
  const bool fromOnlooker = !client.getLocationIndex();
  for (rules::GameClient* player : game->getPlayers()) connectionOf(player).sendChat(relayed, fromOnlooker);
}

void HostedGames::handle(Client& client, const msg::GetGames& filter) {
  // `sendWritten` does nothing for a connection without a channel, so this one gets the message
  // itself.
  if (client.isStandAlone()) return client.send(encodeServerMessage(listFor(client, filter)));
  const std::string& line = writeList(client, filter);
  client.countAnswer(line.size());
  client.sendWritten(line);
}

msg::GameList HostedGames::listFor(const Client& asker, const msg::GetGames& filter) const {
  // Each address's oldest game first, then each one's second and so on, so that where the list is cut to
  // fit its line, a crowd from a few addresses cannot push out the game of anyone else.
  std::vector<std::pair<std::size_t, const Game*>> ranked;
  std::map<std::string_view, std::size_t> listedFrom;
  for (const Hosted& hosted : games_) {
    // The counter gives each listed game its rank within its address. Games A1, A2, A3, B1, oldest
    // first, get ranks 0, 1, 2, 0 and are sorted to A1, B1, A2, A3.
    if (isListed(*hosted.game, filter, asker.getGameName()))
      ranked.emplace_back(listedFrom[hosted.address]++, hosted.game.get());
  }
  // Must be a stable sort, so that games of equal rank stay in order of age.
  std::ranges::stable_sort(ranked, {}, &std::pair<std::size_t, const Game*>::first);
  msg::GameList list;
  for (const auto& [rank, game] : ranked) list.games.push_back(listEntry(*game));
  return list;
}

const std::string& HostedGames::writeList(const Client& asker, const msg::GetGames& filter) {
  // The key must tell apart all filters that give different lists. An absent state or tag looks
  // like an empty one after `value_or`, so flags for their presence are added. Writing the parts
  // as a JSON array keeps neighbouring values from running together.
  const std::string key =
      dumpJson(Json::array({asker.getGameName(), filter.game_state.value_or(""),
                            filter.players_max.value_or(-1), filter.game_tag.value_or(""),
                            filter.game_state.has_value(), filter.game_tag.has_value(), filter.matchesNone}));
  const Millis now = loop_.now();
  const auto written = writtenLists_.find(key);
  // Askers with the same key share one line for a poll period, so many requests cost one list; a
  // change in the games may show that much later.
  if (written != writtenLists_.end() && now < written->second.at + kPollPeriod) return written->second.line;
  // Clearing out old lists whenever a new one is made keeps the map to the filters of about the
  // last period.
  std::erase_if(writtenLists_, [now](const auto& entry) { return now >= entry.second.at + kPollPeriod; });
  WrittenList& list = writtenLists_[key];
  list = {now, dumpJson(encodeServerMessage(listFor(asker, filter)))};
  return list.line;
}

// Estimates the bytes written when every member is sent a players info with everyone's entry.
// Three members with entries of 100, 200 and 300 bytes give 600 for each copy and 1800 in all.
std::size_t HostedGames::playersInfoFanOut(const Game* game) {
  if (!game) return 0;
  std::size_t entries = 0;
  for (rules::GameClient* player : game->getPlayers()) entries += connectionOf(player).playerEntryBytes();
  return entries * game->getPlayers().size();
}

// Only open games count, so one that has started makes room for another from the same address.
std::size_t HostedGames::openGamesOf(const std::string& address) const {
  return static_cast<std::size_t>(std::ranges::count_if(games_, [&](const Hosted& hosted) {
    return hosted.address == address && hosted.game->getState() == rules::GameStatus::Open;
  }));
}

bool HostedGames::isSeatedInRunningGame(const Client& client) const {
  const Game* game = getPlayerGame(client);
  return game && game->getState() == rules::GameStatus::Started && client.getLocationIndex();
}

// Does nothing for a client without an open game, so callers need not ask first.
void HostedGames::remove(Client& client) {
  if (Game* game = getPlayerGame(client)) game->removePlayer(client);
}

void HostedGames::cancelAll() {
  // `cancelGame` closes a game but leaves its entry in place, which this loop over `games_`
  // depends on.
  for (const Hosted& hosted : games_) {
    if (hosted.game->getState() != rules::GameStatus::Closed) cancelGame(*hosted.game);
  }
}

// Destroys the games along with their subscriptions, so it must not run from inside a game's own
// event, such as a listener to `GameClose`.
void HostedGames::dropClosed() {
  std::erase_if(games_,
                [](const Hosted& hosted) { return hosted.game->getState() == rules::GameStatus::Closed; });
}

// The handlers refer to the game, so the subscriptions are stored beside it and must not be used
// beyond its life.
Subscriptions HostedGames::follow(Game& game) {
  Game::Events& events = game.events();
  Subscriptions subscriptions;
  subscriptions.push_back(events.GameJoin.on([&game](rules::GameClient* joiner) {
    connectionOf(joiner).noteEnteredGame();
    const Json notice = encodeServerMessage(msg::GameJoin{joiner->getPlayerHandle(), game.getId()});
    for (rules::GameClient* player : game.getPlayers()) connectionOf(player).sendJoinNotice(*joiner, notice);
  }));
  subscriptions.push_back(events.GameLeave.on([&game](const rules::GameClient* leaver) {
    const Json notice =
        encodeServerMessage(msg::GameLeave{leaver->getPlayerHandle(), leaver->getLocationIndex()});
    for (rules::GameClient* player : game.getPlayers()) connectionOf(player).sendLeaveNotice(*leaver, notice);
  }));
  subscriptions.push_back(events.GameStart.once([this, &game] {
    // The members' start messages are queued before the server's own listeners hear of the start.
    announceStart(game);
    GameStart.emit();
  }));
  subscriptions.push_back(events.GameClose.once([this] { GameClose.emit(); }));
  return subscriptions;
}

HostedGames::Game* HostedGames::getGame(const std::string& gameId) const {
  const Hosted* hosted = findOpen(games_, gameId);
  return hosted ? hosted->game.get() : nullptr;
}

HostedGames::Game* HostedGames::getPlayerGame(const Client& client) const {
  // The membership test guards the dereference of the id. A client whose game has closed gets
  // null, like one without a game.
  return client.isInGame() ? getGame(*client.getGameId()) : nullptr;
}

// Cancelling, starting and finishing all pass through here: the id must be that of the client's
// current game and the client its owner. Otherwise the request is dropped without an answer.
HostedGames::Game* HostedGames::getOwnGame(const Client& client, const std::string& gameId) const {
  Game* game = client.getGameId() == gameId ? getGame(gameId) : nullptr;
  return game && game->isOwner(client) ? game : nullptr;
}

}  // namespace velmora::gs
