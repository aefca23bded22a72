/*
 * Drives the queue on a virtual clock and records the type and time of each message it plays. The
 * handler that start() installs notes the message first and then runs a callback, through which a
 * test adds actions or stops the queue.
 */
#include "game/flow/game_event_queue.h"

#include <gmock/gmock.h>

namespace velmora::game {
namespace {

using rules::GameDataType;
using testing::ElementsAre;
using testing::Pair;
using Step = GameEventQueue::Step;

class Queue : public testing::Test {
 protected:
  void start(const Callback& onMessage = [] {}) {
    queue.start([this, onMessage](const rules::GameData& message) {
      played.emplace_back(rules::typeOf(message), loop.now());
      onMessage();
    });
  }

  // Declared before the queue, which takes it by reference and so must be built after it and
  // destroyed before it.
  EventLoop loop{EventLoop::Clock::Virtual};
  GameEventQueue queue{loop};
  std::vector<std::pair<GameDataType, Millis>> played;
};

TEST_F(Queue, PlaysABurstInOrderOneMessageATickAndDropsWhatCameBeforeTheStart) {
  queue.addEventEntry(rules::GameDone{});
  start();
  queue.addEventEntry(rules::BidReceived{});
  queue.addEventEntry(rules::BidResults{});
  queue.addEventEntry(rules::SelectWorker{});
  loop.advance(1s);
  EXPECT_THAT(played,
              ElementsAre(Pair(GameDataType::BidReceived, 100ms), Pair(GameDataType::BidResults, 200ms),
                          Pair(GameDataType::SelectWorker, 300ms)));
}

TEST_F(Queue, AStepThatHoldsKeepsTheNextMessageWaiting) {
  std::vector<Millis> steps;
  start([&] {
    // Only the first message adds actions; the second would otherwise queue the three steps again.
    if (played.size() > 1) return;
    for (const Step outcome : {Step::Done, Step::Holds, Step::Done}) {
      // The comma notes the time and then returns the outcome. `outcome` is copied because the
      // loop variable is gone when the action runs.
      queue.addAction([&, outcome] { return steps.push_back(loop.now()), outcome; });
    }
  });
  queue.addEventEntry(rules::NewTurn{});
  queue.addEventEntry(rules::BidReceived{});
  // The first two steps run with the message at 100ms, and the second one holds. Released at
  // 950ms, the third runs at the 1000ms tick, and the next message follows at 1100ms.
  loop.advance(950ms);
  queue.actionEnded();
  loop.advance(1s);
  EXPECT_THAT(steps, ElementsAre(100ms, 100ms, 1000ms));
  EXPECT_THAT(played,
              ElementsAre(Pair(GameDataType::NewTurn, 100ms), Pair(GameDataType::BidReceived, 1100ms)));
}

TEST_F(Queue, AGameStateTakesThePlaceOfTheWaitingMessages) {
  start();
  queue.addEventEntry(rules::SelectWorker{});
  queue.addEventEntry(rules::GameState{});
  loop.advance(1s);
  EXPECT_THAT(played, ElementsAre(Pair(GameDataType::GameState, 100ms)));
}

TEST_F(Queue, AHandlerCanStopIt) {
  start([&] { queue.stop(); });
  queue.addEventEntry(rules::GameDone{});
  queue.addEventEntry(rules::NewTurn{});
  loop.advance(1s);
  EXPECT_THAT(played, ElementsAre(Pair(GameDataType::GameDone, 100ms)));
  // A stopped queue leaves no timer behind, so the second message has nothing that could still
  // play it.
  EXPECT_FALSE(loop.timeToNextTimer());
}

}  // namespace
}  // namespace velmora::game
