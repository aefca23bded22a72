/*
 * Binds references to parts of the core, so those parts must outlive each kit.
 */
#include "ui/kit.h"

#include "app/core.h"

namespace velmora::ui {

Kit::Kit(app::Core& core)
    : stage(core.stage),
      state(core.state),
      assets(core.assets),
      i10l(core.i10l),
      fitter(core.fitter),
      music(core.music) {}

}  // namespace velmora::ui
