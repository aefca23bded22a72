/// Where the pictures of the screens are taken: in one language, at one window size.
#pragma once

#include <string>
#include <vector>

#include "harness/world.h"

namespace velmora::shots {

class Studio {
 public:
  Studio(Path folder, std::string language, Size window);

  /// The options, with the studio's language and window size.
  harness::DeviceOptions dressed(harness::DeviceOptions options = {}) const;
  /// Lets the animations settle, then writes `name`.png. Throws when it cannot, or when the screen asks
  /// for a picture that is missing.
  void shoot(harness::Device& device, const std::string& name, Millis settle = 700ms) const;

 private:
  Path folder_;
  std::string language_;
  Size window_;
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
