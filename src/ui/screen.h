/// What the scenes outside a game have in common: a corner button, a heading, and leaving only once.
#pragma once

#include <string>

#include "app/core.h"
#include "ui/button.h"

namespace velmora::ui {

class Screen : public platform::Scene {
 protected:
  explicit Screen(app::Core& itsCore) : Scene(itsCore.stage), core(itsCore) {}

  /// Registers a full-screen scene as the current one.
  void onEnter(const platform::SceneParams& params) override;

  /// A round button in the top left corner of the safe area.
  Button addCornerButton(const std::string& icon, Callback onRelease, double scale = 0.75, double inset = 16);
  /// One line across the top, level with a corner button of the usual size.
  Text addHeading(std::string text);

  /// Shows the loading label and, once the touch has ended, calls `go`. Only the first way out counts.
  void leave(Callback go);
  void leaveAtOnce(const Callback& go);
  void leaveTo(const std::string& scene);
  /// Takes back a way out that has not been taken yet.
  void stay() { leaving_ = false; }
  /// Fades this overlay out, unless it is already leaving.
  void closeOverlay();
  bool isLeaving() const { return leaving_; }

  app::Core& core;

 private:
  bool leaving_ = false;
};

}  // namespace velmora::ui
