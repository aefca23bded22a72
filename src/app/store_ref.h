/// Other apps as the stores know them, and the promotions that point to them.
#pragma once

#include <optional>
#include <string>

#include "base/json_fwd.h"

namespace velmora::app {

struct StoreRef {
  std::string ios;      ///< The Apple store number.
  std::string android;  ///< The package id.
};

struct PromoRecord : StoreRef {
  std::string id;
  std::string im;  ///< The picture's file name, as received: check it before using it as a path.
};

/// Ids may be numbers or texts. A missing one is empty.
StoreRef readStoreRef(const Json& record);
/// Nothing without an id and a picture.
std::optional<PromoRecord> readPromoRecord(const Json& record);
Json toJson(const PromoRecord& promo);

}  // namespace velmora::app
