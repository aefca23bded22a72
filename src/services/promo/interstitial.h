/// The cross-promotion's full-screen picture, with its two buttons and its parent gate.
#pragma once

#include <string>

#include "base/files.h"
#include "platform/display/stage.h"
#include "services/promo/falquin_texts.h"

namespace velmora::services {

struct InterstitialOptions {
  Path folder;  ///< Holds the picture and the buttons' images.
  std::string picture;
  FalquinTexts texts;
  std::string font;
  bool parentGate = false;
  Callback onAccept;
};

/// Named "interstitial", with the buttons "promoCTA" and "close", and "parentGate".
platform::Group showInterstitial(platform::Stage& stage, const InterstitialOptions& options);

}  // namespace velmora::services
