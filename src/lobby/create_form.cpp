/*
 * Lays out the form for a new game: tag, invitations, number of players, privacy and extended
 * rules, with the create button below. The controls start from the previous game's choices where
 * the code reads them, and write each change into params_ at once. The starting values are written
 * too, so a control that is never touched still counts. The create button therefore only has to
 * flush the tag before it calls onCreate.
 */
#include "lobby/create_form.h"

#include <algorithm>

#include "lobby/tag_field.h"
#include "services/services.h"
#include "ui/animations.h"
#include "ui/check_box.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/message_box.h"
#include "ui/segments.h"

namespace velmora::lobby {
namespace {

// The middles and widths of the two columns, and the middles of the rows.
constexpr double kLeftColumn = 372;
constexpr double kLeftWidth = 450;
constexpr double kRightColumn = 790;
constexpr double kRightWidth = 300;
constexpr double kFirstRow = 116;
constexpr double kSecondRow = 270;
constexpr double kThirdRow = 368;
constexpr double kFourthRow = 466;
constexpr double kLabelRise = 66;

}  // namespace

CreateForm::CreateForm(app::Core& core, services::SocialHandler& social, platform::Scene& scene,
                       Callback onCreate)
    : core_(core),
      params_(core.character.getCurrGameParams()),
      previous_(core.character.getPrevGameParams()),
      view_(scene.view.group()) {
  params_.allowAI = true;
  addTag();
  addInvitations(social);
  addPlayerCount();
  addPrivacy();
  addExtendedRules();

  auto create = [this, onCreate = std::move(onCreate)] {
    // Submitted first, so that a tag still being typed is handed over before the game is created.
    tag_.ForceSubmit();
    onCreate();
  };
  ui::scaleButton(ui::newLargeButton(core, view_, "createNewGame", create).at(ui::kCentre.x, kFourthRow),
                  scene);
}

void CreateForm::addLabel(const char* key, Point position, double width) {
  ui::newLabel(core_, view_, core_.i10l.text(key), {.size = theme::messageTitleFontSize - 4, .width = width})
      .at(position.x, position.y - kLabelRise);
}

void CreateForm::addTag() {
  addLabel("gameTag", {kLeftColumn, kFirstRow}, kLeftWidth);
  tag_ =
      newTagField(core_, view_, kLeftWidth, [this](const std::string& tag) { params_.game_criteria = tag; });
  tag_.at(kLeftColumn, kFirstRow);
}

void CreateForm::addInvitations(services::SocialHandler& social) {
  constexpr double kScale = 0.7;
  constexpr double kHalfSpacing = 56;
  constexpr double kRow = kFirstRow + 8;
  // Both handlers keep a reference to social, which must outlive the buttons.
  const auto postLink = [this, &social] {
    social.fbPostHandler(core_.i10l.text("inviteTitle"), core_.i10l.text("inviteText"));
  };
  const auto postStatus = [this, &social] {
    social.twitterPostHandler(core_.i10l.text("inviteText") + " " + core_.links.FBGameURL());
  };
  addLabel("invite", {kRightColumn, kFirstRow}, kRightWidth);
  // The pair straddles the column's middle, at 790 - 56 = 734 and 790 + 56 = 846.
  ui::newRoundImageButton(core_, view_, "facebook", postLink, kScale).at(kRightColumn - kHalfSpacing, kRow);
  ui::newRoundImageButton(core_, view_, "twitter", postStatus, kScale).at(kRightColumn + kHalfSpacing, kRow);
}

void CreateForm::addPlayerCount() {
  const int fewest = core_.consts.rules.minNumPlayers;
  const int most = core_.consts.rules.maxNumPlayers;
  std::vector<std::string> labels;
  for (int count = fewest; count <= most; ++count) labels.push_back(std::to_string(count));

  // A previous count outside the current limits is pulled to the nearest one, and with no previous
  // count the largest is chosen. With limits of 2 and 4, a 6 becomes 4.
  const int chosen = std::clamp(previous_.players_max.value_or(most), fewest, most);
  params_.players_max = chosen;
  // Segments count from 1, so with a minimum of 2 the third segment means 2 + 3 - 1 = 4 players.
  // The initial selection below is the inverse: 4 - 2 + 1 = 3.
  const auto choose = [this, fewest](int segment) { params_.players_max = fewest + segment - 1; };
  addLabel("playersNumber", {kLeftColumn, kSecondRow}, kLeftWidth);
  ui::createSegmentControl(view_, choose, std::move(labels), chosen - fewest + 1, 64)
      .named("playersNumber")
      .setAnchor(0.5, 0.5)
      .at(kLeftColumn, kSecondRow);
}

void CreateForm::addPrivacy() {
  constexpr int kYes = 1;
  constexpr int kNo = 2;
  // A game is public unless the previous one was explicitly private.
  const bool isPrivate = previous_.isPrivateGame.value_or(false);
  params_.isPrivateGame = isPrivate;
  const auto choose = [this](int segment) { params_.isPrivateGame = segment == kYes; };
  addLabel("isPrivateGame", {kRightColumn, kSecondRow}, kRightWidth);
  ui::createSegmentControl(view_, choose, {core_.i10l.text("yes"), core_.i10l.text("no")},
                           isPrivate ? kYes : kNo, 100)
      .named("isPrivateGame")
      .setAnchor(0.5, 0.5)
      .at(kRightColumn, kSecondRow);
}

void CreateForm::addExtendedRules() {
  params_.extendedRules = previous_.extendedRules;
  const auto choose = [this](bool on) { setExtendedRules(on); };
  ui::newDefaultCheckBoxButton(core_, view_, "extendedRules", params_.extendedRules, choose,
                               {.size = 34, .labelWidth = kLeftWidth})
      .setAnchor(0.5, 0.5)
      .at(ui::kCentre.x, kThirdRow);
}

void CreateForm::setExtendedRules(bool on) {
  params_.extendedRules = on;
  // The choice is already stored here, so the message only warns players of a rank below 1 and
  // does not undo it. Switching the rules off never warns.
  if (!on || core_.character.GetRank() >= 1) return;
  ui::messageBox(core_, {.title = core_.i10l.text("extendedRules"),
                         .text = core_.i10l.text("extendedRulesWarning"),
                         .width = 720,
                         .owner = view_});
}

}  // namespace velmora::lobby
