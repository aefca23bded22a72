#include "shots/studio.h"

#include <fmt/core.h>

namespace velmora::shots {

Studio::Studio(Path folder, std::string language, Size window)
    : folder_(std::move(folder)), language_(std::move(language)), window_(window) {
  std::filesystem::create_directories(folder_);
}

harness::DeviceOptions Studio::dressed(harness::DeviceOptions options) const {
  options.facts.language = language_;
  options.facts.country = "ES";  // Or "es" would be taken for its Latin American twin.
  options.window = window_;
  return options;
}

void Studio::shoot(harness::Device& device, const std::string& name, Millis settle) const {
  device.driver.advance(settle);
  const Path file = folder_ / (name + ".png");
  if (!device.driver.screenshot(file))
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  if (const auto& missing = device.stage.missingPictures(); !missing.empty()) {
    throw std::runtime_error(fmt::format("{} lacks the picture {}", name, *missing.begin()));
  }
  fmt::print("{}\n", file.string());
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
