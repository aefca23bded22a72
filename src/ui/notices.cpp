#include "ui/notices.h"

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

/// Stacks the lines from the origin down, and returns their height.
double addLines(const Kit& kit, const Group& group, const Notice& notice) {
  double bottom = 0;
  const auto stack = [&](const std::string& text, double size, double wrapHeight) {
    if (text.empty()) return;
    const LabelOptions style{
        .size = size, .color = theme::fgColor, .width = kTextWidth, .wrapHeight = wrapHeight};
    bottom = newLabel(kit, group, text, style).setAnchor(0.5, 0).setY(bottom).bounds().bottom();
  };
  stack(notice.title, theme::messageTitleFontSize, 0);
  stack(notice.text, theme::messageTextFontSize + 6, kHighestText);
  stack(notice.subtext, theme::messageTextFontSize + 6, 0);
  return bottom;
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
  const double height = addLines(kit, group, notice);
  newPopupFrame(kit, group, {-kNoticeWidth / 2, -kPadding, kNoticeWidth, height + 2 * kPadding},
                kBorderScale);

  const double y = topOf(notice.place, kit.stage.metrics().safe);
  const auto sinkAway = [group, y] {
    group.animate({.y = y + 25, .alpha = 0, .time = 1000ms, .delay = 3000ms, .thenRemove = true});
  };
  group.at(kCentre.x, y - 50)
      .setAlpha(0)
      .animate({.y = y, .alpha = 1, .time = 500ms, .onComplete = sinkAway});
  kit.music.playEventSound(Sound::popup);
}

void notifyWelcome(const Kit& kit, const std::string& name) {
  notify(kit, {.title = kit.i10l.text("welcomeLabel", name), .place = NoticePlace::BelowTop});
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
