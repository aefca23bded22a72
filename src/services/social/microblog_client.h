/// The microblog: an OAuth 1.0a log-in through the system browser, and signed posts with a picture.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/settings.h"
#include "base/files.h"
#include "services/social/browser_visit.h"
#include "services/social/oauth.h"

namespace velmora::services {

class MicroblogClient {
 public:
  using Result = std::function<void(bool succeeded)>;

  MicroblogClient(EventLoop& loop, platform::Http& http, platform::Launcher& launcher,
                  const app::Settings& settings);

  bool isAvailable() const;
  /// The log-in lasts as long as the process, or until the service rejects it.
  bool isLoggedIn() const { return user_.has_value(); }

  /// `onDone` never runs when the player leaves the page without answering.
  void login(const Result& onDone);
  /// Succeeds only when the service names the new post.
  void post(const std::string& text, const Path& picture, const Result& onDone);

 private:
  int callbackPort() const;
  std::string callbackAddress() const;
  void askPlayer(const OAuthCredentials& requestToken, const Result& onDone);
  void fetchAccessToken(const OAuthCredentials& requestToken, const std::string& verifier,
                        const Result& onDone);
  platform::HttpRequest signedPost(const char* path, const OAuthCredentials& token,
                                   platform::Fields parameters = {}) const;

  EventLoop& loop_;
  platform::Http& http_;
  const app::Settings& settings_;
  BrowserVisit visit_;
  platform::HttpCall call_;
  std::optional<OAuthCredentials> user_;
};

}  // namespace velmora::services
