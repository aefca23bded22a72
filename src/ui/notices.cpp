#include "ui/notices.h"

#include <algorithm>

#include "app/line_breaks.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/message_box.h"

namespace velmora::ui {
namespace {

constexpr double kNoticeWidth = 512;
/// Clear of the frame's border and of the ornaments in its corners.
constexpr double kTextWidth = 440;
constexpr double kPadding = 20;
constexpr double kHighestText = 160;
constexpr double kBorderScale = 0.6;
/// A line without a frame fits the narrowest screen.
constexpr double kWidestLine = 0.9 * platform::kCanvas.width;

struct TitleStyle {
  double size = theme::messageTitleFontSize;
  /// Onto a second line, rather than smaller.
  bool wraps = false;
};

/// Stacks the lines from the origin down, and returns their height.
double addLines(const Kit& kit, const Group& group, const Notice& notice, double width, TitleStyle title) {
  double bottom = 0;
  const auto stack = [&](const std::string& text, double size, double wrapHeight) {
    if (text.empty()) return;
    const LabelOptions style{.size = size, .color = theme::fgColor, .width = width, .wrapHeight = wrapHeight};
    bottom = newLabel(kit, group, text, style).setAnchor(0.5, 0).setY(bottom).bounds().bottom();
  };
  constexpr double kTwoLines = 2.9;
  stack(notice.title, title.size, title.wraps ? kTwoLines * title.size : 0);
  stack(app::keepNumbersWithWords(notice.text), theme::messageTextFontSize + 6, kHighestText);
  stack(app::keepNumbersWithWords(notice.subtext), theme::messageTextFontSize + 6, 0);
  return bottom;
}

/// Frames the lines, slides the notice in with its first line's top edge at `top`, and lets it go.
void present(const Kit& kit, const Group& group, double width, double height, Point top) {
  newPopupFrame(kit, group, {-width / 2, -kPadding, width, height + 2 * kPadding}, kBorderScale);
  const auto sinkAway = [group, top] {
    group.animate({.y = top.y + 25, .alpha = 0, .time = 1000ms, .delay = 3000ms, .thenRemove = true});
  };
  group.at(top.x, top.y - 50)
      .setAlpha(0)
      .animate({.y = top.y, .alpha = 1, .time = 500ms, .onComplete = sinkAway});
  kit.music.playEventSound(Sound::popup);
}

/// Where the first line's top edge comes to rest.
double topOf(NoticePlace place, const Rect& safe) {
  constexpr double kOffset = 64;
  constexpr double kHalfLine = 29;
  switch (place) {
    case NoticePlace::BelowTop: return safe.top + kOffset - kHalfLine;
    case NoticePlace::AboveCentre: return kCentre.y - kOffset - kHalfLine;
    case NoticePlace::AboveBottom: return safe.bottom() - kOffset - kHalfLine;
    case NoticePlace::Centre: break;
  }
  return kCentre.y - kHalfLine;
}

}  // namespace

void notify(const Kit& kit, const Notice& notice) {
  const Group group = kit.stage.dialogLayer().group().named("notice");
  const double height = addLines(kit, group, notice, kTextWidth, {});
  present(kit, group, kNoticeWidth, height, {kCentre.x, topOf(notice.place, kit.stage.metrics().safe)});
}

void notifyWelcome(const Kit& kit, const std::string& name) {
  constexpr double kGap = 8;
  // Clear of the frame's border and of what overhangs a slanted last letter, such as a "!".
  constexpr double kInset = 36;
  const Rect safe = kit.stage.metrics().safe;
  const std::string title = kit.i10l.text("welcomeLabel", name);
  const Group group = kit.stage.dialogLayer().group().named("notice");

  // Beside the title, in the sky, since the mode buttons take the room below it: the words as large as
  // lets each fit the width, on as many lines as they need.
  const double besideWidth = std::min(kNoticeWidth, safe.right() - kTitleArea.right() - 2 * kGap);
  const double textWidth = besideWidth - 2 * kInset;
  Text label = newLabel(
      kit, group, title,
      {.size = kit.fitter.sizeForPieces(theme::messageTitleFontSize, title, textWidth, theme::fontName),
       .color = theme::fgColor,
       .width = textWidth,
       .wrapHeight = 10 * theme::messageTitleFontSize});
  platform::shrinkToKeepPieces(label, 0);

  // Where that is narrow and the buttons leave room below the title, there on one line.
  const int buttons = kit.state.showRemoteGame ? 3 : 2;
  const double buttonsTop =
      kCentre.y + kModeButtonsBelowCentre - (buttons - 1) * kModeButtonSpacing / 2 - kModeButtonHeight / 2;
  const double belowRoom = buttonsTop - kTitleArea.bottom() - 2 * kGap - 2 * kPadding;
  const double lineHeight = kit.stage.measureText(title, {.font = theme::fontName, .size = 1}).height;
  const LabelOptions oneLine{.size = std::min(theme::messageTitleFontSize, belowRoom / lineHeight),
                             .color = theme::fgColor,
                             .width = kNoticeWidth - 2 * kInset};
  const bool below = newLabel(kit, group, title, oneLine).style().size > label.style().size;
  group.clear();
  if (below)
    label = newLabel(kit, group, title, oneLine);
  else
    label = newLabel(kit, group, title,
                     {.size = label.style().size,
                      .color = theme::fgColor,
                      .width = textWidth,
                      .wrapHeight = 10 * theme::messageTitleFontSize});
  label.setAnchor(0.5, 0);

  const double width = below ? kNoticeWidth : besideWidth;
  const double height = label.height();
  const Point top = below ? Point{kCentre.x, (kTitleArea.bottom() + buttonsTop - height) / 2}
                          : Point{kTitleArea.right() + kGap + width / 2, kTitleArea.centre().y - height / 2};
  present(kit, group, width, height, top);
}

void notifyNoBG(const Kit& kit, std::string text, platform::Scene& scene, Millis hold) {
  const Text label = newLabel(kit, scene.view, std::move(text),
                              {.size = theme::messageTextFontSize + 2,
                               .color = theme::transparentTextBackgroundColor,
                               .width = kWidestLine});
  const auto holdThenFade = [&scene, label, hold] {
    scene.transitions.to(label, {.scale = 1, .alpha = 0, .delay = hold, .thenRemove = true});
  };
  label.at(kCentre.x, kCentre.y - 12).setAlpha(0);
  scene.transitions.to(label, {.scale = 1.1, .alpha = 1, .onComplete = holdThenFade});
}

Text showLoading(const Kit& kit, const Group& group, const LoadingOptions& options) {
  constexpr const char* kName = "loading";
  for (const Node& child : group.children()) {
    if (child.name() == kName) child.remove();
  }
  Text label = newLabel(kit, group, kit.i10l.text(options.key),
                        {.size = options.size, .color = options.color, .width = kWidestLine});
  if (options.belowCentre) {
    label.at(group.toLocal({kCentre.x, kCentre.y + *options.belowCentre}));
  } else {
    placeAt(label, kBottomLeft, 4);
  }
  return label.named(kName);
}

}  // namespace velmora::ui
