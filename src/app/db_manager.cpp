/*
 * Moves the settings and the player records between memory and one JSON file. loadGame reads the
 * file into db_, spreads it over AppState, Character and User, and runs a trial save to find
 * values that would be lost. saveGame gathers everything back into db_ and writes it out; since
 * only single keys are replaced, unknown ones survive. Until the first load db_ is null, which
 * makes store and saveGame do nothing. After a load that could not read the file, saves stay in
 * memory until its place is free.
 */
#include "app/db_manager.h"

#include <fmt/core.h>

#include "app/character.h"
#include "app/consts.h"
#include "app/user.h"
#include "base/files.h"
#include "base/json.h"

namespace velmora::app {
namespace {

/// Its place may be saved to: nothing is there, in a folder that is. A file that can be read again holds the
/// player's progress from before this session, which the next start takes up, as the start's notice says;
/// saving this session over it would lose that.
bool isGone(const Path& linked) {
  // The place a link leads to is what counts, not the link. Any other error than a missing file
  // gives another status and so answers no. The folder is checked too, because a file also looks
  // missing when its whole folder is, as on a drive that is not mounted.
  std::error_code unfollowed;
  const Path file = linkTarget(linked, unfollowed);
  std::error_code unknown;
  return !unfollowed &&
         std::filesystem::symlink_status(file, unknown).type() == std::filesystem::file_type::not_found &&
         std::filesystem::is_directory(file.parent_path(), unknown);
}

// These apply when the file holds no usable volume, and then replace the 0.4 and 1 that AppState
// starts with.
constexpr double kDefaultMusicVolume = 0.15;
constexpr double kDefaultSFXVolume = 0.8;
constexpr int kHighestMessageLevel = rules::number(rules::MsgType::USER_MSG);

// Loading and saving walk the same tables, so a flag added to one is both read and written.
struct Flag {
  const char* key;
  bool AppState::*field;
};

constexpr Flag kFlagsOnByDefault[] = {
    {"showHelp", &AppState::showHelp},
    {"showBuildingHelp", &AppState::showBuildingHelp},
    {"animateShipMovement", &AppState::animateShipMovement},
    {"isFirstTime", &AppState::isFirstTime},
    {"showTimer", &AppState::showTimer},
    {"enableAIComments", &AppState::enableAIComments},
};

/// The file can only switch these on. Switching them off is the remote configuration's business.
constexpr Flag kRemoteFlags[] = {
    {"falquinEnable", &AppState::falquinEnable},
    {"revnotimer", &AppState::openReviewWithoutTimer},
    {"promonotimer", &AppState::openPromoWithoutTimer},
    {"nointonpay", &AppState::ignoreInterstitialOnPay},
};

constexpr const char* kSecretKeys[] = {"userParseSessionID", "userfbAutoData", "usertwAuthData"};

using KeySet = std::set<std::string, std::less<>>;

// A volume out of range is not clamped: 1.5 gives the fallback, not 1.
double readVolume(const Json& value, double fallback) {
  const auto volume = asNumber(value);
  return volume && *volume >= 0 && *volume <= 1 ? *volume : fallback;
}

// Entries that are null or false are left out: from {"a": true, "b": false} only "a" is kept.
KeySet readKeySet(const Json& value) {
  KeySet keys;
  if (!value.is_object()) return keys;
  for (const auto& entry : value.items()) {
    if (isSet(entry.value())) keys.insert(entry.key());
  }
  return keys;
}

// Starts from an object, so that an empty set is stored as one. A null would make store remove the
// key.
Json writeKeySet(const KeySet& keys) {
  Json value = Json::object();
  for (const std::string& key : keys) value[key] = true;
  return value;
}

// The record's own id becomes the key, not the name it was stored under. Of two records with one
// id the later wins.
std::map<std::string, PromoRecord> readPromos(const Json& value) {
  std::map<std::string, PromoRecord> promos;
  for (const Json& record : value) {
    if (const auto promo = readPromoRecord(record)) promos[promo->id] = *promo;
  }
  return promos;
}

Json writePromos(const std::map<std::string, PromoRecord>& promos) {
  Json value = Json::object();
  for (const auto& [id, promo] : promos) value[id] = toJson(promo);
  return value;
}

/// Whether writing `saved` over `stored` leaves out a value that is neither null nor false, or changes it:
/// a value that could not be read as it was.
bool losesAValue(const Json& stored, const Json& saved) {
  if (!isSet(stored)) return false;
  // Numbers are compared by value before types are looked at, since equal ones may be held as
  // different number types.
  if (stored.is_number()) return !saved.is_number() || stored != saved;
  if (stored.type() != saved.type()) return true;
  if (!stored.is_object()) return false;
  // Only stored keys are checked, so keys that the save adds are no loss: {"a": 1} against {"a":
  // 1, "b": 2} gives false.
  for (const auto& entry : stored.items()) {
    if (losesAValue(entry.value(), member(saved, entry.key()))) return true;
  }
  return false;
}

void printTable(const Json& table, int indent = 0) {
  for (const auto& entry : table.items()) {
    const bool nested = entry.value().is_structured();
    fmt::print("{:{}}{}: {}\n", "", indent, entry.key(), nested ? "" : tableToString(entry.value()));
    if (nested) printTable(entry.value(), indent + 2);
  }
}

}  // namespace

DBManager::DBManager(const Path& documents, AppState& state, Character& character, User& user)
    : file_(documents / fmt::format("{}.json", Consts::dbName)),
      state_(state),
      character_(character),
      user_(user),
      db_(std::make_unique<Json>()) {}

DBManager::~DBManager() = default;

void DBManager::loadGame() {
  SavedObject saved = readObjectOrSetAside(file_);
  *db_ = std::move(saved.object);
  damagedCopy_ = std::move(saved.setAside);
  unreadable_ = saved.unreadable;
  loadState();
  character_.Load(*this);
  user_.Load(*this);
  // The player has been here before, whatever could not be read.
  if (unreadable_) state_.isFirstTime = false;

  // What the next save would write tells whether a value had to be dropped, before it is lost.
  const Json asStored = *db_;
  storeAll();
  // The exchange puts the database back as it was read and hands the trial save to the comparison.
  // A stored "musicVolume" of 1.5, for example, comes back as 0.15 and so causes a copy. The copy
  // has to be made now, while the file still holds the old value.
  if (losesAValue(asStored, std::exchange(*db_, asStored))) damagedCopy_ = keepDamagedCopy(file_);
  // After the comparison, which would take the new count for a changed one.
  user_.countPlay();
  if (state_.debug) printTable(withoutSecrets());
}

void DBManager::saveGame() {
  if (db_->is_null()) return;
  storeAll();
  // Once the file is gone nothing is left to protect, and this save and later ones write as usual.
  if (unreadable_ && isGone(file_)) unreadable_.clear();
  if (unreadable_) {
    // Only the first save held back is announced; the data waits in db_.
    if (!std::exchange(unsaved_, true)) saveHeldBack.emit();
    return;
  }
  const Written written = writeFile(file_, dumpJson(*db_));
  unsaved_ = !written;
  // A run of failures is told once: after fail, fail, success, fail, the first and the last are
  // heard. This needs its own flag, because a save held back sets unsaved_ too.
  if (!written && !std::exchange(failing_, true)) saveFailed.emit(written.error);
  if (written) failing_ = false;
}

void DBManager::storeAll() {
  saveState();
  character_.Save(*this);
  user_.Save(*this);
}

void DBManager::store(const std::string& key, Json value) {
  // Storing into a null database would turn it into an object. saveGame would then take it for a
  // loaded one and write over a file that was never read.
  if (db_->is_null()) return;
  if (value.is_null()) {
    db_->erase(key);
  } else {
    (*db_)[key] = std::move(value);
  }
}

// The reference points into the database, so it must not be kept across a store or a load.
const Json& DBManager::get(std::string_view key) const {
  return member(*db_, key);
}

Json DBManager::withoutSecrets() const {
  // Erasing a key from a null value would throw, so a database not yet loaded gives an empty
  // object.
  if (db_->is_null()) return Json::object();
  Json copy = *db_;
  for (const char* key : kSecretKeys) copy.erase(key);
  return copy;
}

void DBManager::loadState() {
  state_.MusicVolume = readVolume(get("musicVolume"), kDefaultMusicVolume);
  state_.SFXVolume = readVolume(get("SFXVolume"), kDefaultSFXVolume);
  for (const auto& [key, field] : kFlagsOnByDefault) state_.*field = asBool(get(key)).value_or(true);
  // Or-ing keeps a flag that is already on, whatever the file says.
  for (const auto& [key, field] : kRemoteFlags) state_.*field |= asBool(get(key)).value_or(false);
  state_.showAnimation = asBool(get("showAnimation")).value_or(false);
  state_.showGameMsg = asInt(get("showGameMsg"), 1, kHighestMessageLevel).value_or(1);
  state_.helpMade = readKeySet(get("helpMade"));

  state_.promos = readPromos(get("promos"));
  state_.promoShown = readKeySet(get("promoShown"));
  state_.fixedPromoId = asInt(get("fixedPromoId")).value_or(1);
  // The bounds keep the number within the enum's values, 0 to 3, before the cast.
  const auto response = asInt(get("askReviewResponse"), 0, static_cast<int>(ReviewResponse::Decline));
  state_.askReviewResponse = static_cast<ReviewResponse>(response.value_or(0));
  state_.reviewVersion = asInt(get("reviewVersion")).value_or(0);

  // These three are set only when the file has them, so an absent key leaves the present value
  // alone.
  if (const auto id = asInt64(get("publisherID"))) state_.publisherID = id;
  if (const auto address = asString(get("publisherURL"))) state_.publisherURL = address;
  if (const auto index = asInt(get("langIndex"))) state_.userDefinedLanguageIndex = index;
}

void DBManager::saveState() {
  store("musicVolume", state_.MusicVolume);
  store("SFXVolume", state_.SFXVolume);
  for (const auto& [key, field] : kFlagsOnByDefault) store(key, state_.*field);
  for (const auto& [key, field] : kRemoteFlags) store(key, state_.*field);
  store("showGameMsg", state_.showGameMsg);
  store("helpMade", writeKeySet(state_.helpMade));

  store("promos", writePromos(state_.promos));
  store("promoShown", writeKeySet(state_.promoShown));
  store("fixedPromoId", state_.fixedPromoId);
  store("askReviewResponse", static_cast<int>(state_.askReviewResponse));
  store("reviewVersion", state_.reviewVersion);

  // An empty optional becomes null, which removes its key from the file.
  store("publisherID", valueOrNull(state_.publisherID));
  store("publisherURL", valueOrNull(state_.publisherURL));
  store("langIndex", valueOrNull(state_.userDefinedLanguageIndex));
}

}  // namespace velmora::app
