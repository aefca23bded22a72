/// What widgets are made with.
#pragma once

#include "app/asset_loader.h"
#include "app/i10l.h"
#include "app/music.h"
#include "app/text_fitter.h"
#include "app/theme.h"
#include "platform/display/stage.h"

namespace velmora::app {
struct Core;
}

namespace velmora::ui {

using app::Sound;
using platform::Align;
using platform::Group;
using platform::Image;
using platform::Node;
using platform::Shape;
using platform::Text;
using platform::Touch;

/// A view of the few parts of the app that a widget may use. It is cheap to copy, and a `Core` can be
/// passed wherever one is expected.
struct Kit {
  Kit(app::Core& core);

  platform::Stage& stage;
  app::AppState& state;
  const app::AssetLoader& assets;
  const app::I10l& i10l;
  const app::TextFitter& fitter;
  app::Music& music;
};

}  // namespace velmora::ui
