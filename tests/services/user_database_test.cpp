// These cases run against the stand-in, and against a real service when tests/slow/user_database.sh
// names one in the environment.
#include <sys/stat.h>

#include "base/text.h"
#include "installation.h"
#include "platform/net/curl_http.h"
#include "services/userdb/stand_in.h"

namespace velmora::services {
namespace {

using app::ReplyCallback;
using testing::HasSubstr;
using testing::Not;

std::string variable(const std::string& suffix = {}) {
  const char* value = std::getenv(("VELMORA_USER_DATABASE" + suffix).c_str());
  return value != nullptr ? value : "";
}

// Several installations share one loop, one HTTP client and one folder, so they act as separate
// devices in front of the same accounts. Requests go through the helpers below, which send one and
// wait for its answer.
struct UserDatabase : testing::Test {
  ~UserDatabase() override {
    // Holds for each case, the refused requests included: a refusal reaches the callback and
    // leaves no alert on screen.
    for (const auto& device : devices) EXPECT_FALSE(device->driver.sees("alert"));
  }

  // The settings must be in place before init, which starts the device without a session. The
  // reference stays valid as more devices join, because the vector holds pointers.
  Installation& newDevice() {
    Installation& device = *devices.emplace_back(std::make_unique<Installation>(loop, *http, folder.path()));
    device.consts.userDB_cloudAddress = variable();
    device.consts.userDB_applicationId = variable("_ID");
    device.consts.userDB_restApiKey = variable("_KEY");
    device.parseInteg.init({});
    return device;
  }

  /// Takes the next answer, whether it comes as a success or as a failure.
  ReplyCallback listen() {
    // Drops the previous answer, so that await() cannot return it for the next request.
    answer.reset();
    return [this](const Json& reply) { answer = reply; };
  }

  // If no answer comes within 20 seconds, value() throws and the case fails instead of hanging.
  Json await() {
    loop.runUntil([this] { return answer.has_value(); }, 20s);
    return answer.value();
  }

  Json signUp(Installation& device, const std::string& name, int xp = 0) {
    device.core.user.SetName(name);
    device.core.user.Register(toJson(app::Statistics{.xp = xp}), listen(), listen());
    return await();
  }

  Json registerFully(Installation& device, const std::string& email) {
    device.core.user.SetEMail(email);
    device.core.user.UpdateRegistration(listen(), listen());
    return await();
  }

  Json push(Installation& device, int xp) {
    device.core.user.updateServerData({{"xp", xp}}, listen(), listen());
    return await();
  }

  Json logIn(Installation& device) {
    device.core.user.SilentLogin(listen(), listen());
    return await();
  }

  Json link(Installation& device, const std::string& name, const std::string& email) {
    device.core.user.setIdentity({name, email});
    device.core.user.CheckIfCanLogin(listen(), listen());
    return await();
  }

  /// Once the device has nothing left to send.
  Json latestGame(Installation& device) {
    // The game calls take no callback, so the only sign that they are through is that nothing is
    // being sent.
    loop.runUntil([&] { return !device.parseInteg.isSending(); }, 20s);
    if (!hosted) return json(standInFile())["games"].back();
    ParseWrapper reader(loop, *http, folder.path());
    reader.config = {variable(), variable("_ID"), variable("_KEY")};
    reader.send({"GET", "classes/Game?order=-createdAt"},
                [keep = listen()](bool, const Json& reply) { keep(reply); });
    return await()["results"].at(0);
  }

  std::string standInFile() const { return readFile(folder.path() / kStandInFileName).value_or(""); }

