/*
 * Runs the app on simulated devices and goes through registering a nickname, registering with a
 * mail address and linking an existing account. Input goes through device.driver as taps and keys,
 * and world.loop supplies the time that screens and requests need, so a test advances it before
 * looking at the outcome. Accounts outlive the local database file, which lets tests rewrite that
 * file and restart to play a fresh installation. Two tests measure where the welcome notice stands
 * on the screen.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "harness/world.h"
#include "screens/account/account_field.h"
#include "screens/login_view.h"

namespace velmora::screens {
namespace {

using harness::Device;

// Edges that merely touch do not count as overlap, because the comparisons are strict.
bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

struct Account : testing::Test {
  // The database says that this is not the first start, which skips the story and leads to the
  // nickname question. The device belongs to the world, so the reference is valid as long as the
  // world keeps it.
  Device& newPlayer(std::string settings = "{}") {
    return world.addDevice(
        {.nickname = std::nullopt, .database = R"({"isFirstTime": false})", .settings = std::move(settings)});
  }

  /// The same user database, seen from an installation that knows nothing of it.
  static void reinstall(Device& device) {
    // Written before the restart, so that the new launch reads it. The account itself stays with
    // the user service, where the old nickname is still taken.
    writeFile(device.core().db.file(), R"({"isFirstTime": false})");
    device.restart();
  }

  void registerFully(Device& device, const char* name, const char* mail) {
    // The callback counts how often the view reports that it is done, so tests can tell a single
    // report from none or two.
    showUserRegisterView(device.core(), device.stage.dialogLayer(), [this] { ++finished; });
    retype(device, "Name", name);
    retype(device, "Mail", mail);
    device.driver.tap("submit");
    world.loop.advance(2s);
  }

  static void retype(Device& device, const char* field, const char* text) {
    device.tapWhenReady(field);
    // Clears the field first; 40 is more than the longest text these tests enter. On an empty
    // field the extra keys do nothing.
    for (int i = 0; i < 40; ++i) device.driver.key(platform::Key::Backspace);
    device.driver.type(text);
  }

  void signUp(Device& device, const char* name) {
    device.enter("Name", name);
    world.loop.advance(2s);
  }

  static std::string dismissAlert(Device& device, const char* button = "OK") {
    // Waits long enough for a request that gets no answer. The text returned on failure makes a
    // comparison of titles fail readably, but a caller that ignores the result will not notice a
    // missing alert.
    if (!device.driver.waitFor("alert", 15s)) return "no alert";
    // Read before the tap, since the button closes the alert.
    std::string title = device.driver.textOf("alertTitle");
    device.tapWhenReady(std::string("alert/") + button);
    return title;
  }

  harness::World world;
  int finished = 0;
};

TEST_F(Account, FieldsAcceptWhatTheRulesSay) {
  EXPECT_EQ(kNameField.complaintAbout(""), "userNameMissing");
  EXPECT_EQ(kNameField.complaintAbout("a"), "userNameInvalid");
  // The limit is 16 bytes, not characters: é takes two bytes in UTF-8, so eight of them fit and
  // nine, at 18 bytes, do not.
  EXPECT_TRUE(isValidNickname("éééééééé"));
  EXPECT_FALSE(isValidNickname("ééééééééé"));
  for (const char* mail : {"a@b.cd", "a@b.museum", "see a+b@c.d.ef!"}) EXPECT_TRUE(isValidMail(mail)) << mail;
  for (const char* mail : {"a@b.c", "ab.cd", "@b.cd", "a@.cd"}) EXPECT_FALSE(isValidMail(mail)) << mail;
}

TEST_F(Account, AFirstStartGoesFromTheSplashThroughTheStoryAndANicknameToTheModes) {
  Device& device = world.addDevice({.nickname = std::nullopt});
  EXPECT_TRUE(device.driver.sees("splash"));
  world.loop.advance(2s);
  // The story has three pages, and a tap turns each. The empty nickname sent next must bring up
  // the complaint instead of registering.
  for (int page = 1; page <= 3; ++page) device.tapWhenReady("story");
  device.tapWhenReady("submit");
  EXPECT_EQ(dismissAlert(device), device.core().i10l.text("userNameMissingTitle"));
  signUp(device, "Dido");
  EXPECT_TRUE(device.driver.sees("Welcome, Dido!"));
  EXPECT_TRUE(device.driver.sees("singlePlayer") && device.driver.sees("localMultiPlayer"));
  // No remote server runs in this world, so the button for it must be absent.
  EXPECT_FALSE(device.driver.sees("multiPlayer") || device.driver.sees("alert"));
  EXPECT_TRUE(device.http.requests.empty()) << "as shipped, the app contacts nobody";
}

TEST_F(Account, TheNicknameCanBeTypedWithoutATap) {
  Device& device = newPlayer();
  ASSERT_TRUE(device.driver.waitFor("askUserNickname"));
  const std::string placeholder = "(" + device.core().i10l.text("userNickname") + ")";
  // The placeholder is the label in brackets and gives way to the first typed letter, so it cannot
  // become part of the name.
  EXPECT_TRUE(device.driver.sees(placeholder)) << "until typing starts";
  device.driver.type("D");
  EXPECT_FALSE(device.driver.sees(placeholder));
  device.driver.type("ido");
  device.tapWhenReady("submit");
  world.loop.advance(2s);
  EXPECT_EQ(device.core().user.name(), "Dido");
}

TEST_F(Account, LeavingTheFieldDoesNotRegisterAHalfTypedNickname) {
  Device& device = newPlayer();
  retype(device, "Name", "Di");
  // Moves the focus away without submitting. The two seconds give a mistaken registration time to
  // happen before the check.
  device.driver.key(platform::Key::Tab);
  world.loop.advance(2s);
  EXPECT_FALSE(device.core().user.isRegistered());
  // Entering adds to the text already in the field, so "do" completes "Di".
  signUp(device, "do");
  EXPECT_EQ(device.core().user.name(), "Dido");
}

TEST_F(Account, TheWelcomeStandsAboveTheModeButtonsAndClearOfTheTitle) {
  // Needed for the multiPlayer button, which is missing without a server and would leave the loop
  // below nothing to measure.
  world.startRemoteServer();
  const std::string longest = "Wolfgang Amadeus";
  // Keeps the sample at the limit: if longer nicknames become valid, this stops the test rather
  // than letting it measure a name that is no longer the longest.
  ASSERT_TRUE(isValidNickname(longest) && !isValidNickname(longest + "s"));
  for (const Size window : {Size{1024, 768}, Size{1280, 720}, Size{2560, 1080}}) {
    for (const std::string& name : {std::string("Dido"), longest}) {
      Device& device = world.addDevice(
          {.nickname = std::nullopt, .database = R"({"isFirstTime": false})", .window = window});
      signUp(device, name.c_str());
      world.loop.advance(1s);
      const Rect welcome = device.driver.find("notice").screenBounds();
      const std::string where = name + fmt::format(" at {}x{}", window.width, window.height);
      EXPECT_FALSE(overlap(welcome, device.driver.find("title").screenBounds())) << where;
      EXPECT_TRUE(welcome.left >= 0 && welcome.right() <= window.width && welcome.top >= 0) << where;
      for (const char* mode : {"singlePlayer", "localMultiPlayer", "multiPlayer"}) {
        // Coordinates grow downwards, so the lower edge of the notice must have the smaller value.
        EXPECT_LT(welcome.bottom(), device.driver.find(mode).screenBounds().top) << mode << " " << where;
      }
      EXPECT_TRUE(device.driver.sees("Welcome, " + name + "!")) << where;
      device.kill();
    }
  }
}

TEST_F(Account, TheWelcomeIsSetLargeAndClearOfItsFramesBorderInEveryWindow) {
  // The frame's border, with an ornament in each corner, is this wide at a notice's scale.
  constexpr double kBorder = 24;
  // Greetings differ in length and script from language to language, so each is measured in a
  // narrow, a common and a very wide window.
  for (const char* language : {"en", "de", "ru", "ja", "hi"}) {
    for (const Size window : {Size{1024, 768}, Size{1280, 720}, Size{2560, 1080}}) {
      Device& device = world.addDevice({.nickname = std::nullopt,
                                        .database = R"({"isFirstTime": false})",
                                        .facts = {.language = language, .country = "ES"},
                                        .window = window});
      signUp(device, "Dido");
      world.loop.advance(1s);
      const std::string where = fmt::format("{} at {}x{}", language, window.width, window.height);
      const std::string greeting = device.core().i10l.text("welcomeLabel", "Dido");
      ASSERT_TRUE(device.driver.sees(greeting)) << where;
      // The greeting is found by its displayed text, hence the assertion above that it is there.
      // Its own bounds are compared with those of the whole notice, left and right, so a long
      // greeting that grows into the frame fails.
      const platform::Text text = platform::asText(device.driver.find(greeting));
      EXPECT_GE(text.style().size, 28) << where;
      const Rect frame = device.driver.find("notice").screenBounds();
      const Rect ink = text.screenBounds();
      EXPECT_GT(ink.left - frame.left, kBorder) << where;
      EXPECT_GT(frame.right() - ink.right(), kBorder) << where;
      device.kill();
    }
  }
}

TEST_F(Account, ANicknameLeftOverFromAnEarlierLaunchIsNotTakenFromItsOwner) {
  Device& device = newPlayer();
  signUp(device, "Hanno");
  // Leaves a nickname in the local file without any registration behind it. Hanno stays registered
  // with the service, but this installation no longer knows that it was the one to do so.
  writeFile(device.core().db.file(), R"({"isFirstTime": false, "userName": "Dido"})");
  device.restart();
  signUp(device, "Hanno");
  EXPECT_EQ(dismissAlert(device), device.core().i10l.text("userNicknameTakenTitle"));
  // The refused attempt must restore the stored name and not leave Hanno in its place. Dido was
  // never registered, so the next attempt goes through.
  EXPECT_EQ(device.core().user.name(), "Dido");
  signUp(device, "Dido");
  EXPECT_TRUE(device.driver.sees("singlePlayer"));
}

TEST_F(Account, AServiceOutOfReachLetsThePlayerOnUnregistered) {
  Device& device = newPlayer(R"({"userDB_cloudAddress": "https://users.example/"})");
  signUp(device, "Dido");
  EXPECT_EQ(dismissAlert(device), "Server Connection Failed");
  EXPECT_TRUE(device.driver.waitFor("singlePlayer", 2s));
  // The failed attempt leaves no name behind, although the player is let through to the modes.
  EXPECT_FALSE(device.core().user.name());
}

TEST_F(Account, AFailedRegistrationPutsTheOldNameBack) {
  Device& device = newPlayer();
  signUp(device, "Dido");
  reinstall(device);
  // Dido still belongs to the registration made before the reinstall, so the player has to go on
  // as Hanno.
  signUp(device, "Dido");
  EXPECT_EQ(dismissAlert(device), device.core().i10l.text("userNicknameTakenTitle"));
  signUp(device, "Hanno");

  registerFully(device, "Dido", "hanno@example.org");
  dismissAlert(device, "Cancel");
  world.loop.advance(1s);
  // Cancelling also ends the view and must report it exactly once. The user is then back to the
  // state before: the old name, registered without a mail address.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(device.core().user.name(), "Hanno");
  EXPECT_TRUE(device.core().user.isRegisteredAnonimously());
}

TEST_F(Account, ALinkBringsTheStatisticsAndAFailedOneLeavesNoTrace) {
  Device& device = newPlayer();
  signUp(device, "Dido");
  registerFully(device, "Dido", "dido@example.org");
  device.core().character.UpdateGameResults(1, 35);
  // Lets the result reach the service before the local data is wiped. After that, the 35 xp can
  // come from nowhere but the linked account.
  world.loop.advance(1s);
  reinstall(device);

  device.tapWhenReady("linkAccount");
  ASSERT_TRUE(device.driver.waitFor("login"));
  retype(device, "Name", "Dido");
  retype(device, "Mail", "wrong@example.org");
  device.driver.tap("submit");
  dismissAlert(device, "Retry");
  EXPECT_FALSE(device.core().user.name() || device.core().user.email());

  // Retry keeps the form as it was, so the name is still filled in and just the mail address needs
  // correcting.
  retype(device, "Mail", "dido@example.org");
  device.driver.tap("submit");
  EXPECT_TRUE(device.driver.waitFor("singlePlayer", 3s));
  EXPECT_TRUE(device.core().user.isRegistered());
  EXPECT_EQ(device.core().character.GetStats().xp, 35);
}

TEST_F(Account, ClosingTheRegistrationAfterTheInvitationDeclinesItOnce) {
  Device& device = world.addDevice();
  world.loop.advance(2s);
  // Two views open in turn here, the invitation and then the registration. Closing the second must
  // end both with a single callback and be remembered as a refusal.
  showGameEndRegisterView(device.core(), device.stage.dialogLayer(), [this] { ++finished; });
  device.tapWhenReady("register");
  device.tapWhenReady("register/erase");
  world.loop.advance(1s);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(device.core().user.declinedFullRegistr());
}

}  // namespace
}  // namespace velmora::screens
