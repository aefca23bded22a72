/// Descending order of records by their fields.
#pragma once

#include <functional>
#include <tuple>

namespace velmora {

/// A comparison that puts the greater record first; the first field that differs decides.
/// `std::ranges::stable_sort(list, compareByField(&Entry::vp, &Entry::gold))`
template <class... Fields>
constexpr auto compareByField(Fields... fields) {
  return [=](const auto& a, const auto& b) {
    return std::tuple(std::invoke(fields, a)...) > std::tuple(std::invoke(fields, b)...);
  };
}

}  // namespace velmora
