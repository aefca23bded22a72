/// Picks records as a query of the user database does.
#pragma once

#include "base/json_fwd.h"
#include "platform/net/url.h"

namespace velmora::services {

/// Obeys `where` (fields that must be equal), `order` (one field), `limit` and `keys`.
Json runQuery(const Json& records, const platform::Fields& parameters);

}  // namespace velmora::services
