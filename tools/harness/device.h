/// One whole app on a make-believe device, played by touch.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "driver/driver.h"
#include "fakes/fake_audio.h"
#include "fakes/fake_http.h"
#include "fakes/fake_launcher.h"
#include "lan/lan.h"
#include "shell/app.h"

namespace velmora::harness {

struct DeviceOptions {
  /// A returning player, who gets neither the story nor the nickname popup; the user database has not
  /// heard of them. Without a name it is a first start.
  std::optional<std::string> nickname = "Tester";
  /// Whether a returning player has the help boxes and the building card on.
  bool help = false;
  /// A JSON object of further keys for the local database.
  std::string database = "{}";
  /// A JSON object, as for --settings.
  std::string settings = "{}";
  platform::Device facts;
  Size window = platform::kDefaultWindowSize;
  /// A longer one than the app's own makes a long game quicker to play.
  std::optional<Millis> framePeriod;
  std::uint64_t seed = 1;
};

/// The app is launched as it is made, but does nothing until time passes, so the fakes can still be set up.
class Device {
 public:
  Device(EventLoop& loop, lan::Host& itsHost, DeviceOptions options);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  shell::App& app() { return *app_; }
  app::Core& core() { return app_->core; }
  std::string scene() { return core().navigator.showingScene(); }
  const Path& documents() const { return documents_.path(); }

  /// Ends the app without a word, as a crash would, and launches it again from its files.
  void restart();
  /// Ends the app without a word.
  void kill() { app_.reset(); }
  bool isRunning() const { return app_.has_value(); }

  /// Waits for the node, and a moment for it to settle, then taps it. Throws when it never shows.
  void tapWhenReady(std::string_view query);
  /// Taps the text field, types, and presses the return key.
  void enter(std::string_view field, const std::string& text);

  lan::Host& host;
  platform::Stage stage;
  fakes::FakeAudio audio;
  fakes::FakeLauncher launcher;
  fakes::FakeHttp http;
  driver::Driver driver;

 private:
  void writeDatabase();

  DeviceOptions options_;
  TemporaryFolder documents_;
  std::optional<shell::App> app_;
};

}  // namespace velmora::harness
