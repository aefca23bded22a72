/*
 * Feeds queued messages to the handler one at a time and runs the steps that each message adds. A
 * tick pumps first and then runs, so a message's steps start in the tick that hands it over.
 */
#include "game/flow/game_event_queue.h"

namespace velmora::game {
namespace {

template <class Item>
Item takeFirst(std::deque<Item>& items) {
  Item first = std::move(items.front());
  items.pop_front();
  return first;
}

}  // namespace

void GameEventQueue::start(Handler handler) {
  handler_ = std::move(handler);
  entries_.clear();
  actions_.clear();
  playing_ = false;
  holding_ = false;
  timer_ = loop_.every(kTick, [this] {
    pump();
    run();
  });
}

void GameEventQueue::addEventEntry(rules::GameData message) {
  if (std::holds_alternative<rules::GameState>(message)) entries_.clear();
  entries_.push_back(std::move(message));
}

void GameEventQueue::pump() {
  if (playing_ || entries_.empty()) return;
  playing_ = true;
  handler_(takeFirst(entries_));
}

void GameEventQueue::run() {
  while (!holding_ && !actions_.empty()) {
    // Set beforehand, so that an action may end itself before it returns.
    holding_ = true;
    if (takeFirst(actions_)() == Step::Done) holding_ = false;
  }
  // A message without steps is thus over in its own tick, and the next tick may take another.
  if (!holding_) playing_ = false;
}

}  // namespace velmora::game
