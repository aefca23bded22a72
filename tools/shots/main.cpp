#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "layout/layout_check.h"
#include "shell/window_size.h"
#include "shots/studio.h"

int main(int argc, char** argv) {
  using namespace velmora;
  std::string folder;
  std::string language(app::defaultLanguage);
  std::string window = "1280x720";
  std::string only;
  bool check = false;
  std::vector<std::string> tourNames;
  for (const shots::Tour& tour : shots::tours()) tourNames.emplace_back(tour.name);

  CLI::App command("Drives the game by touch, with no display, and writes a picture of every screen.");
  command.add_option("--out", folder, "Where the pictures go")->type_name("DIR");
  command.add_flag("--check", check,
                   "Checks the layout of each screen in place of its picture, and lists the faults");
  command.add_option("--lang", language, "A language id, such as de or zhCN")->type_name("ID");
  command.add_option("--window", window, "The window's size")->type_name("WxH");
  command.add_option("--only", only, "Takes just these screens")->check(CLI::IsMember(tourNames));
  CLI11_PARSE(command, argc, argv);

  try {
    const auto size = shell::parseWindowSize(window);
    if (!size) throw std::runtime_error(fmt::format("--window: {}", shell::kWindowSizeHint));
    if (app::languageIndex(language) == 0) throw std::runtime_error("--lang: no such language");
    if (folder.empty() && !check) throw std::runtime_error("--out or --check is needed");
    int faults = 0;
    const auto checkOne = [&](harness::Device& device, const std::string& name) {
      for (const layout::Fault& fault : layout::checkLayout(device.stage)) {
        fmt::print("{}: {}\n", name, layout::describe(fault));
        ++faults;
      }
    };
    const shots::Studio studio(language, *size, check ? shots::Shot(checkOne) : shots::pictureInto(folder));
    for (const shots::Tour& tour : shots::tours()) {
      if (only.empty() || only == tour.name) tour.run(studio);
    }
    if (faults > 0) return EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora-shots: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
