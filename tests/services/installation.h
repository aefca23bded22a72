/// The services of one app, without its screens.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "driver/driver.h"
#include "fakes/fake_audio.h"
#include "fakes/fake_http.h"
#include "fakes/fake_launcher.h"
#include "platform/system/folders.h"
#include "services/services.h"

namespace velmora::services {

// There is no fallback for text that does not parse, so use it only where valid JSON is expected.
inline Json json(std::string_view text) {
  return parseJson(text).value();
}

/// Found from the program, as the game finds it.
inline Path resourceFolder() {
  // Without a folder found, "res" below the working directory is taken.
  return std::filesystem::absolute(platform::findResourceFolder().value_or("res"));
}

inline app::Consts shippedConsts(const Path& documents) {
  app::Consts consts{app::shippedSettings(resourceFolder())};
  consts.resources = resourceFolder();
  consts.documents = documents;
  consts.googlePlayHost = "store.example";
  return consts;
}

// The members are built in the order they are declared, and most take references to earlier ones,
// so keep that order. The loop, the web and the folder belong to the caller and must outlive this.
struct Installation {
  Installation(EventLoop& loop, platform::Http& http, const Path& documents)
      : consts(shippedConsts(documents)),
        stage(loop, consts.resources),
        audio(loop),
        parseInteg(stage, http, consts),
        core(stage, consts, audio, launcher, parseInteg, 1),
        services(core, http, launcher, parseInteg) {}

  app::Consts consts;
  platform::Stage stage;
  fakes::FakeAudio audio;
  fakes::FakeLauncher launcher;
  ParseInteg parseInteg;
  app::Core core;
  Services services;
  driver::Driver driver{stage};
};

struct FakeWeb {
  EventLoop loop{EventLoop::Clock::Virtual};
  fakes::FakeHttp http{loop};
  TemporaryFolder folder;
};

/// One installation on a virtual clock, in a web that exists only in memory.
struct FakeWebTest : testing::Test, FakeWeb, Installation {
  // Bases are built from left to right, so FakeWeb's loop, web and folder exist before
  // Installation takes them.
  FakeWebTest() : Installation(loop, http, folder.path()) {}

  Json bodyOf(std::size_t request) const { return json(http.requests.at(request).body); }
  bool hasFile(const std::string& name) const { return isFile(folder.path() / name); }
};

// A shipped icon, so the bytes pass as a picture wherever the services check one.
inline std::string somePicture() {
  return readFile(resourceFolder() / "Icon-xxhdpi.png").value();
}

inline std::string oauthCallbackIn(const std::string& header) {
  // Starts just after the first quote that follows the name: oauth_callback="a%3Ab" gives a:b.
  const std::size_t start = header.find('"', header.find("oauth_callback")) + 1;
  return platform::urlDecode(header.substr(start, header.find('"', start) - start));
}

}  // namespace velmora::services
