/*
 * Turns events into JSON messages and posts them through one private method, which adds the key
 * and the time. The key is set only by `init`, so a missing key also marks a service that has not
 * been started; messages logged before then are dropped, not queued.
 */
#include "services/analytics.h"

#include "base/json.h"
#include "services/requests.h"

namespace velmora::services {
namespace {

const char* textOf(Events event) {
  switch (event) {
    case Events::sessionStart: return "Session Start";
    case Events::sessionSuspend: return "Session Suspend";
    case Events::sessionResume: return "Session Resume";
    case Events::sessionExit: return "Session Exit";
    case Events::activityStart: return "Activity Start";
    case Events::activityEnd: return "Activity End";
    case Events::promoAccept: return "Promo Accept";
    case Events::promoDecline: return "Promo Decline";
    case Events::moreGamesOpen: return "More Games Open";
    case Events::moreGamesClick: return "More Games Click";
    case Events::reviewAgree: return "Review Agree";
    case Events::reviewDelay: return "Review Delay";
    case Events::reviewDecline: return "Review Decline";
  }
  // Reached only by a value outside the enumeration. Without a `default`, compilers can warn of an
  // enumerator that has no text.
  return "";
}

const std::string& apiKeyOf(const app::Consts& consts) {
  if (!consts.isApple()) return consts.flurryIds.android;
  return consts.isIPad() ? consts.flurryIds.ipad : consts.flurryIds.iphone;
}

}  // namespace

Analytics::Analytics(const EventLoop& loop, platform::Http& http, const app::Consts& consts)
    : loop_(loop), consts_(consts), calls_(http) {}

void Analytics::init() {
  apiKey_ = apiKeyOf(consts_);
  // Has to come after the key is set, since `post` sends nothing without one.
  post({{"phase", "init"}, {"crashReportingEnabled", true}, {"logLevel", "default"}},
       [this](const platform::HttpResponse& reply) {
         if (reply.isSuccess()) logEvent(Events::sessionStart);
       });
}

void Analytics::logEvent(Events event, const platform::Fields& parameters) {
  Json message{{"event", textOf(event)}};
  // The first entry creates the "parameters" object, so an event without parameters has no such
  // member.
  for (const auto& [name, value] : parameters) message["parameters"][name] = value;
  post(std::move(message));
}

void Analytics::post(Json message, platform::HttpCallback onDone) {
  // `onDone` is dropped uncalled along with the message.
  if (!apiKey_ || consts_.analyticsURL.empty()) return;
  message["apiKey"] = *apiKey_;
  message["time"] = loop_.unixTime();
  calls_.send(jsonPost(consts_.analyticsURL, message), std::move(onDone));
}

}  // namespace velmora::services
