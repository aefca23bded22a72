/// The cross-promotion client: registers the install, fetches one promotion a day, and shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/consts.h"
#include "app/links.h"
#include "base/lifetime.h"
#include "platform/display/stage.h"
#include "platform/net/http.h"
#include "services/promo/falquin_state.h"

namespace velmora::services {

class Falquin {
 public:
  struct Options {
    std::optional<std::int64_t> userId;  ///< The publisher's id. Nothing happens unless it is above 0.
    std::string appBundleId;
    std::string URL;
    bool parentGate = false;  ///< The call to action takes a long press.
    std::string fontName;
    bool debug = false;
  };

  Falquin(platform::Stage& stage, platform::Http& http, app::Links& links, const app::Consts& consts);

  /// With `show`, the interstitial opens once the day's promotion is settled.
  void init(Options options, bool show);
  /// An id that is none of the app's languages changes nothing.
  void SetUILanguage(std::string_view id);
  /// Its node is named "interstitial". An empty handle when no promotion is cached.
  platform::Group CreateInterstitial();

 private:
  void discoverUserAgent();
  void registerInstall(bool show);
  void fetch(bool show);
  void keepPromotion(const Json& reply);
  void finishAfter(Millis delay, bool show);
  void acceptPromotion(const FalquinState& promotion);
  Json requestData() const;
  void post(const char* path, const Json& data, platform::HttpCallback onDone = {});
  void trace(std::string_view what, std::string_view text) const;

  platform::Stage& stage_;
  platform::Http& http_;
  app::Links& links_;
  const app::Consts& consts_;
  platform::HttpCalls calls_;
  Timers timers_;

  Options options_;
  FalquinState state_;
  std::string_view language_;
  std::optional<std::string> userAgent_;
  platform::Node userAgentView_;
  Lifetime lifetime_;
};

}  // namespace velmora::services
