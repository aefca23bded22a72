/// One app's display: the tree of nodes, its clock and its input. It needs no window; without one it
/// measures text and pictures but never decodes or draws.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "base/event_loop.h"
#include "base/files.h"
#include "base/signal.h"
#include "platform/display/input.h"
#include "platform/display/metrics.h"
#include "platform/display/nodes.h"

namespace velmora::platform {

struct Backstage;

class Stage {
 public:
  Stage(EventLoop& loop, Path resourceFolder, Size windowPixels = kDefaultWindowSize);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  EventLoop& loop() const;
  /// The file that a picture's or an effect's path names.
  Path resolve(const std::string& path) const;

  /// Holds the three layers below, back to front.
  Group root() const;
  Group sceneLayer() const;
  /// For message boxes, notices and whatever else flies above the scenes.
  Group dialogLayer() const;
  /// For alerts and the activity indicator.
  Group nativeLayer() const;

  const Metrics& metrics() const;
  void resize(Size windowPixels);

  /// Time between frames, 16 ms at first. Long simulations run faster with a longer one.
  void setFramePeriod(Millis period);
  Millis framePeriod() const;
  /// Calls back on every frame with the time since the last. Frames run only while something needs them.
  [[nodiscard]] Subscription onFrame(std::function<void(Millis elapsed)> listener);
  /// Calls back once what the stage shows now is on the screen: after the next frame that the window draws,
  /// or, where no window is stepped, after the next frame of the clock.
  [[nodiscard]] Subscription afterDrawing(Callback drawn);

  /// A language tag such as "ja" or "zh-Hant", which picks the fallback fonts of new texts.
  void setLanguage(std::string tag);
  Size measureText(const std::string& text, const TextStyle& style) const;
  /// The picture files that were asked for and could not be read.
  const std::set<std::string>& missingPictures() const;

  /// Saves what the group shows of the screen. False on failure, and when there is no window.
  bool saveJpeg(const Group& group, const Path& file) const;
  bool saveScreenshot(const Path& pngFile) const;

  Input& input() const;
  void releaseKeyboard() const;
  /// Where the caret is on the screen, so that the input method opens beside it.
  void setCaretArea(Rect area);

  /// The window calls these two, and so can a test. A suspended stage keeps time but is not drawn.
  void setSuspended(bool suspended);
  bool isSuspended() const;
  /// Emits `exiting`, once, and ends the window's run.
  void requestExit();
  bool exitRequested() const;

  Signal<> resized;
  Signal<> backKey;
  Signal<> suspended;
  Signal<> resumed;
  Signal<> exiting;
  /// Emit it to put a text on the clipboard.
  Signal<std::string> copied;

  /// For the platform layer itself.
  Backstage& backstage() const { return *backstage_; }

 private:
  std::unique_ptr<Backstage> backstage_;
};

/// Whether the file decodes as a PNG or JPEG picture of a sane size.
bool isPictureFile(const Path& file);

}  // namespace velmora::platform
