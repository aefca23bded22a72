/*
 * Stages the title screens and shoots them through the Studio it is given. Each function builds a
 * World of its own, so nothing carries over from one to the next. Within a function the shots
 * follow one device through time, so their order matters.
 */
#include "base/json.h"
#include "shell/meta_data.h"
#include "shots/studio.h"

namespace velmora::shots {
namespace {

void shootFirstStart(const Studio& studio) {
  harness::World world;
  harness::Device& device = world.addDevice(studio.dressed({.nickname = std::nullopt}));
  studio.shoot(device, "menu-splash", 550ms);
  // The shot comes before the tap, so the third tap is what leaves the story for the nickname
  // page.
  for (const char* page : {"menu-story1", "menu-story2", "menu-story3"}) {
    studio.shoot(device, page);
    device.driver.tap("story");
  }
  studio.shoot(device, "menu-nickname", 1500ms);
  device.enter("Name", "Dido");
  studio.shoot(device, "menu-welcome", 1200ms);
}

void shootRemotePlaySwitchedOff(const Studio& studio) {
  harness::World world;
  world.startRemoteServer();
  harness::Device& device = world.addDevice(studio.dressed());
  device.core().state.disableRemoteGame = true;
  studio.shoot(device, "menu-remote-off", 3s);
  device.driver.tap("about");
  studio.shoot(device, "menu-remote-off-box");
}

void shootModes(const Studio& studio) {
  harness::World world;
  harness::Device& device = world.addDevice(studio.dressed());
  studio.shoot(device, "menu", 5s);
  // One above the running build number, the smallest value that makes this build too old.
  shell::updateMetaData(device.core(), {{"clientMinBuild", app::Consts::buildNum + 1}});
  studio.shoot(device, "menu-update-required");
}

}  // namespace

void shootMenu(const Studio& studio) {
  shootFirstStart(studio);
  shootModes(studio);
  shootRemotePlaySwitchedOff(studio);
}

}  // namespace velmora::shots
