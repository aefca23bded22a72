/*
 * Builds the services over the shared core, analytics before the reader that is handed it, and
 * drains them at exit.
 */
#include "services/services.h"

namespace velmora::services {

Services::Services(app::Core& core, platform::Http& http, platform::Launcher& launcher,
                   ParseInteg& userDatabase)
    : parseInteg(userDatabase),
      analytics(core.loop, http, core.consts),
      appsRemoteDataReader(core, http, analytics),
      socialHandler(core, http, launcher),
      falquin(core.stage, http, core.links, core.consts) {}

void Services::finishSending(EventLoop& loop) const {
  constexpr Millis kLongestFarewell = 700ms;
  // Ends early once both are idle; the limit keeps a slow network from delaying the exit.
  loop.runUntil([this] { return !analytics.isSending() && !parseInteg.isSending(); }, kLongestFarewell);
}

}  // namespace velmora::services
