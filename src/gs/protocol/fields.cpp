/*
 * Turns loosely typed JSON values into optional fields and writes the fields of a game chat line
 * back. A value that can't be read becomes an empty optional, which passes through the helpers
 * unchanged, so the caller decides whether the message can do without it.
 */
#include "gs/protocol/fields.h"

#include <utility>

#include "base/text.h"

namespace velmora::gs {

Json parseLine(std::string_view line) {
  return parseJsonObject(line).value_or(Json::object());
}

std::optional<std::string> clipped(std::optional<std::string> text, std::size_t mostBytes) {
  if (!text) return std::nullopt;
  return utf8Truncate(*text, mostBytes);
}

std::optional<std::string> asName(const Json& value) {
  return clipped(asString(value));
}

std::optional<rules::Seat> asSeat(const Json& value) {
  for (const rules::Seat seat : rules::kSeats) {
    // An empty optional equals no number and no text, so a value of another type matches no seat.
    if (asInt(value) == number(seat) || asString(value) == std::to_string(number(seat))) return seat;
  }
  return std::nullopt;
}

void putSeat(Json& message, std::optional<rules::Seat> seat) {
  if (seat) message["locIndex"] = number(*seat);
}

Json encodeGameMsg(const msg::GameMsg& line) {
  Json message{{"_game_msg", line.text}};
  putSeat(message, line.locIndex);
  putIfPresent(message, "handle", line.handle);
  return message;
}

std::optional<msg::GameMsg> decodeGameMsg(std::optional<std::string> text, const Json& message) {
  // Only the text is required; an unreadable seat or handle is left empty and the line is kept.
  if (!text) return std::nullopt;
  return msg::GameMsg{std::move(*text), asSeat(member(message, "locIndex")),
                      asName(member(message, "handle"))};
}

}  // namespace velmora::gs
