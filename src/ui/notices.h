/// Short messages that need no answer.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/scene.h"
#include "ui/kit.h"

namespace velmora::ui {

enum class NoticePlace { BelowTop, AboveCentre, Centre, AboveBottom };

struct Notice {
  std::string title;
  std::string text;
  std::string subtext;
  NoticePlace place = NoticePlace::Centre;
};

/// A framed message, named "notice", that slides in, stays three seconds and goes, whatever the scenes do.
void notify(const Kit& kit, const Notice& notice);
/// Greets the player by name, near the top of the screen.
void notifyWelcome(const Kit& kit, const std::string& name);
/// A bare line at the screen's centre, which ends with its scene at the latest.
void notifyNoBG(const Kit& kit, std::string text, platform::Scene& scene, Millis hold = 1000ms);

struct LoadingOptions {
  std::string key = "loading";
  /// How far below the screen's centre; without it, in the bottom left corner.
  std::optional<double> belowCentre;
  double size = theme::messageTitleFontSize - 4;
  Color color = theme::ColorDarkGrey;
};

/// Puts up a label named "loading", in place of the group's earlier one.
Text showLoading(const Kit& kit, const Group& group, const LoadingOptions& options = {});

}  // namespace velmora::ui
