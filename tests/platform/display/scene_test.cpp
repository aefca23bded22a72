/*
 * Runs a SceneManager with scenes that log each of their hooks, so that the order of creating,
 * entering, leaving and destroying can be compared as a list. The fixture registers four names and
 * goes to "menu" first, then empties the log, so each test starts with the menu on show. Tests
 * change scenes, advance the virtual clock through effects and tap at (50, 50) to learn whether
 * the scene underneath can be reached.
 */
#include "platform/scene/scene_manager.h"
#include "stage_fixture.h"

namespace velmora::platform {
namespace {

class LoggingScene : public Scene {
 public:
  LoggingScene(Stage& stage, SceneManager& scenes, std::vector<std::string>& log)
      : Scene(stage), scenes_(scenes), log_(log) {}

  void say(const std::string& event) { log_.push_back(name() + " " + event); }

 private:
  void onCreate(const SceneParams& params) override {
    say(params.isOverlay ? "create overlay" : "create");
    // Overlays get no tap area of their own, so a logged tap proves that the touch reached an
    // ordinary scene.
    if (!params.isOverlay) view.rectAt({0, 0, 100, 100}).onTap([this] { say("tap"); });
  }
  void onEnter(const SceneParams& params) override {
    say("enter from " + params.fromScene);
    // Asks for another change from inside the hook of the one still under way.
    if (name() == "forward") scenes_.gotoScene("menu");
  }
  void onExit() override { say("exit"); }
  void onDestroy() override { say("destroy"); }
  void onOverlayBegan(const std::string& overlay) override { say("under " + overlay); }
  void onOverlayEnded(const std::string& overlay) override { say("rid of " + overlay); }

  SceneManager& scenes_;
  std::vector<std::string>& log_;
};

struct SceneTest : StageFixture {
  SceneTest() {
    for (const char* name : {"menu", "game", "settings", "forward"}) {
      scenes.add(name, [this] { return std::make_unique<LoggingScene>(stage, scenes, log); });
    }
    scenes.gotoScene("menu");
    log.clear();
  }

  // As a member of the derived struct it is destroyed before the stage and the log, to which its
  // scenes hold references.
  SceneManager scenes{stage};
};

TEST_F(SceneTest, ALeftSceneIsKeptWithoutItsTimersUntilItIsRemoved) {
  scenes.current()->timers.after(1s, note("timer"));
  scenes.gotoScene("game");
  // The menu's timer would have been due after one second. It stays silent now and after the
  // return, while the menu itself is entered again without a second "create".
  loop.advance(2s);
  EXPECT_FALSE(driver.sees("menu"));
  scenes.gotoScene("menu");
  scenes.removeHidden();
  EXPECT_THAT(log, ElementsAre("menu exit", "game create", "game enter from menu", "game exit",
                               "menu enter from game", "game destroy"));
}

TEST_F(SceneTest, AnOverlayIsModalAndGoesAfterItsEffect) {
  scenes.showOverlay("settings", {.effect = Effect::Fade, .time = 400ms});
  loop.advance(1s);
  // The overlay has no tap handler, yet the menu under it must not hear this.
  driver.tap({50, 50});
  EXPECT_THAT(takeLog(),
              ElementsAre("settings create overlay", "menu under settings", "settings enter from menu"));

  scenes.hideOverlay(Effect::ZoomInOutFade);
  // The exit hooks have run at once, but the overlay still blocks touches until its effect ends;
  // only then is it destroyed and the menu open to taps.
  driver.tap({50, 50});
  EXPECT_THAT(takeLog(), ElementsAre("settings exit", "menu rid of settings"));
  loop.advance(500ms);
  driver.tap({50, 50});
  EXPECT_THAT(log, ElementsAre("settings destroy", "menu tap"));
}

TEST_F(SceneTest, AChangeDuringAnEffectLeavesOneSceneAtRest) {
  scenes.gotoScene("game", {.effect = Effect::ZoomInOutFade});
  // The menu has been left but is still being drawn by the effect, so it must not be removed as
  // hidden yet.
  scenes.removeHidden();
  loop.advance(100ms);
  EXPECT_TRUE(driver.sees("menu"));
  scenes.showOverlay("settings", {.effect = Effect::Fade});
  scenes.gotoScene("game");
  loop.advance(1s);
  ASSERT_EQ(layer.childCount(), 1U);
  // Full bounds and an alpha of 1 show that the interrupted effects left no half-finished zoom or
  // fade on the view.
  EXPECT_EQ(scenes.current()->view.screenBounds(), (Rect{0, 0, 100, 100}));
  EXPECT_EQ(scenes.current()->view.alpha(), 1);
}

TEST_F(SceneTest, AChangeAskedForByAHookWaitsItsTurn) {
  scenes.gotoScene("forward");
  // The entry of "forward" is complete before its exit begins. The menu was kept, so it is entered
  // without being created again.
  EXPECT_THAT(log, ElementsAre("menu exit", "forward create", "forward enter from menu", "forward exit",
                               "menu enter from forward"));
  EXPECT_THROW(scenes.gotoScene("nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, ASceneOutlivesWhicheverOfItsCallbacksRemovesIt) {
  // Three ways to have a scene's own callback run: a timer, the end of a transition and a tap. The
  // first two fire when the loop advances, the tap at once.
  const std::vector<std::function<void(Scene&, Callback)>> triggers{
      [](Scene& scene, Callback act) { scene.timers.after(1ms, std::move(act)); },
      [](Scene& scene, Callback act) { scene.transitions.to(scene.view, {.onComplete = std::move(act)}); },
      [this](Scene& scene, Callback act) {
        driver.tap(scene.view.rectAt({0, 0, 9, 9}).onTap(std::move(act)));
      }};
  for (const auto& trigger : triggers) {
    scenes.gotoScene("game");
    auto& game = static_cast<LoggingScene&>(*scenes.current());
    trigger(game, [&] {
      scenes.gotoScene("menu");
      scenes.removeHidden();
      // The scene has just been left and removed, but say reads its name and its log reference, so
      // the object must last until its callback returns. Being the last entry also shows that no
      // hook logs after it.
      game.say("is still here");
    });
    loop.advance(1s);
    EXPECT_EQ(takeLog().back(), "game is still here");
  }
}

}  // namespace
}  // namespace velmora::platform
