/*
 * Reads and writes the cross-promotion's record, with one table of keys serving both load and
 * save.
 */
#include "services/promo/falquin_state.h"

#include "base/json.h"
#include "services/pictures.h"

namespace velmora::services {
namespace {

constexpr const char* kFileName = "falquin";

struct TextField {
  const char* key;
  std::string FalquinState::*text;
};

// A new text needs a row here as well as a field; load and save then pick it up.
constexpr std::array<TextField, 5> kTextFields{{
    {"imName", &FalquinState::imName},
    {"promoText", &FalquinState::promoText},
    {"storeURL", &FalquinState::storeURL},
    {"targetAppBundleId", &FalquinState::targetAppBundleId},
    {"promoDay", &FalquinState::promoDay},
}};

}  // namespace

FalquinState FalquinState::load(const Path& documents) {
  const Json stored = loadFile(kFileName, documents);
  FalquinState state{.reg = isSet(member(stored, "reg"))};
  for (const auto& [key, text] : kTextFields) state.*text = asString(member(stored, key)).value_or("");
  // The file may hold any text under this key, so a name that fails the check counts as no
  // picture.
  if (!isForeignPictureName(state.imName)) state.imName.clear();
  return state;
}

void FalquinState::save(const Path& documents) const {
  Json stored{{"reg", reg}};
  for (const auto& [key, text] : kTextFields) {
    // An empty text writes no key, which load reads back as empty.
    if (!(this->*text).empty()) stored[key] = this->*text;
  }
  saveToFile(stored, kFileName, documents);
}

}  // namespace velmora::services
