/// The wire form of the messages. A decoder takes any JSON at all, and what it gives is safe to use.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/json_fwd.h"
#include "gs/protocol/messages.h"

namespace velmora::gs {

/// What one client sends, the others are sent many times over; these keep that far below the longest line.
/// Names and tags are cut to fit, and so is a chat line, both as the server reads it and as it reaches a
/// player. A player record loses the fields that do not fit.
using rules::kMaxNameBytes;
inline constexpr std::size_t kMaxChatBytes = 2048;
inline constexpr std::size_t kMaxPlayerRecordBytes = 2048;

/// A line that is not a JSON object counts as an empty message.
Json parseLine(std::string_view line);

Json encodeClientMessage(const ClientMessage& message);
ClientMessage decodeClientMessage(const Json& message);

/// A game list ends with the last game that fits the line.
Json encodeServerMessage(const ServerMessage& message);
ServerMessage decodeServerMessage(const Json& message);

}  // namespace velmora::gs
