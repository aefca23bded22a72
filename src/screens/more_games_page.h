/// The maker's other games, a page each. A tap opens a game's store page.
#pragma once

#include "services/analytics.h"
#include "ui/screen.h"

namespace velmora::screens {

class MoreGamesPage final : public ui::Screen {
 public:
  MoreGamesPage(app::Core& itsCore, services::Analytics& analytics)
      : Screen(itsCore), analytics_(analytics) {}

 private:
  void onCreate(const platform::SceneParams& params) override;

  void present(const app::OtherApp& game, const ui::Group& page);
  void openStore(const app::StoreRef& game);

  services::Analytics& analytics_;
};

}  // namespace velmora::screens
