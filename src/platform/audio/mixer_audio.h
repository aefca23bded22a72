/// The device's real sound output.
#pragma once

#include <memory>

#include "base/event_loop.h"
#include "platform/audio/audio.h"

namespace velmora::platform {

/// The device is opened when the first sound is loaded, so making this costs nothing at start-up.
/// Where there is no device nothing loads and the game is silent.
std::unique_ptr<Audio> makeMixerAudio(EventLoop& loop);

}  // namespace velmora::platform
