/// Where the screens are staged, in one language, at one window size, and each is shot: its picture taken,
/// or its layout checked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness/world.h"

namespace velmora::shots {

/// What is done with each staged screen, once it has settled.
using Shot = std::function<void(harness::Device& device, const std::string& name)>;

/// Writes `name`.png into the folder, and throws when it cannot.
Shot pictureInto(Path folder);

class Studio {
 public:
  Studio(std::string language, Size window, Shot shot);

  const std::string& language() const { return language_; }
  Size window() const { return window_; }

  /// The options, with the studio's language and window size.
  harness::DeviceOptions dressed(harness::DeviceOptions options = {}) const;
  /// Lets the animations settle, then shoots the screen as `name`. Throws when the screen asks for a picture
  /// that is missing.
  void shoot(harness::Device& device, const std::string& name, Millis settle = 700ms) const;

 private:
  std::string language_;
  Size window_;
  Shot shot_;
};

/// A walk through some screens. One device of a world at a time can be photographed.
struct Tour {
  const char* name;
  void (*run)(const Studio& studio);
};

const std::vector<Tour>& tours();

void shootServices(const Studio& studio);
void shootMenu(const Studio& studio);
void shootAccounts(const Studio& studio);
void shootLobby(const Studio& studio);
void shootSideScreens(const Studio& studio);
void shootWidgets(const Studio& studio);
void shootGame(const Studio& studio);
void shootLate(const Studio& studio);

}  // namespace velmora::shots
