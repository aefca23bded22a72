/// What every piece of the game-server stack is handed, and its two small utilities.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/event_loop.h"
#include "base/json_fwd.h"
#include "gs/net/network.h"

namespace velmora::gs {

/// Takes the stack's few console lines, one per call. An empty one discards them.
using Console = std::function<void(std::string_view line)>;

struct Environment {
  EventLoop& loop;
  Network& network;
  Console console;

  void print(std::string_view line) const;
  /// The debug print. Nothing for null or false.
  void p(const Json& value) const;
};

/// A console on the standard output.
void printLine(std::string_view line);

/// A new id of 10 lower-case hexadecimal characters. A connection's id is the proof of who rejoins, so
/// it cannot be guessed.
std::string uuid();

}  // namespace velmora::gs
