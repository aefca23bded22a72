/*
 * Runs a `playerAI` for each computer seat and turns the move that the seat owes into a message.
 * `observe` keeps the shared market outlook and the players up to date, so it must see a turn's
 * messages before moves are asked for. The replica supplies the state, and its progress records
 * which moves are made.
 */
#include "rules/ai/computer_players.h"

#include <fmt/core.h>

#include "base/json.h"
#include "rules/codec/messages_json.h"

namespace velmora::rules {

ComputerPlayers::ComputerPlayers(const RulesData& rules, bool extendedRules, Random& random)
    : rules_(rules), random_(random) {
  setExtendedRules(extendedRules);
}

// The tile lists depend on this option, so both change together.
void ComputerPlayers::setExtendedRules(bool extendedRules) {
  extendedRules_ = extendedRules;
  gameTiles_ = gameTiles(rules_, extendedRules);
}

void ComputerPlayers::add(Seat seat) {
  // The first seat is the key, the second goes to the player's constructor. A seat that has a
  // player keeps it, with all it has learnt.
  players_.try_emplace(seat, seat, rules_, outlook_, random_);
}

void ComputerPlayers::observe(const GameData& message, const Replica& replica) {
  const TurnProgress& progress = replica.progress;
  if (std::holds_alternative<NewTurn>(message) || std::holds_alternative<GameState>(message)) {
    outlook_.newTurn(rules_, progress.turn(), replica.players, progress.ring());
  } else if (std::holds_alternative<PostTradeResults>(message)) {
    for (auto& player : players_) player.second.OnTradeResults(progress.trade());
  }
}

std::optional<TurnData> ComputerPlayers::makeMove(Seat seat, Replica& replica) {
  const std::optional<Move> owed = replica.progress.owedBy(seat);
  const PlayerData* data = replica.find(seat);
  if (!owed || data == nullptr || !plays(seat)) return std::nullopt;

  std::optional<TurnData> move = choose(*owed, players_.at(seat), *data, replica);
  // Without a choice the move is not marked, so the seat still owes it.
  if (!move) return std::nullopt;
  replica.progress.markMade(seat);
  if (keepsLog_) {
    logs_[seat].push_back(
        fmt::format("turn {}: {}", replica.progress.turn(), dumpJson(encodeTurnData(*move))));
  }
  return move;
}

std::vector<TurnData> ComputerPlayers::makeMoves(Replica& replica) {
  std::vector<TurnData> moves;
  // A copy, so that marking moves as made cannot disturb the set being walked.
  const SeatSet awaited = replica.progress.detail().awaited;
  for (const Seat seat : awaited) {
    if (const std::optional<TurnData> move = makeMove(seat, replica)) moves.push_back(*move);
  }
  return moves;
}

std::optional<TurnData> ComputerPlayers::choose(Move move, playerAI& player, const PlayerData& data,
                                                const Replica& replica) {
  const TurnProgress& progress = replica.progress;
  const Seat seat = player.mind().loc;
  switch (move) {
    case Move::Bid:
      return Bid{seat, player.GetWorkerBid(data, progress.offer(), progress.placesAfterFirstPlayer(seat))};
    case Move::Pick:
      if (const std::optional<Kind> kind = player.PickWorker(data, progress.offer()))
        return Pick{seat, *kind};
      break;
    case Move::Build: {
      // The player builds on the record's own copy, which leaves the replica's data as it was.
      BuildRecord record{seat, data};
      player.AutoBuildPhase(record.data, gameTiles_, extendedRules_);
      return record;
    }
    case Move::PlacePirate: return PirateMove{player.PlacePirate(replica.players, progress.trade())};
  }
  return std::nullopt;
}

void ComputerPlayers::saveLog(
    const std::function<void(const std::vector<std::string>& lines, const std::string& name)>& save) const {
  // Only seats with a logged move have an entry, so without `keepLog` nothing is saved.
  for (const auto& [seat, lines] : logs_)
    save(lines, fmt::format("AI{}_{}", number(seat), rules_.locations[seat].city));
}

}  // namespace velmora::rules
