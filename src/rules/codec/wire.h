/// The pieces that the codecs are made of: numbers in a range, keys counted from 1, lists and tables.
///
/// Their readers throw `Malformed`, so that a codec reads as the shape of its message; `tryRead` ends that at
/// its edge.
#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/json.h"
#include "base/text.h"
#include "rules/types.h"

namespace velmora::rules::wire {

struct Malformed : std::exception {};

inline void require(bool condition) {
  if (!condition) throw Malformed();
}

template <class Value>
Value required(std::optional<Value> value) {
  if (!value) throw Malformed();
  return *std::move(value);
}

template <class Read>
using ReadResult = std::invoke_result_t<Read, const Json&>;

template <class Read>
std::optional<ReadResult<Read>> tryRead(const Json& value, Read read) {
  try {
    return read(value);
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

inline int readInt(const Json& value, int lowest, int highest) {
  return required(asInt(value, lowest, highest));
}
inline int readCount(const Json& value) {
  return readInt(value, 0, kMaxCount);
}
inline int readSignedCount(const Json& value) {
  return readInt(value, -kMaxCount, kMaxCount);
}
inline int readWorkerCount(const Json& value) {
  return readInt(value, 0, kMaxWorkers);
}
inline std::string readText(const Json& value) {
  return required(asString(value));
}
inline std::string readName(const Json& value) {
  return utf8Truncate(readText(value), kMaxNameBytes);
}

template <class Key>
Key readKey(const Json& value, Key first, Key last) {
  return static_cast<Key>(readInt(value, number(first), number(last)));
}

inline Seat readSeat(const Json& value) {
  return readKey(value, kSeats.front(), kSeats.back());
}
inline Kind readKind(const Json& value) {
  return readKey(value, Kind::BUILDER, Kind::PIRATE);
}
inline GP readGood(const Json& value) {
  return readKey(value, kGoods.front(), kGoods.back());
}
inline TurnPhase readPhase(const Json& value) {
  return readKey(value, TurnPhase::WorkerBid, TurnPhase::Produce);
}

/// A place in a list, which counts from 1 on the wire and from 0 inside.
inline std::size_t readPlace(const Json& value, std::size_t count) {
  return static_cast<std::size_t>(readInt(value, 1, static_cast<int>(count)) - 1);
}
inline int writePlace(std::size_t place) {
  return static_cast<int>(place) + 1;
}
inline std::size_t readShipCell(const Json& value) {
  return readPlace(value, kShipCells);
}

template <class Read>
std::optional<ReadResult<Read>> readIfPresent(const Json& value, Read read) {
  if (value.is_null()) return std::nullopt;
  return read(value);
}

/// Some peers cannot tell an empty list from an empty table, or leave it out.
inline bool isEmptyList(const Json& value) {
  return value.is_null() || (value.is_structured() && value.empty());
}

template <class Read>
std::vector<ReadResult<Read>> readList(const Json& list, std::size_t longest, Read read) {
  std::vector<ReadResult<Read>> items;
  if (isEmptyList(list)) return items;
  require(list.is_array() && list.size() <= longest);
  for (const Json& item : list) items.push_back(read(item));
  return items;
}

/// Fills a table or an array from a list of exactly its length.
template <class Items, class Read>
void readEach(const Json& list, Items&& items, Read read) {
  require(list.is_array() && std::ssize(list) == items.end() - items.begin());
  auto item = items.begin();
  for (const Json& value : list) *item++ = read(value);
}

template <class Items, class Write>
Json writeEach(const Items& items, Write write) {
  Json list = Json::array();
  for (const auto& item : items) list.push_back(write(item));
  return list;
}

/// A list of counts, or of keys by their numbers.
template <class Items>
Json writeNumbers(const Items& items) {
  return writeEach(items, [](auto item) { return number(item); });
}

/// A table with one-digit keys. It comes as an object, or as a list when its keys run from 1.
template <class ReadKey, class Read>
std::map<ReadResult<ReadKey>, ReadResult<Read>> readKeyed(const Json& table, ReadKey keyFrom, Read read) {
  std::map<ReadResult<ReadKey>, ReadResult<Read>> entries;
  require(table.is_null() || table.is_structured());
  int place = 0;
  for (auto entry = table.begin(); entry != table.end(); ++entry) {
    require(table.is_array() || entry.key().size() == 1);
    const int key = table.is_array() ? ++place : entry.key().front() - '0';
    if (!entry->is_null()) entries.emplace(keyFrom(Json(key)), read(*entry));
  }
  return entries;
}

template <class Read>
SeatMap<ReadResult<Read>> readBySeat(const Json& table, Read read) {
  return readKeyed(table, readSeat, read);
}

template <class Value, class Write>
Json writeBySeat(const SeatMap<Value>& entries, Write write) {
  Json table = Json::object();
  for (const auto& [seat, value] : entries) table[std::to_string(number(seat))] = write(value);
  return table;
}

inline SeatSet readSeatSet(const Json& list) {
  const std::vector<Seat> seats = readList(list, kSeats.size(), readSeat);
  return {seats.begin(), seats.end()};
}

}  // namespace velmora::rules::wire
