/// The local database: one JSON file with the settings and the two player records.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "base/json_fwd.h"

namespace velmora::app {

class Character;
class User;

class DBManager {
 public:
  DBManager(const std::filesystem::path& documents, AppState& state, Character& character, User& user);
  ~DBManager();

  /// A value of the wrong type takes its default. A damaged file is kept aside, and all starts afresh.
  void loadGame();
  /// Does nothing before the first load. Keys that other versions wrote are kept.
  void saveGame();

  /// In memory only, until the next save. Null removes the key.
  void store(const std::string& key, Json value);
  /// Null when absent.
  const Json& get(std::string_view key) const;

  const std::filesystem::path& file() const { return file_; }
  /// The database without what would let a reader log in: for dumps and support mail.
  Json withoutSecrets() const;

 private:
  void loadState();
  void saveState();

  std::filesystem::path file_;
  AppState& state_;
  Character& character_;
  User& user_;
  /// Null until loaded.
  std::unique_ptr<Json> db_;
};

}  // namespace velmora::app
