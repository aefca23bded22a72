/*
 * Drives the lobby as players do, by taps and typing on simulated devices, and checks what they
 * then see and which scene follows. The devices share one world, whose loop moves only when a test
 * or a driver advances it, so moments between a tap and its effect can be examined. Tests in
 * remote mode start the server before a device enters the lobby. Some tests go on into the game,
 * and others break the connection to see how the lobby recovers.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "app/scene_names.h"
#include "app/theme.h"
#include "harness/routes.h"
#include "harness/world.h"
#include "platform/window/window.h"

namespace velmora::lobby {
namespace {

using gs::GameStartAction;
using harness::Device;
using harness::Mode;

struct InLobby : testing::Test {
  Device& enter(const char* name, Mode mode, GameStartAction action) {
    Device& device = world.addDevice({.nickname = name});
    harness::openLobby(device, mode, action);
    // Gives the lobby time to connect. Without it a remote lobby would still show its connecting
    // label.
    world.loop.advance(2s);
    return device;
  }

  harness::World world;
};

TEST_F(InLobby, TheFormWritesTheParametersAndRemembersThemForTheNextGame) {
  Device& device = enter("Dido", Mode::Single, GameStartAction::CREATE);
  // A reference, so the checks after the taps read what the form has written since.
  const gs::GameParams& params = device.core().character.getCurrGameParams();
  EXPECT_EQ(params.players_max, 8);
  device.driver.tap("playersNumber/segment3");
  device.driver.tap("isPrivateGame/segment1");
  device.driver.tap("extendedRules");
  // Tapping extendedRules opens a message box, which has to be closed before the form can be used
  // again.
  device.driver.tap("messageBox/OKButtonText");
  device.driver.tap("tag");
  // No Enter follows: creating the game must take over a tag that is still being edited.
  device.driver.type("still typing");
  int gamesCreated = 0;
  const Subscription counting = device.app().gs.events.GameCreate.on([&](const auto&) { ++gamesCreated; });
  // The point is taken once, so that the second tap lands on the same spot whatever the first has
  // done to the button. Both taps together may create just one game.
  const Point create = device.driver.centreOf("createNewGame");
  device.driver.tap(create);
  device.driver.tap(create);
  world.loop.advance(1s);
  EXPECT_EQ(device.scene(), "Act1");
  EXPECT_EQ(gamesCreated, 1);
  EXPECT_EQ(params.game_criteria, "still typing");

  device.restart();
  harness::openLobby(device, Mode::Single, GameStartAction::CREATE);
  const gs::GameParams& next = device.core().character.getCurrGameParams();
  // The third segment stands for 4 players. The first start showed 8, so a 4 here can only have
  // been remembered.
  EXPECT_EQ(next.players_max, 4);
  EXPECT_EQ(next.isPrivateGame, true);
  EXPECT_TRUE(next.extendedRules);
}

TEST_F(InLobby, TheListFollowsTheOpenGamesAndTheSearchTag) {
  world.startRemoteServer();
  Device& dido = enter("Dido", Mode::Remote, GameStartAction::CREATE);
  dido.enter("tag", "purple");
  dido.driver.tap("createNewGame");
  Device& hanno = world.addDevice({.nickname = "Hanno"});
  harness::createGame(hanno, {.mode = Mode::Remote, .players = 3});

  Device& seeker = enter("Mago", Mode::Remote, GameStartAction::JOIN);
  // The "1 / 3" belongs to Hanno's game, with one of its three places taken.
  EXPECT_TRUE(seeker.driver.sees("Dido") && seeker.driver.sees("1 / 3"));
  seeker.enter("tag", "purple");
  world.loop.advance(1s);
  EXPECT_EQ(seeker.driver.findAll("join").size(), 1U);
  EXPECT_FALSE(seeker.driver.sees("Hanno"));

  dido.driver.tap("home");
  world.loop.advance(7s);
  // The tag still hides Hanno's game, so once Dido's has gone no join button is left.
  EXPECT_FALSE(seeker.driver.sees("join"));
}

TEST_F(InLobby, ChatReachesTheOthersAsPlainText) {
  world.startRemoteServer();
  Device& dido = enter("Dido", Mode::Remote, GameStartAction::CREATE);
  Device& hanno = enter("Hanno", Mode::Remote, GameStartAction::JOIN);
  // Angle brackets and a placeholder would be lost or altered if the chat treated the message as
  // markup or as a format string.
  dido.enter("chatInput", "<b>{0}</b>");
  EXPECT_TRUE(hanno.driver.waitFor("Dido: <b>{0}</b>", 1s));
}

TEST_F(InLobby, TheListAndTheChatStayInReachWhenTheWindowChangesShape) {
  world.startRemoteServer();
  harness::createGame(world.addDevice({.nickname = "Dido"}), {.mode = Mode::Remote});
  Device& device = world.addDevice({.nickname = "Mago", .window = {720, 1280}});
  harness::openLobby(device, Mode::Remote, GameStartAction::JOIN);
  ASSERT_TRUE(device.driver.waitFor("join", 3s));
  device.driver.tap("chatInput");
  // Left unsent, so that the resizing below happens in the middle of typing.
  device.driver.type("half");

  for (const Size window : {Size{1680, 720}, Size{960, 720}}) {
    device.stage.resize(window);
    const Rect screen = device.stage.metrics().safe;
    for (const char* name : {"tag", "Dido", "join", "chatInput"}) {
      const platform::Node node = device.driver.find(name);
      // Testing the node first makes a missing one fail here instead of being asked for its
      // bounds.
      EXPECT_TRUE(node && screen.contains(node.screenBounds().centre())) << name;
    }
    EXPECT_GT(device.driver.find("chat").screenBounds().width, 0.95 * screen.width);
  }
  // There is no new tap on the field: the text arrives whole only if both the focus and the first
  // half survived the resizing.
  device.driver.type(" done");
  device.driver.key(platform::Key::Enter);
  EXPECT_TRUE(device.driver.waitFor("Mago: half done", 1s));
  device.driver.tap("join");
  device.driver.advance(1s);
  EXPECT_EQ(device.scene(), "Act1");
}

TEST_F(InLobby, TheLoadingLabelsReadInDarkInkClearOfTheChat) {
  world.startRemoteServer();
  // Gives Mago a game to join.
  harness::createGame(world.addDevice({.nickname = "Dido"}), {.mode = Mode::Remote});
  for (const auto& [name, action, button] : {std::tuple{"Hanno", GameStartAction::CREATE, "createNewGame"},
                                             {"Mago", GameStartAction::JOIN, "join"}}) {
    Device& device = world.addDevice({.nickname = name});
    const auto expectLabel = [&](const char* key) {
      const platform::Node label = device.driver.find(device.core().i10l.text(key));
      // A failure leaves only the lambda, so the rest of the round still runs.
      ASSERT_TRUE(label) << key << " for " << name;
      EXPECT_EQ(label.color(), theme::ColorDarkGrey) << key;
      EXPECT_LE(label.screenBounds().bottom(), device.driver.find("chat").screenBounds().top) << key;
    };
    harness::openLobby(device, Mode::Remote, action);
    // No time has passed since the lobby opened, so the connection is still being made.
    expectLabel("connectToServer");
    device.tapWhenReady(button);
    expectLabel("loading");
    device.driver.advance(1s);
    EXPECT_EQ(device.scene(), "Act1") << name;
  }
}

TEST_F(InLobby, TheGameTakesOverOnlyOnceTheWindowHasDrawnTheLoadingLabel) {
  Device& device = enter("Dido", Mode::Single, GameStartAction::CREATE);
  platform::Window window(device.stage, {.offscreen = true});
  const std::string loading = device.core().i10l.text("loading");
  // Just drawn, so that the next frame is as far off as a window ever makes it.
  window.step();
  device.driver.tap("createNewGame");
  bool labelDrawn = false;
  for (Millis waited = 0ms; waited < 1s && device.scene() == scenes::lobbyScreenName; waited += 1ms) {
    const bool labelShows = device.driver.sees(loading);
    // The label is looked up before the step, because a frame can only contain what was there when
    // it was drawn. The step stands first in the condition so that the window runs in each pass,
    // label or not.
    if (window.step() && labelShows) labelDrawn = true;
    world.loop.advance(1ms);
  }
  EXPECT_TRUE(labelDrawn);
  EXPECT_EQ(device.scene(), "Act1");
}

TEST_F(InLobby, AFailureOnTheWayToTheGameKeepsThePlayerHereToTryAgain) {
  world.startRemoteServer();
  Device& device = enter("Dido", Mode::Remote, GameStartAction::CREATE);
  device.driver.tap("createNewGame");
  // Raised by hand to hit the short time between the tap and the change of scene.
  device.app().gs.events.ClientError.emit("Connection reset by peer");
  world.loop.advance(1s);
  EXPECT_EQ(device.scene(), scenes::lobbyScreenName);
  EXPECT_EQ(device.driver.findAll("alert").size(), 1U);

  device.driver.tap("Reconnect");
  world.loop.advance(2s);
  device.driver.tap("createNewGame");
  world.loop.advance(1s);
  EXPECT_EQ(device.scene(), "Act1");
}

TEST_F(InLobby, OneFailureShowsOneAlertThatRetriesOrGoesWithTheLobby) {
  lan::Host& server = world.startRemoteServer();
  Device& device = enter("Dido", Mode::Remote, GameStartAction::JOIN);
  server.cutConnections();
  // Long enough for further failures to follow the first, which must not pile up more alerts.
  world.loop.advance(20s);
  EXPECT_EQ(device.driver.findAll("alert").size(), 1U);
  device.driver.tap("Reconnect");
  world.loop.advance(2s);
  EXPECT_TRUE(device.app().mediator.isConnected());

  server.cutConnections();
  device.tapWhenReady("Cancel");
  // After Cancel no late retry may raise an alert over the menu.
  world.loop.advance(20s);
  EXPECT_EQ(device.scene(), scenes::MenuScreenName);
  EXPECT_FALSE(device.driver.sees("alert"));
}

}  // namespace
}  // namespace velmora::lobby
