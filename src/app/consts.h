/// The build's identity, together with the settings, the device and the rules that the app runs with.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/settings.h"
#include "gs/protocol/constants.h"
#include "platform/system/device.h"
#include "rules/rules_data.h"

namespace velmora::app {

enum class Orientation { PORTRAIT = 1, LANDSCAPE = 2 };

/// Read values at the moment of use: the remote configuration replaces some settings, and a game server
/// may push newer rules.
struct Consts : Settings {
  static constexpr const char* gameVersion = VELMORA_VERSION;
  static constexpr int buildNum = 35;
  static constexpr std::string_view shortGameName = gs::kGameKey;
  static constexpr const char* dbName = "nevixDB";
  static constexpr const char* gameEndCaptureName = "gameEnd.jpg";
  static constexpr const char* remoteDataFileName = "data.txt";

  platform::Device device;
  std::filesystem::path resources;
  std::filesystem::path documents;
  rules::RulesData rules = rules::consts_nevix();

  bool isSimulator() const { return device.environment == "simulator"; }
  bool isAndroid() const { return device.platformName == "Android"; }
  bool isApple() const { return device.platformName == "iPhone OS"; }
  bool isIPad() const { return device.model == "iPad"; }
  bool isAmazon() const { return device.targetAppStore == "amazon"; }
  bool isGooglePlay() const { return device.targetAppStore == "google"; }
  bool isTablet() const;
  Orientation currOrientation() const {
    return device.heldUpright ? Orientation::PORTRAIT : Orientation::LANDSCAPE;
  }
  /// 60, but 30 on the oldest phones.
  int gameFPS() const;

  /// The app's id in its store.
  std::string getGameId() const;
  /// Names the remote configuration's folder, in which every build but an Android one counts as Apple's.
  std::string_view getStoreName() const;
  /// The store's own folder on the data host; empty when there is no such host.
  std::string remoteDataPath() const;
};

}  // namespace velmora::app
