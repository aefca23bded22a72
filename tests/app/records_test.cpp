/*
 * Follows a player's record between the game, the saved file and a fake database. A test launches
 * the core from saved JSON, logs in and then replies to the waiting requests one at a time.
 * database.answer() both sends the reply and returns the request it answered, so the order of the
 * calls must match the order in which the core asks.
 */
#include "core_fixture.h"

namespace velmora::app {
namespace {

struct Records : CoreFixture {
  void logIn(std::string_view stats = "{}") {
    // The statistics are pasted in as text, so they must be a complete JSON object.
    launch(R"({"userName": "Dido", "userReg": true, "characterStats": )" + std::string(stats) + "}");
    core->user.SilentLogin({});
    database.answer(account("Dido"));
  }
};

TEST_F(Records, AWinIsCountedAndPushedWithItsGroup) {
  logIn();
  core->character.New({.playerNum = 4});
  EXPECT_TRUE(core->character.UpdateGameResults(1, 35).newHighScore);
  EXPECT_EQ(database.answer({}).fields, Json::parse(R"({"xp": 35, "play": 0, "playGroup4": 1, "win": 1,
      "winGroup4": 1, "highScoreGroup4": 35, "objectId": "u1"})"));

  // The same 35 points again: a tie is not a new high score. Second place adds no win either, so
  // the push carries the experience of 35 + 35 and the play counts, and leaves out the win and
  // high score fields.
  EXPECT_FALSE(core->character.UpdateGameResults(2, 35).newHighScore);
  EXPECT_EQ(database.answer({}).fields,
            Json::parse(R"({"xp": 70, "play": 0, "playGroup4": 2, "objectId": "u1"})"));
}

TEST_F(Records, AScoreBelowZeroTakesNoExperience) {
  logIn(R"({"xp": 5000, "rank": 2})");
  core->character.New({.playerNum = 2});
  // The loss is far larger than the 5000 held, so any subtraction would show in the pushed or the
  // saved value.
  core->character.UpdateGameResults(2, -1000000);
  EXPECT_EQ(database.answer({}).fields["xp"], 5000);
  EXPECT_EQ(savedFile()["characterStats"]["xp"], 5000);
  EXPECT_EQ(core->character.GetGameScore(), 0);
}

TEST_F(Records, TheRankRisesByOneAGame) {
  EXPECT_EQ(getRankRequiredXP(3), 4000);
  EXPECT_EQ(getRankRequiredXP(13), 49000);
  logIn(R"({"xp": 900})");
  // 900 + 4100 gives 5000, enough for rank 3 at 4000, yet the rank is only 1 after this game. The
  // next game scores nothing and still brings the second step.
  core->character.UpdateGameResults(2, 4100);
  EXPECT_EQ(core->character.GetRank(), 1);
  core->character.UpdateGameResults(2, 0);
  EXPECT_EQ(core->character.GetRank(), 2);
}

TEST_F(Records, AMergeTakesOnlyStatisticsAndOnlyWhenNewerOrForced) {
  Character& character = launch().character;
  Json record{{"xp", 50}, {"objectId", "u1"}, {"updatedAt", "2025-12-31T23:59:59.000Z"}};
  character.UpdateFromServer(record, false);
  EXPECT_EQ(character.GetStats().xp, 0);
  character.UpdateFromServer(record, true);
  EXPECT_EQ(character.GetStats().xp, 50);
  character.UpdateFromServer({{"xp", 60}, {"updatedAt", "2026-01-01T00:00:00Z"}}, false);
  // Forcing skips the comparison of times but not the need for a complete one: "2027-01" is
  // refused and 60 stays.
  character.UpdateFromServer({{"xp", 70}, {"updatedAt", "2027-01"}}, true);
  EXPECT_EQ(character.GetStats().xp, 60);

  const Json saved = savedFile()["characterStats"];
  std::vector<std::string> keys;
  for (const auto& entry : saved.items()) keys.push_back(entry.key());
  // Just the leader board names are saved, so `objectId` and `updatedAt` from the merged records
  // did not slip in.
  EXPECT_EQ(keys, leaderBoards());
  EXPECT_EQ(keys.size(), 26U);
}

TEST_F(Records, ASaveBeforeTheFirstLoginKeepsTheRegistration) {
  launch(R"({"userName": "Dido", "userReg": true})");
  EXPECT_EQ(savedFile()["userReg"], true);
  core->user.SilentLogin({});
  const auto request = database.answer(account("Elissa"));
  EXPECT_EQ(request.kind, "login");
  EXPECT_EQ(request.fields["password"], consts.DEFAULT_PASS);
  // The name in the server's answer replaces the stored one.
  EXPECT_EQ(core->user.name(), "Elissa");
  EXPECT_EQ(dumpJson(savedFile()).find("password"), std::string::npos);
}

TEST_F(Records, AStoredNicknameThatWasNeverRegisteredIsRegisteredAtLogin) {
  // With no stored name there is nobody to log in: neither callback runs and no request is sent.
  launch().user.SilentLogin([](const Json&) { FAIL(); }, [](const Json&) { FAIL(); });
  core->character.submitPlay();
  EXPECT_TRUE(database.requests.empty());

  launch(R"({"userName": "Dido", "characterStats": {"xp": 7}})").user.SilentLogin({});
  // The registration request takes the statistics collected so far with it.
  EXPECT_EQ(database.answer(account("Dido")).fields["xp"], 7);
  EXPECT_TRUE(core->user.isRegistered());
}

TEST_F(Records, StoredAuthorisationDataLogsInInPlaceOfThePassword) {
  launch(R"({"userName": "Dido", "userReg": true, "usertwAuthData": {"id": "9"}})").user.SilentLogin({});
  EXPECT_EQ(database.answer(account("Dido")).fields,
            Json::parse(R"({"username": "Dido", "authData": {"id": "9"}})"));
  EXPECT_FALSE(core->user.isRegisteredAnonimously());
}

TEST_F(Records, ALinkLogsInWithoutSigningUpAgain) {
  for (const bool passwordIsRight : {false, true}) {
    User& user = launch().user;
    user.setIdentity({"Dido", "dido@example.org"});
    user.CheckIfCanLogin({}, {});
    database.answer({{"results", Json::array({account("Dido")})}});
    // The first reply told the core that the name exists, so the next request is a login. If that
    // fails, the user stays unregistered and no sign-up follows for a name already taken.
    EXPECT_EQ(database.answer(passwordIsRight ? account("Dido") : Json{{"code", 101}}).kind, "login");
    EXPECT_TRUE(database.requests.empty());
    EXPECT_EQ(user.isRegistered(), passwordIsRight);
  }
}

TEST_F(Records, AFullRegistrationAdoptsTheNewToken) {
  logIn();
  core->user.SetEMail("dido@example.org");
  core->user.UpdateRegistration({}, {});
  database.answer({{"updatedAt", "2026-01-01T12:00:00Z"}, {"sessionToken", "t2"}});
  // The new token has to reach both the live session and the saved file, or the next start would
  // use the old one.
  EXPECT_EQ(database.session.sessionToken, "t2");
  EXPECT_EQ(savedFile()["userParseSessionID"], "t2");
}

}  // namespace
}  // namespace velmora::app
