/// Plays the game-data messages strictly one after the other, each waiting for the animations of the last.
#pragma once

#include <deque>
#include <functional>

#include "base/event_loop.h"
#include "rules/game_data.h"

namespace velmora::game {

class GameEventQueue {
 public:
  static constexpr Millis kTick = 100ms;

  using Handler = std::function<void(const rules::GameData&)>;
  enum class Step { Done, Holds };
  /// An action that holds must see to it that `actionEnded` is called later.
  using Action = std::function<Step()>;

  explicit GameEventQueue(EventLoop& loop) : loop_(loop) {}

  /// Discards whatever was waiting, and from now on hands over at most one message a tick.
  void start(Handler handler);
  void stop() { timer_.cancel(); }

  /// A GameState makes the messages that are still waiting obsolete, and takes their place.
  void addEventEntry(rules::GameData message);
  /// Adds a step to the message being played, which is over when its last step is.
  void addAction(Action action) { actions_.push_back(std::move(action)); }
  void actionEnded() { holding_ = false; }

 private:
  void pump();
  void run();

  EventLoop& loop_;
  Handler handler_;
  std::deque<rules::GameData> entries_;
  std::deque<Action> actions_;
  bool playing_ = false;
  bool holding_ = false;
  Timer timer_;
};

}  // namespace velmora::game
