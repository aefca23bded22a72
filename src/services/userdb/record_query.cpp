#include "services/userdb/record_query.h"

#include <algorithm>

#include "base/json.h"

namespace velmora::services {
namespace {

constexpr int kDefaultLimit = 100;

bool matches(const Json& record, const Json& where) {
  for (const auto& field : where.items()) {
    if (member(record, field.key()) != field.value()) return false;
  }
  return true;
}

void sortBy(std::vector<Json>& records, const std::string& order) {
  const bool descending = order.starts_with('-');
  const std::string key = order.substr(descending ? 1 : 0);
  std::ranges::stable_sort(records, [&](const Json& a, const Json& b) {
    return descending ? member(b, key) < member(a, key) : member(a, key) < member(b, key);
  });
}

Json keepKeys(const Json& record, const std::string& keys) {
  const std::string wanted = ",objectId,createdAt,updatedAt," + keys + ',';
  Json kept = Json::object();
  for (const auto& field : record.items()) {
    if (wanted.find(',' + field.key() + ',') != std::string::npos) kept[field.key()] = field.value();
  }
  return kept;
}

}  // namespace

Json runQuery(const Json& records, const platform::Fields& parameters) {
  const auto parameter = [&](const char* name) { return platform::findField(parameters, name).value_or(""); };
  const Json where = parseJsonObject(parameter("where")).value_or(Json::object());
  const int limit = asInt(parseJson(parameter("limit")).value_or(nullptr), 0).value_or(kDefaultLimit);
  const std::string keys = parameter("keys");

  std::vector<Json> found;
  for (const Json& record : records) {
    if (matches(record, where)) found.push_back(record);
  }
  sortBy(found, parameter("order"));
  if (std::ssize(found) > limit) found.resize(static_cast<std::size_t>(limit));
  if (!keys.empty()) {
    for (Json& record : found) record = keepKeys(record, keys);
  }
  return found;
}

}  // namespace velmora::services
