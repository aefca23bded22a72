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
  // Beside the menu's title, in the sky, since the mode buttons take the room below it.
  constexpr double kGap = 8;
  constexpr double kFrameSides = 2 * kPadding;
  const Rect safe = kit.stage.metrics().safe;
  const double room = safe.right() - kTitleArea.right() - 2 * kGap;
  const double width = std::min(kNoticeWidth, room);
  const Group group = kit.stage.dialogLayer().group().named("notice");
  const std::string title = kit.i10l.text("welcomeLabel", name);
  const double textWidth = width - kFrameSides;
  const double height = addLines(
      kit, group, {.title = title}, textWidth,
      {.size = kit.fitter.sizeForPieces(theme::messageTitleFontSize, title, textWidth, theme::fontName),
       .wraps = true});
  present(kit, group, width, height,
          {kTitleArea.right() + kGap + width / 2, kTitleArea.centre().y - height / 2});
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
