/*
 * Builds a dialog on the dialog layer: a shield over the screen, then a box with texts, frame and
 * buttons. The texts are stacked first, since their height decides the frame, and the frame
 * decides where the buttons go and how the box is centred. OK, the cancel icon and the owner's
 * removal all close the dialog through a callback made by closeThen, which acts only while the
 * dialog exists.
 */
#include "ui/message_box.h"

#include <algorithm>

#include "app/line_breaks.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace velmora::ui {
namespace {

// A smaller requested width is raised to this: 300 becomes 400.
constexpr double kNarrowestText = 400;
// Applies to the text and the machine text separately, so the two together may be higher.
constexpr double kHighestText = 360;
constexpr double kSideMargin = 50;
constexpr double kTopMargin = 40;
/// Leaves room for the half of the OK button that lies on the box.
constexpr double kBottomMargin = 76;
constexpr double kTextGap = 16;
constexpr double kButtonScale = 0.7;
constexpr double kCancelInset = 12;

/// Stacks the title and the text from the origin down, and returns their height.
double addTexts(const Kit& kit, const Group& box, const MessageBoxOptions& options, double width) {
  double bottom = 0;
  const auto stack = [&](const std::string& text, const LabelOptions& style) {
    if (text.empty()) return;
    // The gap only goes between texts; without a title the text starts at 0.
    const double top = bottom > 0 ? bottom + kTextGap : 0;
    // Reads the bottom from the finished label, so any shrinking or wrapping is counted. The
    // anchor at the top edge makes `top` the place where the label begins.
    bottom = newLabel(kit, box, text, style).setAnchor(0.5, 0).setY(top).bounds().bottom();
  };
  // Has no wrap height, so a long title shrinks on one line.
  stack(options.title, {.size = theme::messageTitleFontSize + 2, .color = theme::fgColor, .width = width});
  stack(app::keepNumbersWithWords(options.text), {.size = theme::messageTextFontSize + 8,
                                                  .color = theme::fgColor,
                                                  .width = width,
                                                  .wrapHeight = kHighestText});
  stack(app::breakAtSlashes(options.machineText), {.size = theme::messageTextFontSize,
                                                   .color = theme::fgColor,
                                                   .width = width,
                                                   .wrapHeight = kHighestText,
                                                   .font = theme::plainFontName});
  return bottom;
}

Callback closeThen(const Kit& kit, const Group& dialog, Callback next) {
  return [&state = kit.state, dialog, next = std::move(next)] {
    // The owner may be removed long after the box was answered. Stopping here keeps that from
    // clearing the flag while another box is showing.
    if (!dialog) return;
    state.popupShowing = false;
    dialog.remove();
    // Runs last, so that it can open another box and set the flag again without its being cleared
    // here.
    if (next) next();
  };
}

void addButtons(const Kit& kit, const Group& box, const Rect& frame, const MessageBoxOptions& options) {
  // The callbacks need the whole dialog: removing just the box would leave the shield blocking
  // input.
  const Group dialog = box.parent();
  newTextButton(kit, box, options.okText, closeThen(kit, dialog, options.onok),
                {.image = theme::Button4ImageName,
                 .over = theme::Button4OverImageName,
                 .font = theme::fontName,
                 .size = theme::messageTitleFontSize,
                 .scale = kButtonScale,
                 .timer = options.hasTimer})
      .at(0, frame.bottom());
  if (!options.oncancel) return;
  newImageButton(kit, box, "cancel", closeThen(kit, dialog, options.oncancel), kButtonScale)
      .named(options.cancelText)
      .at(frame.right() - kCancelInset, frame.top + kCancelInset);
}

}  // namespace

Group messageBox(const Kit& kit, const MessageBoxOptions& options) {
  Group dialog = kit.stage.dialogLayer().group().named("messageBox");
  newShield(dialog, theme::transparentOverlayColor);

  const Group box = dialog.group();
  const double width = std::max(options.width, kNarrowestText);
  const double height = addTexts(kit, box, options, width);
  // The texts start at the origin, so the frame begins above it. A width of 400 and a height of
  // 200 give a frame from (-250, -40), 500 wide and 316 high.
  const Rect frame{-width / 2 - kSideMargin, -kTopMargin, width + 2 * kSideMargin,
                   kTopMargin + height + kBottomMargin};
  newPopupFrame(kit, box, frame);
  if (options.showButton) addButtons(kit, box, frame, options);
  // The origin is at the top of the texts, not in the middle, so the frame's centre is taken off
  // to bring that centre to the position asked for.
  box.at(options.position - frame.centre());

  // The empty callback closes the box without running onok or oncancel.
  if (options.owner) options.owner.onRemoved(closeThen(kit, dialog, {}));
  kit.music.playEventSound(Sound::popup);
  return dialog;
}

Image newPopupFrame(const Kit& kit, const Group& parent, Rect area, double borderScale) {
  constexpr double kBorder = 40;
  Image frame = kit.assets.NewImageRect(parent, "popup", 1, area.size());
  // Sent to the back because the texts it frames are already in the parent.
  frame.setBorder(kBorder, borderScale).at(area.centre()).toBack();
  return frame;
}

}  // namespace velmora::ui
