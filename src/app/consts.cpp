/*
 * Works out facts about the device and the store afresh at each call, so a changed setting takes
 * effect at the next one.
 */
#include "app/consts.h"

#include <algorithm>

namespace velmora::app {
namespace {

/// Judges by the one digit after the family's name, as in "iPhone1,2".
bool isGenerationBelow(std::string_view model, std::string_view family, char generation) {
  // A model that is just the family's name has no digit to read, and does not count as old.
  if (!model.starts_with(family) || model.size() == family.size()) return false;
  const char digit = model[family.size()];
  return digit >= '0' && digit < generation;
}

}  // namespace

bool Consts::isTablet() const {
  constexpr int kLongestPhoneInches = 6;
  if (isApple()) return isIPad();
  // At 320 dots per inch the limit is 1920 pixels: 1920 is still a phone, 1921 a tablet.
  const int longerSide = std::max(device.pixelWidth, device.pixelHeight);
  return isAndroid() && longerSide > kLongestPhoneInches * device.dotsPerInch;
}

int Consts::gameFPS() const {
  const bool old = isGenerationBelow(device.modelSpecific, "iPhone", '2') ||
                   isGenerationBelow(device.modelSpecific, "iPod", '3');
  return isApple() && old ? 30 : 60;
}

std::string Consts::getGameId() const {
  if (isApple()) return appleStoreNumber;
  return isGooglePlay() ? bundleID + "p" : bundleID;
}

std::string_view Consts::getStoreName() const {
  if (!isAndroid()) return "apple";
  return isAmazon() ? "amazon" : "google";
}

std::string Consts::remoteDataPath() const {
  if (remoteBasePath.empty()) return {};
  // No slash is put before the store's name, so the base path must bring its own.
  return std::string(remoteBasePath).append(getStoreName()).append("/");
}

}  // namespace velmora::app
