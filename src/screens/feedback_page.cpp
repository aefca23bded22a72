/*
 * Asks for a rating in stars and offers an action that depends on it, either as a full page or as
 * a card over another scene. onCreate() lays out the fixed parts and leaves the action's group
 * empty. A tap on a star calls rate(), which redraws the stars and swaps the texts and the button.
 * Both buttons open their link and then close(), which leaves in the way that suits the form
 * shown.
 */
#include "screens/feedback_page.h"

#include "ui/animations.h"
#include "ui/backgrounds.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace velmora::screens {
namespace {

constexpr int kStars = 5;
constexpr int kMiddle = 3;
// 4 or 5 stars lead to the review, 1 to 3 to the mail.
constexpr int kFewestStarsForReview = 4;
constexpr int kEmptyStarFrame = 47;
constexpr int kFullStarFrame = 48;

constexpr double kOverlayScale = 0.85;
constexpr double kTextWidth = 720;

// From the screen's centre.
constexpr double kTitleY = -236;
constexpr double kSubtitleY = -172;
constexpr double kBalloonsY = -22;
constexpr double kStarsY = 142;
constexpr double kActionY = 236;

}  // namespace

void FeedbackPage::onCreate(const platform::SceneParams& params) {
  // Kept because close() needs it long after the params are gone.
  isOverlay_ = params.isOverlay;
  if (isOverlay_) {
    addOverlayCard();
  } else {
    addPage();
  }
  content_ = view.group().at(ui::kCentre);
  // Both labels start empty; setTexts() gives them text and style, now and again after each
  // rating.
  title_ = ui::newLabel(core, content_, "").named("title").setY(kTitleY);
  subtitle_ = ui::newLabel(core, content_, "").setY(kSubtitleY);
  setTexts(core.i10l.text("feedbackPageTitle", core.i10l.getString("gameName")), "feedbackPageSubTitle");
  addBalloons(isOverlay_ ? kOverlayScale : 1);
  addStars();
  action_ = content_.group().setY(kActionY);
}

void FeedbackPage::addPage() {
  ui::createBG(core, view);
  addBackButton();
}

void FeedbackPage::addOverlayCard() {
  constexpr double kFrameBorder = 32;
  constexpr Point kCloseInset{52, 52};
  ui::newShield(view, theme::fogColor);
  const ui::Image paper = core.assets.NewImage(view, "sceneBG");
  const ui::Image frame = core.assets.NewImage(view, "panelFrame").setBorder(kFrameBorder);
  const ui::Button button = ui::newImageButton(
      core, view, "erase", [this] { close(); }, 0.75);
  // The card is 0.85 of the full screen, so it is laid out anew on every resize: a screen of 1000
  // by 800 gives 850 by 680. The handles are captured by value, as the callback outlasts this
  // method.
  ui::onEveryResize(paper, [=](const platform::Metrics& metrics) {
    const Rect card = Rect::centredOn(ui::kCentre, metrics.full.size() * kOverlayScale);
    paper.setSize(card.size()).at(ui::kCentre);
    frame.setSize(card.size()).at(ui::kCentre);
    button.at(Point{card.left, card.top} + kCloseInset);
  });
}

void FeedbackPage::addBalloons(double scale) {
  const ui::Group fan = content_.group().setY(kBalloonsY);
  for (int i = 1; i <= kStars; ++i) {
    // Runs from -2 to 2, which spreads the balloons as a fan: the first is at (-128, 48), turned
    // by -32, and the middle one is upright at the origin.
    const int side = i - kMiddle;
    const ui::Group balloon = fan.group().at(64 * side, 24 * std::abs(side)).setRotation(16 * side);
    // The theme must have at least five colours, one for each balloon.
    core.assets.NewImage(balloon, "balloonBack", 1, scale).setColor(theme::colors.at(i - 1));
    core.assets.NewImage(balloon, "balloonOverlay", 1, scale).setAlpha(0.5);
  }
}

void FeedbackPage::addStars() {
  constexpr double kStarScale = 1.25;
  constexpr double kSpacing = 1.2;
  const ui::Group row = content_.group().setY(kStarsY);
  for (int i = 1; i <= kStars; ++i) {
    const ui::Image star = core.assets.NewImage(row, "starEmpty", 1, kStarScale);
    // Centres the row on the third star; the first lies 2.4 star widths to the left.
    star.named("star" + std::to_string(i)).setX((i - kMiddle) * kSpacing * star.width());
    // Stored from left to right, the order by which rate() numbers them.
    stars_.push_back(star.onTap([this, i] { rate(i); }));
  }
  ui::scaleButton(row, *this);
}

void FeedbackPage::setTexts(std::string title, const char* subtitleKey) {
  ui::setLabel(
      core, title_, std::move(title),
      {.size = theme::messageTitleFontSize + 8, .width = kTextWidth - 60, .font = theme::headerFontName});
  ui::setLabel(core, subtitle_, core.i10l.text(subtitleKey),
               {.size = theme::messageTitleFontSize - 2, .width = kTextWidth, .font = theme::headerFontName});
}

void FeedbackPage::rate(int stars) {
  int number = 0;
  // For a rating of 3 the first three stars turn full and the last two empty, so a lower second
  // rating also takes stars back.
  for (const ui::Image& star : stars_) star.setFrame(++number <= stars ? kFullStarFrame : kEmptyStarFrame);
  // The player may rate again, and without this the new button would be added on top of the old
  // one.
  action_.clear();
  if (stars >= kFewestStarsForReview) {
    offerReview();
  } else {
    offerMail();
  }
}

void FeedbackPage::offerReview() {
  setTexts(core.i10l.text("feedbackPageYesTitle"), "feedbackPageYesSubTitle");
  const auto review = [this] {
    // A further tap while the page is already leaving must not open the link again.
    if (isLeaving()) return;
    core.links.openRateUsURL();
    close();
  };
  ui::newLargeButton(core, action_, "feedbackPageRateButton", review, {.timer = needsLongPress()});
}

void FeedbackPage::offerMail() {
  setTexts(core.i10l.text("feedbackPageNoTitle"), "feedbackPageNoSubTitle");
  const auto write = [this] {
    if (isLeaving()) return;
    // Noted before the mail opens and the page closes.
    core.state.askReviewResponse = app::ReviewResponse::Delay;
    core.links.openMail();
    close();
  };
  ui::newTextImageButton(core, action_, "feedbackPageMailButton", "mail", write,
                         {.size = theme::buttonFontSize - 2,
                          .overlayScale = 0.5,
                          .overlayOffset = -150,
                          .timer = needsLongPress()});
}

void FeedbackPage::close() {
  if (isOverlay_) {
    closeOverlay();
  } else {
    backToProfile();
  }
}

}  // namespace velmora::screens
