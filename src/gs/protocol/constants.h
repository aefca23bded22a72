/// The names and numbers that every copy of the game agrees on.
#pragma once

#include <string_view>

#include "gs/net/network.h"

namespace velmora::gs {

/// Names this game in a handshake, and is the whole of the discovery datagram.
inline constexpr std::string_view kGameKey = "nevix";

inline constexpr Port gameServerRemotePort = 7173;
inline constexpr Port gameServerLocalPort = 32716;

inline constexpr Port kDiscoveryPort = 11111;
inline constexpr const char* kDiscoveryGroup = "226.192.1.1";

}  // namespace velmora::gs
