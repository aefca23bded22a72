/// What the app knows about the device it runs on, as one plain value.
#pragma once

#include <filesystem>
#include <string>

#include "platform/system/environment.h"

namespace velmora::platform {

struct Device {
  std::string platformName = "Linux";  ///< "Android" and "iPhone OS" on phones.
  std::string platformVersion;
  std::string model = "Desktop";  ///< "iPad", for instance.
  std::string modelSpecific;      ///< The architecture: "x86_64", "iPhone2,1".
  std::string name;               ///< What its owner calls it.
  std::string id;
  std::string environment = "device";   ///< Or "simulator".
  std::string targetAppStore = "none";  ///< "google" and "amazon" on Android.

  std::string localeId = "en_US";
  std::string language = "en";  ///< Without the country: "pt".
  std::string country = "US";   ///< Upper case; empty when the locale names none.

  std::string advertisingId;  ///< Empty on a desktop, which has none.
  bool adTrackingEnabled = false;

  // Phones and tablets are told apart by these; a desktop leaves them alone.
  int pixelWidth = 0;
  int pixelHeight = 0;
  int dotsPerInch = 96;
  bool heldUpright = false;
};

/// Describes this desktop. The id is made on first use and kept in `documents`, so that two
/// installations on one machine count as two devices.
Device detectDevice(const std::filesystem::path& documents,
                    const Environment& environment = processEnvironment);

}  // namespace velmora::platform
