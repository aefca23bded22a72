/// The user database of a build that has no hosted one: the same requests, answered from a file.
#pragma once

#include <memory>
#include <optional>

#include "base/files.h"
#include "platform/net/http.h"

namespace velmora::services {

inline constexpr const char* kStandInFileName = "userDatabase.json";

/// A request's address is its path alone: "users?limit=25".
std::unique_ptr<platform::Http> makeStandIn(EventLoop& loop, const Path& documents);

/// Sets the stand-in's file aside when it is damaged, and says where it went: nothing when it is sound, or
/// not there.
std::optional<Path> setAsideDamagedAccounts(const Path& documents);

}  // namespace velmora::services
