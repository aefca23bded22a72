/// The alert that offers to try again when the game server cannot be reached.
#pragma once

#include <string>

#include "app/i10l.h"
#include "base/event_loop.h"
#include "platform/native/alert.h"

namespace velmora::lobby {

enum class ConnectionFailure { Error, Timeout };

/// `detail` is the client's own word on what went wrong.
platform::AlertOptions connectionAlert(const app::I10l& i10l, ConnectionFailure failure,
                                       const std::string& detail, Callback onGiveUp, Callback onTryAgain);

}  // namespace velmora::lobby
