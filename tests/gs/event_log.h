/// Notes a client's connection events and the events that begin and end a game, in order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gs/client/client_events.h"

namespace velmora::gs {

class EventLog {
 public:
  explicit EventLog(ClientEvents& events) {
    note(events.ClientConnect, "ClientConnect");
    note(events.ClientError, "ClientError");
    note(events.ClientTimeout, "ClientTimeout");
    note(events.ClientClose, "ClientClose");
    note(events.ClientData, "ClientData");
    note(events.GameStart, "GameStart");
    subscriptions_.push_back(events.GameCancel.on([this](const msg::GameCancel& cancel) {
      names_.emplace_back(cancel.reason == msg::GameCancel::Reason::GameGone ? "GameGone" : "GameCancel");
    }));
  }

  /// The events since the last call.
  std::vector<std::string> take() { return std::exchange(names_, {}); }

 private:
  template <class... Args>
  void note(Signal<Args...>& signal, const char* name) {
    subscriptions_.push_back(signal.on([this, name](const Args&...) { names_.emplace_back(name); }));
  }

  std::vector<std::string> names_;
  Subscriptions subscriptions_;
};

}  // namespace velmora::gs
