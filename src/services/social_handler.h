/// Posts to the social network and the microblog: logs in when needed, posts, and tells the outcome.
#pragma once

#include <string>

#include "app/core.h"
#include "services/social/microblog_client.h"
#include "services/social/pellix_facebook.h"

namespace velmora::services {

/// How a post stands when its handler returns.
enum class Posting {
  Ignored,  ///< Another outside action is under way, or the log-in failed earlier in this session.
  Failed,   ///< The failure notice is showing.
  UnderWay,
};

/// One post at a time: none starts while an outside action is under way.
class SocialHandler {
 public:
  SocialHandler(app::Core& core, platform::Http& http, platform::Launcher& launcher);

  /// Begins a session, in which a log-in that failed before is offered again.
  void init();

  Posting fbPostHandler(const std::string& title, const std::string& text, const std::string& picture = {});
  /// `picture` is a file in the documents folder; without one the app's icon goes along.
  Posting twitterPostHandler(const std::string& text, const std::string& picture = {});

 private:
  void share(const LinkPost& post);
  void reportShare(Outcome outcome);
  void tweet(const std::string& text, const std::string& picture);
  void reportTweet(bool posted);
  void notifySuccess(const char* titleKey, const char* textKey) const;
  void notifyFailure(const char* titleKey) const;
  /// Once the handler has done its part: an outside action that ended at once has failed.
  Posting standing() const { return busy_.active() ? Posting::UnderWay : Posting::Failed; }

  app::Core& core_;
  app::ExternalAction& busy_;
  PellixFacebook fb_;
  MicroblogClient microblog_;
  Timer delay_;
};

}  // namespace velmora::services
