/// The app's named events, and their way to the analytics service.
#pragma once

#include <optional>
#include <string>

#include "app/consts.h"
#include "platform/net/http.h"

namespace velmora::services {

enum class Events {
  sessionStart,
  sessionSuspend,
  sessionResume,
  sessionExit,
  activityStart,
  activityEnd,
  promoAccept,
  promoDecline,
  moreGamesOpen,
  moreGamesClick,
  reviewAgree,
  reviewDelay,
  reviewDecline,
};

/// Nothing is sent before `init` or without an address, and no failure is reported.
class Analytics {
 public:
  Analytics(const EventLoop& loop, platform::Http& http, const app::Consts& consts);

  /// Starts the service, and logs the session's start once it has answered.
  void init();
  void logEvent(Events event, const platform::Fields& parameters = {});

  bool isSending() const { return calls_.pending(); }

 private:
  void post(Json message, platform::HttpCallback onDone = {});

  const EventLoop& loop_;
  const app::Consts& consts_;
  platform::HttpCalls calls_;
  std::optional<std::string> apiKey_;
};

}  // namespace velmora::services
