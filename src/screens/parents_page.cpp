/*
 * Lays out a hub page: the player's own figures in a row, the leaderboard below them and a column
 * of buttons that lead to other scenes. Everything is built once in onCreate. The leaderboard runs
 * its own requests, and the page has only to stop them when it is left.
 */
#include "screens/parents_page.h"

#include <fmt/core.h>

#include "app/scene_names.h"
#include "screens/login_view.h"
#include "ui/backgrounds.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace velmora::screens {
namespace {

constexpr double kStatisticsY = 132;
constexpr Point kLeaderboardCorner{40, 252};
constexpr Point kButtonsCentre{862, 482};
/// Wider than the buttons' picture, so that a long word such as "Регистрация" or "Einstellungen" is set
/// nearly as large as the short ones beside it. It reaches from the leaderboard's frame nearly to the
/// screen's in a 4:3 window.
constexpr double kButtonWidth = 288;

}  // namespace

void ParentsPage::onCreate(const platform::SceneParams& /*params*/) {
  ui::createBG(core, view);
  addCornerButton("home", [this] { leaveTo(scenes::MenuScreenName); });
  addHeading(core.i10l.text("parentsPageTitle", core.playerName()));
  addStatistics();
  leaderboard_.emplace(core, database_, view.group().at(kLeaderboardCorner));
  addButtons();
}

void ParentsPage::onExit() {
  // The leaderboard exists only once onCreate has run. The activity indicator belongs to the
  // stage, so it would stay up in the next scene if a request were still under way.
  if (leaderboard_) leaderboard_->stopWaiting();
}

void ParentsPage::addStatistics() {
  constexpr double kColumnWidth = 240;
  const app::Statistics& stats = core.character.GetStats();
  // Four columns of 240 lie evenly about the centre, at -360, -120, 120 and 360 from it. Labels
  // are 20 narrower, which keeps neighbours apart.
  double x = ui::kCentre.x - 1.5 * kColumnWidth;
  std::vector<ui::Text> labels;
  for (const auto& [key, value] :
       {std::pair{"position", stats.rank}, {"xp", stats.xp}, {"play", stats.play}, {"win", stats.win}}) {
    labels.push_back(
        ui::newLabel(
            core, view, fmt::format("{}:   {}", core.i10l.getString(key), value),
            {.size = theme::messageTitleFontSize, .width = kColumnWidth - 20, .font = theme::headerFontName})
            .at(x, kStatisticsY));
    x += kColumnWidth;
  }
  // Needs all four labels, so it runs after the loop.
  ui::shareBaseline(labels);
}

void ParentsPage::addButtons() {
  constexpr double kStep = 98;
  const ui::Group column = view.group().centred().at(kButtonsCentre);
  const auto add = [&](const char* key, const char* icon, Callback onRelease) {
    const double y = static_cast<double>(column.childCount()) * kStep;
    ui::newTextImageButton(core, column, key, icon, std::move(onRelease),
                           {.image = theme::ButtonImageName,
                            .over = theme::ButtonOverImageName,
                            .size = theme::buttonFontSize - 6,
                            .width = kButtonWidth,
                            .overlayScale = 0.6,
                            .overlayOffset = -84})
        .setY(y);
  };
  // Keeps the pointer and not the text, so it may be given only names that live as long as the
  // buttons, such as the scene constants.
  const auto to = [this](const char* scene) { return [this, scene] { leaveTo(scene); }; };

  // Offered only to a user registered without an address. When it is left out, the other buttons
  // move up one step of 98, as rows are counted by children.
  if (core.user.isRegisteredAnonimously()) {
    add("register", "vsign", [this] { showUserRegisterView(core, view, [] {}); });
  }
  add("rules", "hint", to(scenes::RulesScreenName));
  add("rateus", "rateus", to(scenes::FeedbackScreenName));
  add("settingsHeading", "settings", to(scenes::gameSettingsName));
  add("aboutHeading", "about", to(scenes::aboutName));
}

}  // namespace velmora::screens
