/*
 * Starts a simulated device while one of its web services fails, and checks that the player still
 * reaches the menu. Each pass builds a fresh World, adds a device with stored JSON and starts an
 * outage before the driver waits for anything on screen. The first test crosses a list of
 * addresses with the whole outage table and goes on to create a game; the second fails the users
 * address alone, for a device without a nickname.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/json.h"
#include "harness/routes.h"
#include "harness/world.h"

namespace velmora::harness {
namespace {

using fakes::FakeHttp;

constexpr const char* kSettings = R"({"remoteBasePath": "https://data.example/",
    "userDB_cloudAddress": "https://users.example/", "analyticsURL": "https://events.example/"})";
constexpr const char* kStored = R"({"userName": "Ada", "userEmail": "ada@example.org", "userReg": true,
    "userParseUserID": "u1", "userParseSessionID": "t1"})";

// begin is a plain function pointer, so the lambdas in the table can capture nothing; the fake and
// the address have to come in as arguments.
struct Outage {
  const char* name;
  void (*begin)(FakeHttp& http, const char* address);
};

constexpr Outage kOutages[] = {
    {"refuses", [](FakeHttp& http, const char* address) { http.refuse(address); }},
    {"hangs", [](FakeHttp& http, const char* address) { http.hang(address); }},
    {"answers with a page",
     [](FakeHttp& http, const char* address) { http.answer(address, 200, "<html>\xff"); }},
    {"answers with the wrong types",
     [](FakeHttp& http, const char* address) {
       // Valid JSON with status 200, so only the value types are wrong: objectId is a number where
       // serveAll sends a string, and promos a number where it sends an array.
       http.answer(address, 200,
                   R"({"objectId": 5, "username": [], "xp": "a", "promos": 1, "promoImage": {}})");
     }},
};

void serveAll(FakeHttp& http) {
  http.answer("https://", 200, "{}");
  // The id and token equal those in kStored, so a healthy login names the account the device
  // already holds.
  http.answer("https://users.example/", 200, R"({"objectId": "u1", "sessionToken": "t1"})");
  http.answer("https://data.example/apple/", 200,
              R"({"falquinenabled": true, "pubid": 1, "puburl": "https://ads.example",
                  "promos": [{"id": 1, "im": "picture.png"}]})");
}

bool hasAsked(const Device& device, const char* address) {
  return std::ranges::any_of(device.http.requests,
                             [&](const auto& request) { return request.url.starts_with(address); });
}

TEST(ServiceOutage, TheMenuAppearsAGameStartsAndTheAccountIsKept) {
  for (const char* address :
       {"https://data.example/apple/", "https://data.example/picture", "https://users.example/",
        "https://events.example/", "https://ads.example/", "https://"}) {
    for (const Outage& outage : kOutages) {
      SCOPED_TRACE(std::string(address) + " " + outage.name);
      World world;
      Device& device = world.addDevice({.database = kStored, .settings = kSettings});
      serveAll(device.http);
      outage.begin(device.http, address);

      ASSERT_TRUE(device.driver.waitFor("singlePlayer", 5s));
      // An alert is answered if it comes, but none within 5 s is no failure.
      if (device.driver.waitFor("alert", 5s)) device.tapWhenReady("alertButton1");
      // Without this, a pass could mean that the address was never requested and the outage never
      // met.
      EXPECT_TRUE(hasAsked(device, address));
      createGame(device, {});

      const Json saved = loadFile(app::Consts::dbName, device.documents());
      const Json expected = Json::parse(kStored);
      // Walks the keys of kStored, so the saved file may gain entries, but a lost or altered one
      // fails.
      for (const auto& entry : expected.items()) EXPECT_EQ(member(saved, entry.key()), entry.value());
    }
  }
}

TEST(ServiceOutage, ANicknameThatCannotBeRegisteredDoesNotHoldTheMenuBack) {
  for (const Outage& outage : kOutages) {
    SCOPED_TRACE(outage.name);
    World world;
    Device& device = world.addDevice(
        {.nickname = std::nullopt, .database = R"({"isFirstTime": false})", .settings = kSettings});
    outage.begin(device.http, "https://users.example/");
    device.enter("Name", "Ada");
    EXPECT_TRUE(device.driver.waitFor("singlePlayer", 5s));
    EXPECT_TRUE(hasAsked(device, "https://users.example/"));
  }
}

}  // namespace
}  // namespace velmora::harness
