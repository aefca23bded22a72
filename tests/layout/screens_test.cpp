// Every screen that the studio stages, in every language at three window sizes, checked for texts too
// small to read, texts against their frames or each other, hidden landmarks, and numbers opening a line.
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "app/languages.h"
#include "layout/layout_check.h"
#include "shots/studio.h"

namespace velmora::layout {
namespace {

struct Screens : testing::TestWithParam<std::tuple<std::string_view, Size>> {};

TEST_P(Screens, ShowEveryTextReadableAndEveryLandmarkWhole) {
  const auto [language, window] = GetParam();
  std::vector<std::string> faults;
  const shots::Studio studio(std::string(language), window,
                             [&](harness::Device& device, const std::string& name) {
                               for (const Fault& fault : checkLayout(device.stage)) {
                                 faults.push_back(name + ": " + describe(fault));
                               }
                             });
  for (const shots::Tour& tour : shots::tours()) tour.run(studio);
  if (!faults.empty()) ADD_FAILURE() << fmt::format("{} faults:\n{}", faults.size(), fmt::join(faults, "\n"));
}

std::vector<std::string_view> languages() {
  std::vector<std::string_view> ids;
  for (const app::Language& language : app::supportLangs) ids.push_back(language.id);
  return ids;
}

std::string nameOf(const testing::TestParamInfo<Screens::ParamType>& shard) {
  const Size window = std::get<1>(shard.param);
  return fmt::format("{}_{:.0f}x{:.0f}", std::get<0>(shard.param), window.width, window.height);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Screens,
                         testing::Combine(testing::ValuesIn(languages()),
                                          testing::Values(Size{1024, 768}, Size{1280, 720},
                                                          Size{2560, 1080})),
                         nameOf);

}  // namespace
}  // namespace velmora::layout
