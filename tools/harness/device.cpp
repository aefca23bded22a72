/*
 * Runs the app on fake audio and web, with its database written beforehand, and drives its screens
 * by touch and keys. The constructor writes the database once, then restart builds the app.
 */
#include "harness/device.h"

#include <fmt/core.h>

#include "base/json.h"
#include "platform/system/folders.h"

namespace velmora::harness {
namespace {

Path resourceFolder() {
  return platform::findResourceFolder().value_or("res");
}

}  // namespace

Device::Device(EventLoop& loop, lan::Host& itsHost, DeviceOptions options)
    : host(itsHost),
      stage(loop, resourceFolder(), options.window),
      audio(loop),
      http(loop),
      driver(stage),
      options_(std::move(options)) {
  writeDatabase();
  restart();
}

// Leaves the documents folder alone, so the next launch meets what the last one left there.
void Device::restart() {
  app::Settings settings = app::shippedSettings(resourceFolder());
  app::overlaySettings(settings, Json::parse(options_.settings));
  // The old app goes first, so two never share the stage and audio.
  app_.reset();
  app_.emplace(shell::Facilities{stage, audio, launcher, http, host, {}},
               app::Consts{std::move(settings), options_.facts, resourceFolder(), documents()},
               options_.seed);
  if (options_.framePeriod) stage.setFramePeriod(*options_.framePeriod);
}

void Device::tapWhenReady(std::string_view query) {
  constexpr Millis kLongestFade = 600ms;
  if (!driver.waitFor(query)) {
    throw std::runtime_error(fmt::format("\"{}\" never showed among: {}", query, driver.describe()));
  }
  // A control can be found while still fading, so the longest fade passes before the tap.
  driver.advance(kLongestFade);
  driver.tap(query);
}

void Device::enter(std::string_view field, const std::string& text) {
  tapWhenReady(field);
  driver.type(text);
  driver.key(platform::Key::Enter);
}

void Device::writeDatabase() {
  Json database = Json::object();
  if (options_.nickname) {
    database = {{"userName", *options_.nickname},
                {"userReg", true},
                {"isFirstTime", false},
                {"showHelp", options_.help},
                {"showBuildingHelp", options_.help}};
  }
  // The given keys win: a nickname with {"showHelp": true} shows help even if options_.help is
  // false.
  database.update(Json::parse(options_.database));
  if (!database.empty()) saveToFile(database, app::Consts::dbName, documents());
}

}  // namespace velmora::harness
