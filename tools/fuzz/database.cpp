// Fuzzes the local database. The input is the file. The app loads it, plays a game and saves; the next launch
// must then find everything as it was saved.
#include <algorithm>

#include "app/character.h"
#include "app/db_manager.h"
#include "app/languages.h"
#include "app/user.h"
#include "base/files.h"
#include "base/json.h"
#include "fuzzer.h"

namespace {

using namespace velmora;
using namespace velmora::app;

/// A user database that grants every request at once.
class WillingDatabase final : public UserDatabase {
 public:
  void init(const UserSession& /*session*/) override {}
  void userRegister(const std::string& /*name*/, const std::string& /*password*/,
                    const std::optional<std::string>& /*email*/, const Json& /*extraFields*/,
                    ReplyCallback callback) override {
    grant(callback);
  }
  void userRegisterWithAuthData(const Json& /*body*/, ReplyCallback callback) override { grant(callback); }
  void userLogin(const UserSession& /*session*/, const std::string& /*name*/, const std::string& /*password*/,
                 ReplyCallback callback) override {
    grant(callback);
  }
  void userUpdate(const Json& /*fields*/, ReplyCallback callback) override { grant(callback); }
  void userQueryWithParams(const UserQuery& /*query*/, ReplyCallback callback) override { grant(callback); }
  void userPasswordReminder(const std::string& /*email*/, ReplyCallback callback) override {
    grant(callback);
  }

 private:
  static void grant(const ReplyCallback& callback) {
    callback({{"objectId", "user"}, {"sessionToken", "token"}, {"updatedAt", "2026-01-01T00:00:00"}});
  }
};

/// The records of one launch of the app.
struct Launch {
  explicit Launch(const Path& documents) : db(documents, state, character, user) {}

  Json save() {
    db.saveGame();
    return parseJsonObject(readFile(db.file()).value_or("")).value_or(nullptr);
  }

  EventLoop loop{EventLoop::Clock::Virtual};
  Settings settings;
  WillingDatabase service;
  AppState state;
  User user{settings, service, [this]() -> const Statistics& { return character.GetStats(); }};
  Character character{loop, user};
  DBManager db;
};

void use(Launch& app) {
  expect(languageIndex(languageId(app.state.userDefinedLanguageIndex.value_or(1))) > 0, "a language");
  app.user.SilentLogin({});
  app.user.countPlay();
  app.character.submitPlay();
  app.character.submitQuit();
  app.character.UpdateGameResults(1, app.character.GetGameScore());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TemporaryFolder documents;
  Launch first(documents.path());
  writeFile(first.db.file(), std::string(data, data + size));
  first.db.loadGame();
  use(first);
  Json saved = first.save();
  expect(saved.is_object(), "the saved file can be read");

  Launch second(documents.path());
  second.db.loadGame();
  expect(second.user.playCount() > std::min(first.user.playCount(), Statistics::kLargestCount),
         "the play count goes on");
  saved["userPlayCount"] = second.user.playCount();
  expect(second.save() == saved, "the next launch keeps what was saved");
  return 0;
}
