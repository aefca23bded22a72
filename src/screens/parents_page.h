/// The player's own page: their statistics, the leaderboard, and the way to the other side screens.
#pragma once

#include <optional>

#include "screens/leaderboard.h"
#include "ui/screen.h"

namespace velmora::screens {

class ParentsPage final : public ui::Screen {
 public:
  ParentsPage(app::Core& itsCore, services::ParseInteg& database) : Screen(itsCore), database_(database) {}

 private:
  void onCreate(const platform::SceneParams& params) override;
  void onExit() override;

  void addStatistics();
  void addButtons();

  services::ParseInteg& database_;
  std::optional<Leaderboard> leaderboard_;
};

}  // namespace velmora::screens
