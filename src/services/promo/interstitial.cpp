/*
 * Builds a picture popup with a call to action, a close button and, on request, a gate that asks
 * for a hold instead of a press. The listeners keep copies of the small structs that hold the
 * display nodes, and through them change the look while a finger is down. Both buttons act through
 * the popup's closeThen, so once one has started the closing, the other does nothing.
 */
#include "services/promo/interstitial.h"

#include "services/pictures.h"
#include "services/promo/picture_popup.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/press.h"

namespace velmora::services {
namespace {

using platform::Group;

// Sizes are for a canvas of 1024 by 742, which is the app's own, so none needs scaling.
constexpr Color kDark{0.1, 0.1, 0.1};
constexpr Color kLight{1, 0.9, 0.6};

/// Darkens the screen and fills a bar for as long as a button is held.
class ParentGate {
 public:
  ParentGate(const Group& parent, const InterstitialOptions& options)
      : view_(parent.group().named("parentGate").hide()) {
    constexpr double kTextSize = 40;
    constexpr double kGap = 32;
    constexpr double kBarHeight = 12;
    constexpr double kCorner = 4;
    ui::stretchOverScreen(view_.rect(platform::kCanvas, {.fill = kDark}).setBlend(platform::Blend::Multiply));
    const platform::Text text =
        view_.text(options.texts.press, {.font = options.font, .size = kTextSize, .color = kLight})
            .at(ui::kCentre);

    // The bar gets the width of the translated instruction, so the two line up in each language.
    full_ = {text.width(), kBarHeight};
    const Point left{text.bounds().left, text.bounds().bottom() + kGap};
    // This faint outline shows the full length. It and the bar are anchored at their left edge, so
    // the bar grows to the right only.
    view_
        .rect(full_,
              {.fill = kLight.withAlpha(0.1), .stroke = kLight, .strokeWidth = 1, .cornerRadius = kCorner})
        .setAnchor(0, 0.5)
        .at(left);
    bar_ =
        view_.rect(full_, {.fill = kLight, .cornerRadius = kCorner}).setAnchor(0, 0.5).at(left).named("bar");
  }

  void setHeld(bool held) const {
    constexpr double kFirstShare = 0.01;
    view_.setVisible(held);
    // An earlier hold's animation would otherwise go on changing the width.
    bar_.cancelAnimations();
    // Each hold starts over: a bar 400 wide begins at 4 and grows to 400.
    if (held)
      bar_.setSize({kFirstShare * full_.width, full_.height}).animate({.width = full_.width, .time = 1500ms});
  }

 private:
  Group view_;
  platform::Shape bar_;
  Size full_;
};

/// A button whose face is its one child.
struct PlainButton {
  PlainButton(const Group& parent, const Path& image)
      : view(parent.group()),
        face(view.group()),
        plate(face.image(std::filesystem::absolute(image).string())) {}

  // Only the face moves and changes colour; the outer view, which is placed on the screen and
  // listens for touches, stays still.
  void setPressed(bool pressed) const {
    constexpr Color kPressedTint{0.85, 0.85, 0.85};
    face.setY(pressed ? 1 : 0);
    plate.setColor(pressed ? kPressedTint : platform::kWhite);
  }

  Group view;
  Group face;
  platform::Image plate;
};

void addCallToAction(const PicturePopup& popup, const InterstitialOptions& options) {
  constexpr double kTextSize = 36;
  constexpr double kTextMargin = 24;
  constexpr double kBelowCentre = 240;
  std::optional<ParentGate> gate;
  // Made before the button, so that the button lies above the gate's darkness.
  if (options.parentGate) gate.emplace(popup, options);

  const PlainButton button(popup, options.folder / kActionButtonName);
  button.view.named("promoCTA").at(ui::kCentre + Point{0, kBelowCentre});
  // A long translation shrinks to leave the margin on both sides: a plate 300 wide gives the text
  // 252.
  ui::shrinkToFit(
      button.face.text(options.texts.promoCTA, {.font = options.font, .size = kTextSize, .color = kDark}),
      {button.plate.width() - 2 * kTextMargin, 0});

  // Captured by copy, since both are locals and the listener is called after this function has
  // returned.
  const auto showPressed = [button, gate](bool pressed) {
    button.setPressed(pressed);
    if (gate) gate->setHeld(pressed);
  };
  // The gate only shows the progress; the listener chosen here decides whether a release counts.
  const auto listen = gate ? ui::listenForHold : ui::listenForPress;
  listen(button.view, {.onLook = showPressed, .onRelease = popup.closeThen(options.onAccept)});
}

void addCloseButton(const PicturePopup& popup, const Path& folder) {
  constexpr double kScale = 0.5;
  const PlainButton button(popup, folder / kCancelButtonName);
  // Scaled first, since putInCorner works from the button's bounds.
  popup.putInCorner(button.view.named("close").setScale(kScale));
  ui::listenForPress(button.view, {.onLook = [button](bool pressed) { button.setPressed(pressed); },
                                   .onRelease = popup.closeThen()});
}

}  // namespace

Group showInterstitial(platform::Stage& stage, const InterstitialOptions& options) {
  const PicturePopup popup(stage,
                           {.picture = options.folder / options.picture, .share = 0.9, .shade = kDark});
  addCallToAction(popup, options);
  addCloseButton(popup, options.folder);
  return popup.named("interstitial");
}

}  // namespace velmora::services
