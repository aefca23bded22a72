/*
 * Reads store ids and promotions from JSON, holding every id as text whatever its form, and writes
 * promotions back.
 */
#include "app/store_ref.h"

#include "base/json.h"

namespace velmora::app {
namespace {

std::string readId(const Json& value) {
  if (const auto number = asInt64(value)) return std::to_string(*number);
  return asString(value).value_or("");
}

/// An id that came as a number goes back as one.
Json writeId(const std::string& id) {
  // Only a text that the number reproduces exactly is written as a number. " 12" with its space
  // parses as 12, but stays a text because "12" differs from it.
  const auto number = asInt64(parseJson(id).value_or(nullptr));
  return number && std::to_string(*number) == id ? Json(*number) : Json(id);
}

}  // namespace

StoreRef readStoreRef(const Json& record) {
  return {readId(member(record, "ios")), readId(member(record, "android"))};
}

std::optional<PromoRecord> readPromoRecord(const Json& record) {
  PromoRecord promo{readStoreRef(record), readId(member(record, "id")),
                    asString(member(record, "im")).value_or("")};
  if (promo.id.empty() || promo.im.empty()) return std::nullopt;
  return promo;
}

Json toJson(const PromoRecord& promo) {
  // The package id skips writeId and is always written as a text.
  return {
      {"id", writeId(promo.id)}, {"im", promo.im}, {"ios", writeId(promo.ios)}, {"android", promo.android}};
}

}  // namespace velmora::app
