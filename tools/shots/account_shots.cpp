#include "screens/login_view.h"
#include "shots/studio.h"

namespace velmora::shots {
namespace {

void shootLinking(const Studio& studio, const char* name, const char* settings) {
  harness::World world;
  harness::Device& device = world.addDevice(studio.dressed(
      {.nickname = std::nullopt, .database = R"({"isFirstTime": false})", .settings = settings}));
  device.tapWhenReady("linkAccount");
  studio.shoot(device, name, 1200ms);
}

void shootRegistering(const Studio& studio) {
  harness::World world;
  harness::Device& device = world.addDevice(studio.dressed());
  device.driver.advance(3s);
  screens::showGameEndRegisterView(device.core(), device.stage.dialogLayer(), [] {});
  studio.shoot(device, "account-invitation");
  device.driver.tap("register");
  studio.shoot(device, "account-register");
  device.driver.tap("submit");
  studio.shoot(device, "account-missing-mail");
}

}  // namespace

void shootAccounts(const Studio& studio) {
  shootLinking(studio, "account-link", "{}");
  shootLinking(studio, "account-link-with-password", R"({"useUserPassword": true})");
  shootRegistering(studio);
}

}  // namespace velmora::shots
