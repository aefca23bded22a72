/// The keys of the remote configuration, and what each one sets.
#pragma once

#include <vector>

#include "app/app_state.h"
#include "app/consts.h"

namespace velmora::services {

struct Offer {
  app::PromoRecord promo;  ///< Its picture's name is safe to use as a path.
  bool show = false;       ///< It may pop up.
};

/// Gives the promotions that the configuration lists, merchandise first: the first few at most that may pop
/// up, which counts the merchandise only while it may pop up, and the first few of the merchandise besides.
/// Each list that the configuration holds, of promotions or of merchandise, forgets what that list kept from
/// before and no longer offers; a list that is absent changes nothing kept. A value of the wrong type, or an
/// address that the app may not talk to, is ignored, and the other keys still apply.
std::vector<Offer> applyRemoteConfig(const Json& config, app::AppState& state, app::Consts& consts);

}  // namespace velmora::services
