// velmora-bench: what a frame of the board costs at 1280 x 720, waiting for each frame to finish.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <deque>

#include "base/json.h"
#include "gs/server/varkon_gs.h"
#include "harness/routes.h"
#include "harness/touch_player.h"
#include "harness/world.h"
#include "lan/lan.h"
#include "lan/raw_peer.h"
#include "platform/system/folders.h"
#include "platform/window/window.h"
#include "ui/backgrounds.h"

namespace velmora::bench {
namespace {

constexpr int kLateTurn = 20;
constexpr int kFullChat = 500;

/// An eight-seat game late in its course, with the player's card open and so many lines in the chat.
platform::Stage& lateBoard(harness::World& world, std::int64_t chatLines) {
  harness::Device& device = world.addDevice();
  harness::createGame(device, {.players = 8});
  const game::Match& match = *harness::matchOf(device);
  int& lowestLevelShown = device.core().state.showGameMsg;
  lowestLevelShown = number(rules::MsgType::USER_MSG) + 1;
  harness::TouchPlayer player(device);
  harness::playUntil({&player}, [&] { return match.progress().turn() >= kLateTurn && match.building; });

  lowestLevelShown = 1;
  for (std::int64_t line = 0; line < chatLines; ++line) {
    device.app().gs.events.GameMsg.emit(
        {.text = fmt::format("{} bales of wool for sale", line), .handle = "Dido"});
  }
  device.driver.advance(3s);
  if (!device.driver.sees("playerCard")) throw std::runtime_error("the player's card is not open");
  return device.stage;
}

void drawWholeFrame(platform::Window& window) {
  window.draw();
  window.finishFrame();
}

void prepareFrame(platform::Window& window) {
  window.prepareFrame();
}

void timeFrames(benchmark::State& state, platform::Stage& stage, void (*frame)(platform::Window&)) {
  constexpr int kWarmUpFrames = 20;
  platform::Window window(stage, {.offscreen = true});
  state.SetLabel(window.rendererName());
  for (int i = 0; i < kWarmUpFrames; ++i) drawWholeFrame(window);
  while (state.KeepRunning()) {
    stage.loop().advance(stage.framePeriod());
    frame(window);
  }
}

void BareWater(benchmark::State& state) {
  EventLoop loop(EventLoop::Clock::Virtual);
  platform::Stage stage(loop, platform::findResourceFolder().value_or("res"));
  ui::createWaterBG(stage.sceneLayer(), /*animate=*/true);
  loop.advance(5s);
  timeFrames(state, stage, drawWholeFrame);
}

void BoardFrame(benchmark::State& state) {
  harness::World world;
  timeFrames(state, lateBoard(world, kFullChat), drawWholeFrame);
}

/// Our own share of that frame: timers, animations, and the walk that turns the tree into triangles.
void BoardUpdate(benchmark::State& state) {
  harness::World world;
  timeFrames(state, lateBoard(world, kFullChat), prepareFrame);
}

void ChatLines(benchmark::State& state) {
  harness::World world;
  timeFrames(state, lateBoard(world, state.range(0)), drawWholeFrame);
}

/// A line of lobby chat a turn of the loop to 2,000 readers, while the whole send room is full and no one
/// can pay for chat. The search for someone who might is made once a poll, not once for every reader.
void LobbyChatInAFullSendRoom(benchmark::State& state) {
  constexpr std::size_t kKiB = 1024;
  EventLoop loop(EventLoop::Clock::Virtual);
  lan::Lan lan(loop);
  lan::Host& host = lan.addHost();
  const auto readers = static_cast<std::size_t>(state.range(0));
  gs::VarkonGS server(
      {loop, host, [](std::string_view) {}}, "key", Random(1),
      {.connectionsPerAddress = readers + 1, .connectionsInAll = readers + 1, .sendRoomInAll = 256 * kKiB});
  server.serveDedicated({host.getIP(), gs::gameServerRemotePort});
  const std::string handshook =
      R"({"_handshook":1,"key":"key","handle":"H","data":{"gameName":"nevix","clientBuildNum":35,"metaDataVersion":99}})";
  std::deque<lan::RawPeer> peers;
  for (std::size_t i = 0; i <= readers; ++i) peers.emplace_back(host, server.ownEnd()).say(handshook);
  const auto drainAll = [&] {
    for (lan::RawPeer& peer : peers) {
      while (peer.nextLine()) {
      }
    }
  };
  loop.advance(1s);
  drainAll();
  const std::string line = dumpJson({{"_global_msg", std::string(2000, 'c')}});
  while (state.KeepRunning()) {
    peers.front().say(line);
    loop.advance(300ms);
    drainAll();
  }
}

void inRealMilliseconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BareWater)->Apply(inRealMilliseconds);
BENCHMARK(BoardFrame)->Apply(inRealMilliseconds);
BENCHMARK(BoardUpdate)->Apply(inRealMilliseconds);
BENCHMARK(ChatLines)->Arg(50)->Arg(5000)->Apply(inRealMilliseconds);
BENCHMARK(LobbyChatInAFullSendRoom)->Arg(2000)->Apply(inRealMilliseconds);

}  // namespace
}  // namespace velmora::bench

BENCHMARK_MAIN();
