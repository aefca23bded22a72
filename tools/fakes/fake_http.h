/// A web that exists only in memory: it records requests and answers as it was told to.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/event_loop.h"
#include "platform/net/http.h"

namespace velmora::fakes {

/// Of the rules whose prefix an address starts with, the latest holds. With none the request is
/// refused, and so is an address that the real implementation would not contact.
class FakeHttp final : public platform::Http {
 public:
  /// Gives the response, or nothing to leave the request hanging until its time-out.
  using Server = std::function<std::optional<platform::HttpResponse>(const platform::HttpRequest&)>;

  static constexpr Millis kLatency{20};

  explicit FakeHttp(EventLoop& loop) : timers_(loop) {}

  std::vector<platform::HttpRequest> requests;

  void serve(std::string urlPrefix, Server server);
  void answer(std::string urlPrefix, int status, std::string body);
  void refuse(std::string urlPrefix);
  void hang(std::string urlPrefix);

 private:
  void start(platform::HttpRequest request, platform::HttpReply reply) override;
  std::optional<platform::HttpResponse> respondTo(const platform::HttpRequest& request) const;

  std::vector<std::pair<std::string, Server>> rules_;
  Timers timers_;
};

}  // namespace velmora::fakes
