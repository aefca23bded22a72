/// Which version of the game this is, in the player's language.
#pragma once

#include <string>

#include "app/consts.h"
#include "app/i10l.h"

namespace velmora::screens {

inline std::string versionLine(const app::I10l& i10l) {
  return i10l.text("version") + app::Consts::gameVersion + "  " + i10l.text("build") +
         std::to_string(app::Consts::buildNum);
}

}  // namespace velmora::screens