  bool hosted = !variable().empty();
  EventLoop loop{hosted ? EventLoop::Clock::Real : EventLoop::Clock::Virtual};
  std::unique_ptr<platform::Http> http = platform::makeCurlHttp(loop);
  TemporaryFolder folder;
  std::vector<std::unique_ptr<Installation>> devices;
  std::optional<Json> answer;
  // The two devices come last because newDevice() uses the loop, client, folder and vector above,
  // and members are initialised in the order of declaration.
  Installation& phone = newDevice();
  Installation& tablet = newDevice();
};

TEST_F(UserDatabase, ANicknameIsSignedUpOnceWhateverItsCapitals) {
  EXPECT_TRUE(signUp(phone, "Anselmo").contains("sessionToken"));
  EXPECT_TRUE(phone.core.user.isRegistered());

  for (const char* name : {"Anselmo", "anselmo"}) {
    const Json refusal = signUp(tablet, name);
    EXPECT_EQ(member(refusal, "code"), 202) << name;
    EXPECT_TRUE(member(refusal, "error").is_string());
  }
  EXPECT_FALSE(tablet.core.user.isRegistered());
}

TEST_F(UserDatabase, PushedStatisticsComeBackAtTheNextLaunch) {
  phone.core.db.loadGame();
  // The name mixes an accent, quotes, an ampersand and a plus, which are altered or cut short if
  // JSON or a query carries them unescaped.
  signUp(phone, "Bé & \"co\"+1", 10);
  EXPECT_TRUE(push(phone, 250).contains("updatedAt"));
  phone.core.db.saveGame();

  // Shares the phone's folder, so loadGame() finds what the phone saved and the silent log-in
  // needs no name.
  Installation& relaunched = newDevice();
  relaunched.core.db.loadGame();
  const Json account = logIn(relaunched);
  EXPECT_EQ(member(account, "username"), "Bé & \"co\"+1");
  EXPECT_EQ(member(account, "xp"), 250);
  EXPECT_EQ(member(account, "highScoreGroup8"), 0);
  EXPECT_THAT(asString(member(account, "updatedAt")).value_or(""),
              testing::MatchesRegex("[0-9-]{10}T[0-9:]{8}\\.[0-9]{3}Z"));
  EXPECT_THAT(toLower(dumpJson(account)), Not(HasSubstr("password")));
}

TEST_F(UserDatabase, AnAccountIsClosedToWrongPasswordsAndToOtherPlayers) {
  const Json victim = signUp(phone, "Cosimo");
  const Json intruder = signUp(tablet, "Dario");

  // Pairs one player's id with another's session: the session is genuine but belongs to someone
  // else, which gives 206.
  tablet.parseInteg.init({victim["objectId"], intruder["sessionToken"]});
  tablet.parseInteg.userUpdate({{"xp", 1}}, listen());
  EXPECT_EQ(await()["code"], 206);

  tablet.parseInteg.userLogin({}, "Cosimo", "guess", listen());
  EXPECT_EQ(await()["code"], 101);
}

TEST_F(UserDatabase, AFullRegistrationEndsTheOldSessionAndPlayGoesOnWithTheNewOne) {
  const Json before = signUp(phone, "Elisa");
  EXPECT_TRUE(registerFully(phone, "elisa@example.org").contains("sessionToken"));
  EXPECT_TRUE(push(phone, 7).contains("updatedAt"));

  // Takes up the session from before the full registration. Both writing and reading are refused
  // with 209, yet a log-in by name and password still reaches the account and finds the 7 pushed
  // under the new session.
  tablet.parseInteg.init({before["objectId"], before["sessionToken"]});
  tablet.parseInteg.userUpdate({{"xp", 1}}, listen());
  EXPECT_EQ(await()["code"], 209);
  tablet.parseInteg.userQuery(1, "", "", listen());
  EXPECT_EQ(await()["code"], 209);
  tablet.parseInteg.userLogin({before["objectId"], before["sessionToken"]}, "Elisa",
                              tablet.consts.DEFAULT_PASS, listen());
  EXPECT_EQ(await()["xp"], 7);
}

TEST_F(UserDatabase, AFullRegistrationRefusesWhatIsTakenOrMalformed) {
  signUp(phone, "Fabio");
  registerFully(phone, "fabio@example.org");
  signUp(tablet, "Gemma");

  // Three refusals, each with its own code: 203 for an address in use, 125 for one that is
  // malformed, 202 for a nickname in use. The push afterwards shows that they left the tablet's
  // own session working.
  EXPECT_EQ(registerFully(tablet, "fabio@example.org")["code"], 203);
  EXPECT_EQ(registerFully(tablet, "gemma")["code"], 125);
  tablet.core.user.SetName("Fabio");
  EXPECT_EQ(registerFully(tablet, "gemma@example.org")["code"], 202);
  EXPECT_TRUE(push(tablet, 3).contains("updatedAt"));
}

TEST_F(UserDatabase, ASecondDeviceLinksByNicknameAndAddressTogether) {
  signUp(phone, "Ilaria", 900);
  // An unescaped plus would be read as a space in a query, and the address would not match.
  registerFully(phone, "ilaria+x@example.org");

  link(tablet, "Ilaria", "other@example.org");
  EXPECT_FALSE(tablet.core.user.isLoggedIn());

  EXPECT_EQ(link(tablet, "Ilaria", "ilaria+x@example.org")["xp"], 900);
  EXPECT_TRUE(push(tablet, 901).contains("updatedAt"));
  // Linking a second device leaves the first one's session alive, unlike a full registration.
  EXPECT_TRUE(push(phone, 902).contains("updatedAt"));
}

TEST_F(UserDatabase, TheLeaderboardIsOrderedCutShortAndHoldsOnlyTheKeysAskedFor) {
  // The figures tell numbers from text: in descending text order 8000 would come before 100000 and
  // Marco would be cut off. By number the two rows are 100000 and 90000.
  signUp(phone, "Lapo", 90'000);
  signUp(newDevice(), "Marco", 100'000);
  signUp(newDevice(), "Nino", 8'000);
  // Gives Lapo an address, so that its absence from the row shows that the keys were filtered.
  registerFully(phone, "lapo@example.org");

  tablet.parseInteg.userQuery(2, "-xp", "username,xp,rank,play,win", listen());
  const Json rows = await()["results"];
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(member(rows[0], "username"), "Marco");
  EXPECT_EQ(member(rows[1], "xp"), 90'000);
  EXPECT_FALSE(rows[1].contains("email"));
  EXPECT_FALSE(rows[1].contains("quit"));
}

TEST_F(UserDatabase, AGameRecordFollowsItsGame) {
  signUp(phone, "Orsola");
  phone.parseInteg.createGame();
  EXPECT_EQ(latestGame(phone)["status"], "open");

  phone.parseInteg.startGame(3, {"Orsola"});
  EXPECT_EQ(latestGame(phone)["status"], "started");

  // The second result has no name but keeps its score, while playerNum and players still hold what
  // startGame was given.
  phone.parseInteg.finishGame(
      {{"Orsola", rules::Seat{4}, 12, 30, 5}, {std::nullopt, rules::Seat{1}, 2, 0, 0}});
  Json game = latestGame(phone);
  EXPECT_EQ(game["status"], "done");
  EXPECT_EQ(game["playerNum"], 3);
  EXPECT_EQ(game["players"], json(R"(["Orsola"])"));
  EXPECT_EQ(game["scores"][0]["locIndex"], 4);
  EXPECT_EQ(game["scores"][1]["vp"], 2);

  phone.parseInteg.createGame();
  // Called for its wait alone, so that the new record is stored before the game is quit.
  latestGame(phone);
  phone.parseInteg.quitGame();
  Json next = latestGame(phone);
  EXPECT_EQ(next["status"], "quit");
  EXPECT_NE(next["objectId"], game["objectId"]);
}

TEST_F(UserDatabase, APasswordResetIsMailedOrElseRefused) {
  signUp(phone, "Piero");
  registerFully(phone, "piero@example.org");
  phone.core.user.sendPasswordReminder("piero@example.org", listen());
  EXPECT_EQ(await().contains("error"), !hosted);
  if (!hosted) return;
  EXPECT_TRUE(loop.runUntil([] { return readFile(variable("_MAIL")) == "piero@example.org\n"; }, 10s));
}

using StandIn = FakeWebTest;

TEST_F(StandIn, KeepsNoSecretInTheClearAndSetsADamagedFileAside) {
  const Path file = folder.path() / kStandInFileName;
  // JSON broken off in the middle, as an interrupted write leaves it. The sign-up must still
  // succeed, with exactly one copy of these bytes kept under another name.
  writeFile(file, "{\"users\": [");
  Json account;
  parseInteg.userRegister("Rosa", "open sesame", {}, nullptr, [&](const Json& reply) { account = reply; });
  loop.advance(1s);

  const std::string stored = readFile(file).value();
  EXPECT_THAT(stored, HasSubstr("Rosa"));
  EXPECT_THAT(stored, Not(HasSubstr("open sesame")));
  EXPECT_THAT(stored, Not(HasSubstr(account["sessionToken"].get<std::string>())));
  std::vector<std::string> keptAside;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path().filename().string().starts_with(kStandInFileName + std::string(".damaged")))
      keptAside.push_back(readFile(entry.path()).value());
  }
  EXPECT_EQ(keptAside, std::vector<std::string>{"{\"users\": ["});
  EXPECT_TRUE(http.requests.empty());
}

TEST_F(StandIn, NeverWritesOverAnAccountFileThatItCannotRead) {
  const Path file = folder.path() / kStandInFileName;
  // A pipe exists at the path but is no regular file, so its content cannot be taken for an empty
  // or damaged database. The sign-up has to fail, and the pipe has to be there afterwards.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  Json account;
  parseInteg.userRegister("Rosa", "open sesame", {}, nullptr, [&](const Json& reply) { account = reply; });
  loop.advance(1s);
  EXPECT_TRUE(account.contains("error"));
  EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace velmora::services
