/// The local database: one JSON file with the settings and the two player records.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/app_state.h"
#include "base/json_fwd.h"
#include "base/signal.h"

namespace velmora::app {

class Character;
class User;

class DBManager {
 public:
  DBManager(const std::filesystem::path& documents, AppState& state, Character& character, User& user);
  ~DBManager();

  /// A value that cannot be kept as it was, such as a count of the wrong type or a fraction, is read as well
  /// as it can be, and a copy of the file is kept. A damaged file is kept aside, and all starts afresh; so
  /// does a file that cannot be read, which is left as it is. Counts this launch as a play.
  void loadGame();
  /// Does nothing before the first load. Keys that other versions wrote are kept. What could not be written
  /// stays in memory for the next save. Never writes over a file that the load could not read, even once it
  /// can be read (the next start takes it up): only in its place once it is gone.
  void saveGame();

  /// Where the last load set the file, or a copy of it, aside because something in it was damaged.
  const std::optional<std::filesystem::path>& damagedCopy() const { return damagedCopy_; }
  /// Why the file that the last load found could not be read; nothing when it could, or there was none.
  const std::error_code& unreadable() const { return unreadable_; }
  /// What the player did since the last save is not on the disk.
  bool owesASave() const { return unsaved_; }
  /// Heard with the system's reason when a save fails, and not again until one has succeeded.
  Signal<std::error_code> saveFailed;
  /// Heard at the first save that waits for a file that the load could not read, which was told then.
  Signal<> saveHeldBack;

  /// In memory only, until the next save. Null removes the key.
  void store(const std::string& key, Json value);
  /// Null when absent.
  const Json& get(std::string_view key) const;

  const std::filesystem::path& file() const { return file_; }
  /// The database without what would let a reader log in: for dumps and support mail.
  Json withoutSecrets() const;

 private:
  void loadState();
  /// Puts the settings and the records into the database, all that a save writes.
  void storeAll();
  void saveState();

  std::filesystem::path file_;
  AppState& state_;
  Character& character_;
  User& user_;
  /// Null until loaded.
  std::unique_ptr<Json> db_;
  std::optional<std::filesystem::path> damagedCopy_;
  std::error_code unreadable_;
  bool unsaved_ = false;
  /// Since the last save that failed, no save has succeeded.
  bool failing_ = false;
};

}  // namespace velmora::app
