/// A core whose user database only records what it is asked, and answers when a test says so.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "app/core.h"
#include "base/json.h"
#include "fakes/fake_audio.h"
#include "fakes/fake_launcher.h"
#include "platform/system/folders.h"

namespace velmora::app {

// Stands in for the user database by queueing what it is asked, oldest first. Nothing is replied
// until a test calls answer, so a test can look at the state while a request is still open. A
// request's fields hold what the test may want to compare; the e-mail of a registration and the
// session of a login are not recorded.
struct ScriptedDatabase final : UserDatabase {
  struct Request {
    std::string kind;
    Json fields;
    ReplyCallback callback;
  };

  /// Answers the oldest request, and returns it.
  Request answer(const Json& reply) {
    // With no request waiting, at throws, so the test fails here rather than on an empty queue's
    // pop_front.
    Request request = requests.at(0);
    // Removed before the callback runs, so a request sent from within it queues up behind the
    // others and is not the one popped.
    requests.pop_front();
    request.callback(reply);
    return request;
  }

  void init(const UserSession& next) override { session = next; }
  void userRegister(const std::string& name, const std::string& password, const std::optional<std::string>&,
                    const Json& extraFields, ReplyCallback callback) override {
    Json fields = extraFields;
    // Name and password are set last and replace extra fields of the same key.
    fields.update({{"username", name}, {"password", password}});
    requests.push_back({"register", fields, callback});
  }
  void userRegisterWithAuthData(const Json& body, ReplyCallback callback) override {
    requests.push_back({"authData", body, callback});
  }
  void userLogin(const UserSession&, const std::string& name, const std::string& password,
                 ReplyCallback callback) override {
    requests.push_back({"login", {{"username", name}, {"password", password}}, callback});
  }
  void userUpdate(const Json& fields, ReplyCallback callback) override {
    requests.push_back({"update", fields, callback});
  }
  void userQueryWithParams(const UserQuery& query, ReplyCallback callback) override {
    // The condition is parsed, so tests compare its content and not its spacing or key order.
    requests.push_back({"query", Json::parse(query.where), callback});
  }
  void userPasswordReminder(const std::string& email, ReplyCallback callback) override {
    requests.push_back({"reminder", email, callback});
  }

  std::deque<Request> requests;
  UserSession session;
};

// Members are destroyed in reverse order, so the core goes before the stage, audio, launcher and
// database it was built with. Keep it last.
struct CoreFixture : testing::Test {
  /// Starts afresh from the file, which is first replaced when a text is given.
  Core& launch(std::string_view fileText = {}) {
    if (!fileText.empty()) writeFile(dbFile(), fileText);
    // Replaces the earlier core without an explicit save, so references into that one are dead
    // after a second launch.
    core.emplace(stage, consts, audio, launcher, database, 1);
    core->db.loadGame();
    return *core;
  }

  Path dbFile() const { return documents.path() / "nevixDB.json"; }
  // Saves first and then reads the file back, so it also changes the disk. Use loadFile where the
  // test must not trigger another save.
  Json savedFile() {
    core->db.saveGame();
    return loadFile("nevixDB", documents.path());
  }

  static Json account(const char* name) {
    return {{"objectId", "u1"}, {"sessionToken", "t1"}, {"username", name}};
  }

  EventLoop loop{EventLoop::Clock::Virtual};
  /// Found from the program, as the game finds it.
  Path resources = platform::findResourceFolder().value_or("res");
  platform::Stage stage{loop, resources};
  TemporaryFolder documents;
  Consts consts{shippedSettings(resources), {}, resources, documents.path()};
  fakes::FakeAudio audio{loop};
  fakes::FakeLauncher launcher;
  ScriptedDatabase database;
  std::optional<Core> core;
};

}  // namespace velmora::app
