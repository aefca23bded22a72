/*
 * Checks the shipped resource folder against the code that uses it: picture sizes against the
 * catalogue's frames, card colours against the seats' colours, sound names against files, and ship
 * routes against the chart. The tests read real files below kResources, which is resolved once
 * before the tests run, and they share no other state. The colour test works in two steps:
 * meanInside averages a card's pixels, and tintOf turns that mean into hue, chroma and lightness
 * for comparison. A failed ASSERT ends its test early wherever the following lines dereference the
 * loaded size or bitmap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/asset_loader.h"
#include "app/music.h"
#include "app/settings.h"
#include "app/theme.h"
#include "base/json.h"
#include "platform/display/bitmaps.h"
#include "platform/system/folders.h"
#include "rules/rules_data.h"

namespace velmora {
namespace {

const Path kResources = platform::findResourceFolder().value_or("res");

TEST(Pictures, EveryFrameOfTheCatalogueLiesWithinItsFile) {
  const app::AssetLoader assets(kResources);
  for (const auto& [id, asset] : assets.catalogue()) {
    const auto size = platform::readPictureSize(kResources / asset.sheet.picture.file);
    ASSERT_TRUE(size) << id;
    // Grows to the right and bottom edges reached by the frames: two frames 100 wide, at x 0 and
    // 100, give a used width of 200.
    Size used;
    for (const Rect& frame : asset.sheet.frames) {
      used = {std::max(used.width, frame.right()), std::max(used.height, frame.bottom())};
    }
    // With an atlasFrame the frames need only fit inside the file; without one they must reach
    // exactly to its right and bottom edges, so a picture with a spare margin fails.
    EXPECT_TRUE(asset.atlasFrame ? used.width <= size->width && used.height <= size->height : used == *size)
        << id;
  }
  EXPECT_EQ(assets.getAssetById("starEmpty").atlasFrame, 47);
  EXPECT_EQ(assets.getAssetById("zap").atlasFrame, 51);
}

TEST(Pictures, ADenseTwinIsExactlyTwiceAsLarge) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kResources)) {
    std::string plain = entry.path();
    const auto suffix = plain.find("@2x");
    if (suffix == std::string::npos) continue;
    const Size expected = platform::readPictureSize(Path(plain.erase(suffix, 3))).value_or(Size{}) * 2;
    EXPECT_EQ(platform::readPictureSize(entry.path()), expected) << entry.path();
  }
}

TEST(Pictures, EveryCityAndOtherAppHasItsOwn) {
  for (const rules::Location& location : rules::consts_nevix().locations) {
    for (const char* ending : {".jpg", "BG.jpg"}) {
      EXPECT_TRUE(platform::readPictureSize(kResources / theme::bgDir / (location.city + ending)))
          << location.city;
    }
  }
  for (const app::OtherApp& other : app::shippedSettings(kResources).moreGames) {
    EXPECT_TRUE(platform::readPictureSize(kResources / theme::moreGamesDir / (other.key + ".jpg")))
        << other.key;
  }
}

/// A colour as the eye sorts it: hue in degrees, and strength and lightness from 0 to 1.
struct Tint {
  double hue = 0;
  double chroma = 0;
  double lightness = 0;
};

Tint tintOf(std::array<double, 3> rgb) {
  const auto [red, green, blue] = rgb;
  const double high = std::max({red, green, blue});
  const double low = std::min({red, green, blue});
  const double chroma = high - low;
  double hue = 0;
  // A grey has no chroma; it keeps hue 0 and avoids a division by zero.
  if (chroma > 0) {
    // Hue is counted in sixths of the circle. Adding 6 before the remainder keeps it from going
    // negative: (1, 0, 0.5) gives -0.5, then 5.5, which is 330 degrees. When two channels tie for
    // the highest, both formulas give the same hue.
    if (high == red) hue = std::fmod((green - blue) / chroma + 6, 6);
    if (high == green) hue = (blue - red) / chroma + 2;
    if (high == blue) hue = (red - green) / chroma + 4;
  }
  return {60 * hue, chroma, (high + low) / 2};
}

/// The mean colour inside the card's frame.
std::array<double, 3> meanInside(const platform::Bitmap& card, int frame) {
  std::array<double, 3> sum{};
  int count = 0;
  for (int row = frame; row < card.height - frame; ++row) {
    for (int column = frame; column < card.width - frame; ++column) {
      const std::uint32_t pixel = card.pixels.at(static_cast<std::size_t>(row * card.width + column));
      for (std::size_t channel = 0; channel < 3; ++channel) {
        // Red, green and blue sit at bits 16, 8 and 0; the top byte is left out.
        sum.at(channel) += (pixel >> (16 - 8 * channel) & 0xFFU) / 255.0;
      }
      ++count;
    }
  }
  // The card must be larger than two frame widths both ways, or count is still 0 here.
  for (double& channel : sum) channel /= count;
  return sum;
}

TEST(Pictures, ATakenCardIsAPaleWashOfItsSeatsOwnColour) {
  constexpr int kFrame = 14;
  constexpr double kLightEnoughForInk = 0.74;
  constexpr double kClearlyColoured = 0.15;
  constexpr double kSameHue = 15;
  const rules::RulesData& rules = rules::consts_nevix();
  for (const rules::Seat seat : rules::kSeats) {
    const std::string& city = rules.locations[seat].city;
    const auto card = platform::loadBitmap(kResources / theme::bgDir / (city + "BG.jpg"));
    ASSERT_TRUE(card) << city;
    const Tint wash = tintOf(meanInside(*card, kFrame));
    const double hueApart = std::abs(wash.hue - tintOf(rules.locations[seat].bgColor).hue);
    EXPECT_GT(wash.lightness, kLightEnoughForInk) << city;
    EXPECT_GT(wash.chroma, kClearlyColoured) << city;
    // Hue is a circle, so the shorter way round counts: 355 and 5 differ by 350, but are only 10
    // apart.
    EXPECT_LT(std::min(hueApart, 360 - hueApart), kSameHue) << city;
  }
}

TEST(Sounds, EveryTrackAndEffectHasItsFile) {
  const auto expectFiles = [](const auto& names) {
    for (const std::string name : names) {
      EXPECT_TRUE(isFile(kResources / theme::soundDir / (name + theme::audioExt))) << name;
    }
  };
  expectFiles(app::Music::kTracks);
  expectFiles(app::Music::kEffectFiles);
}

TEST(Routes, EachJoinsItsTwoPortsOverWater) {
  const auto chart = platform::loadBitmap(kResources / theme::bgDir / "gameBG.png");
  ASSERT_TRUE(chart);
  // Route points are measured with (512, 371) at the centre of the chart, so x 600 reads the
  // column 88 to the right of the middle. A pixel whose top byte, its alpha, is below 128 counts
  // as water.
  const auto isWater = [&](Point point) {
    const auto column = std::lround(point.x - 512) + chart->width / 2;
    const auto row = std::lround(point.y - 371) + chart->height / 2;
    return chart->pixels.at(static_cast<std::size_t>(row * chart->width + column)) >> 24U < 128;
  };
  const Json paths = loadFile("paths", kResources / theme::objectsDir);
  const auto ports = rules::consts_nevix().locations.values;

  // Each pair is looked up once, with the lower index first.
  for (std::size_t a = 0; a < ports.size(); ++a) {
    for (std::size_t b = a + 1; b < ports.size(); ++b) {
      SCOPED_TRACE(ports[a].city + " to " + ports[b].city);
      Point ship{ports[a].rx, ports[a].ry};
      for (const Json& next : paths.at(a).at(b)) {
        const Point point{next.at("x"), next.at("y")};
        EXPECT_LT(pointDistance(ship, point), 20);
        // The midpoint is tested too, so that a strip of land between two wet points is noticed.
        EXPECT_TRUE(isWater(point) && isWater((ship + point) * 0.5)) << next;
        ship = point;
      }
      // An empty route leaves the ship at its first port and so fails here.
      EXPECT_LT(pointDistance(ship, {ports[b].rx, ports[b].ry}), 1);
    }
  }
}

}  // namespace
}  // namespace velmora
