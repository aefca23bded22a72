/// Sends the player to a page in the system browser, and waits for the answer that it brings back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/loopback_listener.h"
#include "platform/system/launcher.h"

namespace velmora::services {

class BrowserVisit {
 public:
  using AnswerListener = std::function<void(const platform::Fields& answer)>;

  BrowserVisit(EventLoop& loop, platform::Launcher& launcher) : loop_(loop), launcher_(launcher) {}

  /// Gives up any earlier visit and listens on the loopback port, or any free one. False when it cannot.
  bool prepare(int port = 0);
  /// Where the page is to send the browser afterwards.
  std::string returnAddress() const;
  /// Any web page can call at that address, so only an answer that holds this as its `state` counts.
  const std::string& state() const { return state_; }
  /// For a service that would not hand the state back by itself.
  std::string returnAddressWithState() const;

  /// The listener gets the first true answer's query. False when no browser could be started.
  bool open(const std::string& url, AnswerListener listener);

 private:
  std::string receive(const platform::LoopbackRequest& request);
  void end();

  EventLoop& loop_;
  platform::Launcher& launcher_;
  std::unique_ptr<platform::LoopbackListener> door_;
  std::string state_;
  AnswerListener listener_;
  Timer patience_;
};

}  // namespace velmora::services
