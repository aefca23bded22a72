/// Posts to the social network and the microblog: logs in when needed, posts, and tells the outcome.
#pragma once

#include <string>

#include "app/core.h"
#include "services/social/microblog_client.h"
#include "services/social/pellix_facebook.h"

namespace velmora::services {

/// One post at a time: none starts while an outside action is under way.
class SocialHandler {
 public:
  SocialHandler(app::Core& core, platform::Http& http, platform::Launcher& launcher);

  /// Begins a session, in which a log-in that failed before is offered again.
  void init();

  void fbPostHandler(const std::string& title, const std::string& text, const std::string& picture = {});
  /// `picture` is a file in the documents folder; without one the app's icon goes along. False when the
  /// post was ignored.
  bool twitterPostHandler(const std::string& text, const std::string& picture = {});

 private:
  void share(const LinkPost& post);
  void reportShare(Outcome outcome);
  void tweet(const std::string& text, const std::string& picture);
  void reportTweet(bool posted);
  void notifySuccess(const char* titleKey, const char* textKey) const;
  void notifyFailure(const char* titleKey) const;

  app::Core& core_;
  app::ExternalAction& busy_;
  PellixFacebook fb_;
  MicroblogClient microblog_;
  Timer delay_;
};

}  // namespace velmora::services
