/// The local player's game record: the parameters of this game and the last, and the statistics.
#pragma once

#include <cstdint>

#include "app/statistics.h"
#include "base/event_loop.h"
#include "gs/game_params.h"

namespace velmora::app {

class DBManager;
class User;

class Character {
 public:
  struct Achieved {
    bool newHighScore = false;
    bool rankUp = false;
  };

  Character(const EventLoop& loop, User& user) : loop_(loop), user_(user) {}

  /// Begins setting up a game. The one before becomes the previous game.
  void New(gs::GameParams params);
  /// The live record, which the set-up screens and the game screen fill in.
  gs::GameParams& getCurrGameParams() { return currGame_; }
  const gs::GameParams& getCurrGameParams() const { return currGame_; }
  const gs::GameParams& getPrevGameParams() const { return prevGame_; }

  const Statistics& GetStats() const { return stats_; }
  int GetRank() const { return stats_.rank; }
  int GetGameScore() const { return currGame_.score.value_or(0); }
  int GetGamePosition() const { return currGame_.position.value_or(0); }

  // Each of these three also tells the user database, while the player is logged in.
  void submitPlay();
  void submitQuit();
  /// A game raises the rank by one at most.
  Achieved UpdateGameResults(int position, int score);

  /// Takes the account's statistics when they are at least as new as ours, or when forced.
  void UpdateFromServer(const Json& record, bool force);

  void Load(const DBManager& db);
  void Save(DBManager& db) const;

 private:
  const EventLoop& loop_;
  User& user_;
  gs::GameParams currGame_;
  gs::GameParams prevGame_;
  Statistics stats_;
  /// When a game result or a merge last changed the statistics, in seconds since 1970.
  std::int64_t updateAt_ = 0;
};

}  // namespace velmora::app
