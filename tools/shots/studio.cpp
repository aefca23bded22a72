/*
 * Holds the two halves of a shoot: Studio prepares a device's options and settles and checks each
 * screen, while a Shot decides what is done with it. tours() lists the walks by name for a caller
 * to run with a Studio.
 */
#include "shots/studio.h"

#include <fmt/core.h>

namespace velmora::shots {

Shot pictureInto(Path folder) {
  std::filesystem::create_directories(folder);
  // The folder is captured by value, because the Shot lives on after this call returns.
  return [folder](harness::Device& device, const std::string& name) {
    const Path file = folder / (name + ".png");
    if (!device.driver.screenshot(file))
      throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    fmt::print("{}\n", file.string());
  };
}

Studio::Studio(std::string language, Size window, Shot shot)
    : language_(std::move(language)), window_(window), shot_(std::move(shot)) {}

harness::DeviceOptions Studio::dressed(harness::DeviceOptions options) const {
  options.facts.language = language_;
  options.facts.country = "ES";  // Or "es" would be taken for its Latin American twin.
  options.window = window_;
  return options;
}

void Studio::shoot(harness::Device& device, const std::string& name, Millis settle) const {
  device.driver.advance(settle);
  // The shot is taken before the check, so the picture is already there to look at when the check
  // throws. The message names one missing picture, even if there are several.
  shot_(device, name);
  if (const auto& missing = device.stage.missingPictures(); !missing.empty()) {
    throw std::runtime_error(fmt::format("{} lacks the picture {}", name, *missing.begin()));
  }
}

const std::vector<Tour>& tours() {
  static const std::vector<Tour> kTours{
      {"menu", shootMenu},         {"accounts", shootAccounts}, {"lobby", shootLobby},
      {"side", shootSideScreens},  {"widgets", shootWidgets},   {"game", shootGame},
      {"services", shootServices}, {"late", shootLate},
  };
  return kTours;
}

}  // namespace velmora::shots
