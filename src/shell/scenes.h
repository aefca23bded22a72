/// Which scene answers to which name.
#pragma once

namespace velmora::platform {
class Http;
}

namespace velmora::shell {

struct App;

void addScenes(App& app, platform::Http& http);

}  // namespace velmora::shell
