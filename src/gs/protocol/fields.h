/// What the codecs of the two directions have in common.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/json.h"
#include "gs/protocol/codec.h"

namespace velmora::gs {

/// The key that names a message, and how to read the message from that key's value and the other fields.
template <class Message>
struct Reader {
  std::string_view key;
  Message (*read)(const Json& argument, const Json& message);
};

/// The first reader whose key is present decides, whatever else the message holds.
template <class Message>
Message readByFirstKey(std::span<const Reader<Message>> readers, const Json& message) {
  for (const auto& [key, read] : readers) {
    if (const Json& argument = member(message, key); isSet(argument)) return read(argument, message);
  }
  return msg::Unknown{};
}

template <class Message, class Value>
Message orUnknown(std::optional<Value> value) {
  if (!value) return msg::Unknown{};
  return std::move(*value);
}

/// For a message that is one text and nothing else.
template <class Message, class Kind>
Message fromText(std::optional<std::string> text) {
  if (!text) return msg::Unknown{};
  return Kind{std::move(*text)};
}

std::optional<std::string> clipped(std::optional<std::string> text, std::size_t mostBytes = kMaxNameBytes);
std::optional<std::string> asName(const Json& value);
/// A seat's number, or the text of that number.
std::optional<rules::Seat> asSeat(const Json& value);
void putSeat(Json& message, std::optional<rules::Seat> seat);

Json encodeGameMsg(const msg::GameMsg& line);
std::optional<msg::GameMsg> decodeGameMsg(std::optional<std::string> text, const Json& message);

}  // namespace velmora::gs
