/*
 * Walks through the screens beside the game: profile and leaderboard, settings, about, review and
 * rules, and the overlays shown above other screens. Each function drives one device in a fresh
 * World, mostly by tapping nodes by name. Every step starts from the screen that the step before
 * it left, so a shot can't be moved or dropped without its taps.
 */
#include "app/scene_names.h"
#include "base/json.h"
#include "harness/routes.h"
#include "shots/studio.h"

namespace velmora::shots {
namespace {

std::string bestPlayers() {
  Json players = Json::array();
  // Each player has three quarters of the xp of the one before, in whole numbers: 48250, 36187,
  // 27140 and so on, so the list comes out already sorted. The other figures follow from xp; the
  // first row gets rank 12, 160 plays and 68 wins.
  int xp = 48'250;
  for (const char* name : {"Marco", "Zenobia", "Hanno the Navigator of Carthage", "Ariadne", "Benedetto",
                           "Dido", "Nikos", "Theodora", "Yusuf", "Livia"}) {
    players.push_back(
        {{"username", name}, {"xp", xp}, {"rank", xp / 4000}, {"play", xp / 300}, {"win", xp / 700}});
    xp = xp * 3 / 4;
  }
  return dumpJson({{"results", players}});
}

void shootProfile(const Studio& studio) {
  harness::World world;
  harness::Device& device = world.addDevice(studio.dressed());
  device.tapWhenReady("settings");
  studio.shoot(device, "profile", 5s);

  device.core().consts.userDB_cloudAddress = "https://users.example";
  device.http.answer("https://users.example", 200, bestPlayers());
  device.app().parseInteg.init({});
  device.driver.tap("go");
  // Just 110 ms pass after the tap, to catch the screen still waiting. The next shot adds the
  // default 700 ms.
  studio.shoot(device, "profile-waiting", 110ms);
  studio.shoot(device, "profile-leaderboard");
}

void shootPages(const Studio& studio) {
  harness::World world;
  harness::Device& device = world.addDevice(studio.dressed());
  device.tapWhenReady("settings");
  device.driver.advance(5s);
  const auto visit = [&](const char* button, const char* name) {
    device.tapWhenReady(button);
    studio.shoot(device, name, 400ms);
  };

  visit("settings", "settings");
  device.tapWhenReady("back");
  visit("about", "about");
  // Still the page opened by the visit above, 13 s further on.
  studio.shoot(device, "about-end", 13s);
  device.tapWhenReady("back");
  visit("rateus", "review");
  visit("star5", "review-pleased");
  // No step back is needed between the two ratings: both stars are tapped on the same review page.
  visit("star2", "review-displeased");
  device.tapWhenReady("back");
  visit("hint", "rules");
  device.driver.wheel(platform::kCanvasCentre, -14);
  studio.shoot(device, "rules-scrolled");
  device.tapWhenReady("back");
  // Changed only after the rules have been shot. No answer is set for this address here, so the
  // second visit ends in the error alert.
  device.core().consts.ruleURL = "https://rules.example";
  visit("hint", "rules-error");
  device.driver.tap("alertButton1");
  // Goes through the navigator directly, without tapping a button.
  device.core().navigator.gotoScene(scenes::MoreGamesScreenName);
  studio.shoot(device, "more-games");
}

void shootOverlays(const Studio& studio) {
  harness::World world;
  harness::Device& device = world.addDevice(studio.dressed());
  device.driver.advance(6s);
  device.core().navigator.showOverlay(scenes::FeedbackScreenName);
  device.tapWhenReady("star4");
  studio.shoot(device, "review-overlay");
  // The review has to be closed before the game is created, or it would still lie over the screen
  // that the settings are opened from.
  device.driver.tap("erase");
  harness::createGame(device, {.players = 4});
  device.tapWhenReady("settings");
  studio.shoot(device, "settings-overlay");
}

}  // namespace

void shootSideScreens(const Studio& studio) {
  shootProfile(studio);
  shootPages(studio);
  shootOverlays(studio);
}

}  // namespace velmora::shots
