/// Which scene answers to which name.
#pragma once

namespace velmora::shell {

struct App;

void addScenes(App& app);

}  // namespace velmora::shell
