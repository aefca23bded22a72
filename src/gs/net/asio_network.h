/// The real network, through Asio.
#pragma once

#include <memory>
#include <string>

#include "gs/net/network.h"

namespace velmora::gs {

/// An address reserved for documentation: it takes the default route and belongs to no one.
inline constexpr const char* kDefaultRoutePeer = "192.0.2.1";

/// The device's own address is the one that routes to `routePeer`, an IPv4 address that is sent nothing.
/// With no such route it is that of the first interface that is up, and failing that the loopback.
std::unique_ptr<Network> makeAsioNetwork(std::string routePeer = kDefaultRoutePeer);

}  // namespace velmora::gs
