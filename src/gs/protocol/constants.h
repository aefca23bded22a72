/// The names and numbers that every copy of the game agrees on.
#pragma once

#include <string_view>

#include "base/event_loop.h"
#include "gs/net/network.h"

namespace velmora::gs {

/// Names this game in a handshake, and is the whole of the discovery datagram.
inline constexpr std::string_view kGameKey = "nevix";

inline constexpr Port gameServerRemotePort = 7173;
inline constexpr Port gameServerLocalPort = 32716;

inline constexpr Port kDiscoveryPort = 11111;
inline constexpr const char* kDiscoveryGroup = "226.192.1.1";
/// A local host sends the discovery datagram this often until its game starts.
inline constexpr Millis kAdvertisePeriod = std::chrono::milliseconds(100);

}  // namespace velmora::gs
