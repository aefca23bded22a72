#include "soak/person.h"

#include <fmt/core.h>

#include "game/places.h"
#include "soak/chance.h"

namespace velmora::soak {
namespace {

// One step in so many brings each mishap. When a creator goes the game is over, so theirs are rarer.
constexpr int kStepsPerFumble = 12;
constexpr int kStepsPerNetworkFault = 900;
constexpr int kStepsPerWalkOut = 12'000;
constexpr int kCreatorsLuck = 6;

/// After this long without progress the person stops fooling about, so a longer wait is the game's fault.
constexpr Millis kPatience = 30s;
constexpr int kMostReconnects = 12;

}  // namespace

Person::Person(harness::Device& device, Random random)
    : device_(device),
      random_(random),
      mischief_(device, random_.fork()),
      lastAdvance_(device.stage.loop().now()) {
  for (const rules::Seat seat : rules::kSeats) {
    const std::string card = fmt::format("card{}", number(seat));
    homes_[card] = device.driver.find(card).position();
  }
}

void Person::step(std::size_t people) {
  const game::Match* match = harness::matchOf(device_);
  if (match == nullptr || device_.stage.isSuspended()) return;
  noteProgress(*match);
  if (waiting() < kPatience && misbehave(*match)) return;
  if (answerAlert() || closeDialogs(*match)) return;
  if (waiting() >= kPatience && mischief_.isOver() && tidyTable()) return;

  if (leaving_ || hasSeenTheEnd_) {
    tap("home");
  } else {
    harness::TouchPlayer(device_, {.people = people}).step();
  }
}

void Person::noteProgress(const game::Match& match) {
  const rules::TurnProgress& progress = match.progress();
  const Position now{match.playersData.size(), progress.turn(), progress.step(),
                     progress.start().w.picksMade};
  if (std::exchange(position_, now) != now) {
    lastAdvance_ = device_.stage.loop().now();
    reconnects_ = 0;
  }
  hasSeenTheEnd_ |= device_.driver.sees("resultsView");
}

bool Person::misbehave(const game::Match& match) {
  const int luck = match.isCreator() ? kCreatorsLuck : 1;
  if (oneIn(random_, kStepsPerWalkOut * luck)) {
    walkOut();
  } else if (oneIn(random_, kStepsPerNetworkFault * luck)) {
    mischief_.disturbNetwork();
  } else if (oneIn(random_, kStepsPerFumble)) {
    mischief_.fumble();
  } else {
    return false;
  }
  return true;
}

void Person::walkOut() {
  switch (random_.between(1, 3)) {
    case 1: leaving_ = true; break;
    case 2:  // The window is closed.
      device_.stage.requestExit();
      device_.kill();
      break;
    default:  // The power fails.
      device_.host.setSilent(true);
      device_.kill();
  }
}

bool Person::answerAlert() {
  constexpr int kStepsToReact = 12;
  if (!device_.stage.nativeLayer().find("alert")) return false;
  if (!oneIn(random_, kStepsToReact)) return true;
  const bool triesAgain = !leaving_ && ++reconnects_ <= kMostReconnects;
  return (triesAgain && tap("alertButton2")) || tap("alertButton1");
}

bool Person::closeDialogs(const game::Match& match) {
  if (device_.stage.dialogLayer().find("messageBox")) {
    return (!leaving_ && tap("messageBox/CancelButtonText")) || tap("messageBox/OKButtonText");
  }
  if (device_.core().navigator.overlayShowing()) {
    device_.driver.back();
    return true;
  }
  if (match.gameEnded) return tap("register/erase") || tap("postGameRegTitle/erase");
  return waiting() < kPatience && tap("tradeTable/close");
}

// Finding a card again under a heap of others is more than a test player can do, so this is not done by
// touch. A table that stays untidy, say with a card whose close button lies under another panel, is left
// so after a few steps, as the game may still be played or left as it is.
bool Person::tidyTable() {
  constexpr int kMostTidyingSteps = 8;
  const Millis now = device_.stage.loop().now();
  if (now - lastTidied_ < kPatience) return false;
  const platform::Group table = device_.stage.sceneLayer();
  for (const auto& [name, home] : homes_) table.find(name).at(home);
  for (const char* panel :
       {"bidPanel", "buildPanel", "buildingCard", "helpBox", "tradeTable", "resultsView"}) {
    table.find(panel).at(game::kOpenSea);
  }
  const bool tidy =
      !tap("tradeTable/close") && !tap("helpBox/close") && harness::TouchPlayer(device_).reachBoard();
  if (tidy || ++tidyingSteps_ >= kMostTidyingSteps) {
    lastTidied_ = now;
    tidyingSteps_ = 0;
  }
  return true;
}

bool Person::tap(std::string_view query) {
  return harness::TouchPlayer(device_).tap(std::string(query));
}

}  // namespace velmora::soak
