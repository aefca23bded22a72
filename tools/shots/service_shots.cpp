/*
 * Shoots the promotions, the interstitial and the notices about saved data. addPromotedDevice
 * scripts the HTTP answers, and its callers differ in the configuration they pass and in the files
 * they then write. Those files are in place before the first shoot, because that call advances the
 * clock. Each staging has its own World, so no answer or saved file reaches another.
 */
#include "app/store_ref.h"
#include "base/crypto.h"
#include "base/json.h"
#include "shots/studio.h"

namespace velmora::shots {
namespace {

constexpr const char* kHost = "https://maker.example/";

/// A player whose play count calls for a promotion, with a data host that gives this configuration.
harness::Device& addPromotedDevice(const Studio& studio, harness::World& world, const Json& config) {
  harness::Device& device = world.addDevice(studio.dressed(
      {.database = R"({"userPlayCount": 4})", .settings = dumpJson({{"remoteBasePath", kHost}})}));
  // A picture that cannot be read throws here, through value(), instead of going on as an empty
  // promotion.
  const std::string picture = readFile(device.stage.resolve("bgs/introImage.jpg")).value();
  device.http.answer(kHost, 200, dumpJson({{"promoImage", base64Encode(picture)}}));
  // kHost ends in a slash, so plain joining gives the address. The file name has to match the "im"
  // of the configurations that use it.
  device.http.answer(std::string(kHost) + "promotion.jpg", 200, picture);
  device.http.answer(device.core().consts.remoteDataPath(), 200, dumpJson(config));
  return device;
}

void shootPromotion(const Studio& studio) {
  harness::World world;
  harness::Device& device =
      addPromotedDevice(studio, world, {{"promos", {{{"id", 1}, {"im", "promotion.jpg"}}}}});
  studio.shoot(device, "promotion", 5s);
}

/// Two promotions known from before, which pop up at the start: the one listed last on top, and the notice
/// of damaged data above them both.
void shootStackedPromotions(const Studio& studio) {
  harness::World world;
  const app::PromoRecord first{{"", "com.first"}, "1", "first.jpg"};
  const app::PromoRecord second{{"", "com.second"}, "2", "second.jpg"};
  const Json promos = Json::array({app::toJson(first), app::toJson(second)});
  harness::Device& device = addPromotedDevice(studio, world, {{"promos", promos}});
  // The first element fixes the pair type, and the bare braces after it convert to that type. The
  // pictures are written to the documents folder under each record's im, since no HTTP answer is
  // set here for first.jpg or second.jpg. Two different cities let the shots tell the promotions
  // apart.
  for (const auto& [promo, city] : {std::pair{first, "Athens.jpg"}, {second, "Carthage.jpg"}})
    writeFile(device.documents() / promo.im,
              readFile(device.stage.resolve("bgs/" + std::string(city))).value());
  // The saved promos are keyed by id, while the configuration above lists the same two records as
  // an array.
  writeFile(device.documents() / "nevixDB.json",
            dumpJson({{"characterStats", {{"xp", 5000.5}}},
                      {"promos", {{first.id, app::toJson(first)}, {second.id, app::toJson(second)}}}}));
  studio.shoot(device, "promotions-stacked", 5s);
  // The notice lies above both promotions, so it has to go before either can be reached. Erasing
  // the upper promotion afterwards uncovers the first one.
  device.tapWhenReady("messageBox/OKButtonText");
  studio.shoot(device, "promotions-stacked-last-on-top");
  device.tapWhenReady("promotion/erase");
  studio.shoot(device, "promotions-stacked-first-beneath");
}

void shootInterstitial(const Studio& studio) {
  harness::World world;
  harness::Device& device = addPromotedDevice(studio, world,
                                              {{"falquinenabled", true},
                                               {"pubid", 1},
                                               {"puburl", kHost},
                                               {"nointonpay", false},
                                               {"promonotimer", false}});
  studio.shoot(device, "interstitial", 5s);
  // A press without a release: the pointer is still down when the shot is taken 900 ms later.
  device.driver.press(device.driver.centreOf("promoCTA"));
  studio.shoot(device, "interstitial-gate", 900ms);
}

/// The notices of saved data: damaged above a promotion that pops up at the start, unreadable, and a
/// save that found the disk full.
void shootStorageNotices(const Studio& studio) {
  {
    // The inner blocks end one world before the next is built.
    harness::World world;
    harness::Device& device =
        addPromotedDevice(studio, world, {{"promos", {{{"id", 1}, {"im", "promotion.jpg"}}}}});
    // The play count of 4 is written again, because this text makes up the whole file.
    writeFile(device.documents() / "nevixDB.json",
              R"({"characterStats": {"xp": 5000.5}, "userPlayCount": 4})");
    studio.shoot(device, "saved-data-damaged", 5s);
  }
  {
    harness::World world;
    harness::Device& device = world.addDevice(studio.dressed());
    // A directory under the database's name makes reading it as a file fail. The file has to be
    // removed first, since create_directories fails where a regular file has the same path.
    std::filesystem::remove(device.documents() / "nevixDB.json");
    std::filesystem::create_directories(device.documents() / "nevixDB.json");
    studio.shoot(device, "saved-data-unreadable", 3s);
  }
  harness::World world;
  harness::Device& device = world.addDevice(studio.dressed());
  device.driver.advance(3s);
  // The signal is emitted by hand with the error code of a full disk, so no real save has to fail.
  device.core().db.saveFailed.emit(make_error_code(std::errc::no_space_on_device));
  studio.shoot(device, "progress-not-saved-disk-full");
}

}  // namespace

void shootServices(const Studio& studio) {
  shootPromotion(studio);
  shootStackedPromotions(studio);
  shootInterstitial(studio);
  shootStorageNotices(studio);
}

}  // namespace velmora::shots
