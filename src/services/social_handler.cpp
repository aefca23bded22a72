#include "services/social_handler.h"

#include "services/pictures.h"
#include "ui/notices.h"

namespace velmora::services {
namespace {

/// Lets the activity indicator appear first.
constexpr Millis kPause = 300ms;

}  // namespace

SocialHandler::SocialHandler(app::Core& core, platform::Http& http, platform::Launcher& launcher)
    : core_(core),
      busy_(core.externalAction),
      fb_(core.loop, launcher, core.consts),
      microblog_(core.loop, http, launcher, core.consts) {}

void SocialHandler::init() {
  fb_.forgetFailure();
}

Posting SocialHandler::fbPostHandler(const std::string& title, const std::string& text,
                                     const std::string& picture) {
  if (busy_.active()) return Posting::Ignored;
  if (!fb_.isAvailable()) {
    reportShare(Outcome::Failed);
    return Posting::Failed;
  }

  const LinkPost post{.link = core_.links.FBGameURL(),
                      .picture = picture,
                      .name = core_.i10l.text("gameName"),
                      .caption = title,
                      .description = text};
  if (fb_.isLoggedIn()) {
    share(post);
    return standing();
  }
  if (!fb_.canLogIn()) return Posting::Ignored;

  busy_.setExternalActionWithTimeout();
  fb_.login([this, post](bool asked) {
    if (fb_.isLoggedIn()) return share(post);
    reportShare(asked ? Outcome::Cancelled : Outcome::Failed);
  });
  return standing();
}

void SocialHandler::share(const LinkPost& post) {
  busy_.setExternalActionWithTimeout();
  fb_.makePost(post, [this](Outcome outcome) { reportShare(outcome); });
}

void SocialHandler::reportShare(Outcome outcome) {
  busy_.endExternalActionState();
  if (outcome == Outcome::Failed) notifyFailure("fbPostFailedTitle");
  if (outcome != Outcome::Done) return;
  core_.user.setPostedToFacebook();
  notifySuccess("facebook", "fbPostSuccessText");
}

Posting SocialHandler::twitterPostHandler(const std::string& text, const std::string& picture) {
  if (busy_.active()) return Posting::Ignored;

  if (!microblog_.isAvailable()) {
    reportTweet(false);
  } else if (microblog_.isLoggedIn()) {
    tweet(text, picture);
  } else {
    const auto onLogin = [this, text, picture](bool loggedIn) {
      if (loggedIn) return tweet(text, picture);
      busy_.endExternalActionState();
    };
    busy_.setExternalActionWithTimeout();
    delay_ = core_.loop.after(kPause, [this, onLogin] { microblog_.login(onLogin); });
  }
  return standing();
}

void SocialHandler::tweet(const std::string& text, const std::string& picture) {
  busy_.setExternalActionWithTimeout();
  if (picture.empty()) {
    provideInDocuments(core_.consts, kAppIconName);
    delay_ = core_.loop.after(kPause, [this, text] { tweet(text, kAppIconName); });
  } else {
    microblog_.post(text, core_.consts.documents / picture, [this](bool posted) { reportTweet(posted); });
  }
}

void SocialHandler::reportTweet(bool posted) {
  busy_.endExternalActionState();
  if (!posted) return notifyFailure("twitterPostFailedTitle");
  core_.user.setPostedToTwitter();
  notifySuccess("twitter", "twitterPostSuccessText");
}

void SocialHandler::notifySuccess(const char* titleKey, const char* textKey) const {
  ui::notify(core_, {.title = core_.i10l.text(titleKey),
                     .text = core_.i10l.text(textKey),
                     .place = ui::NoticePlace::BelowTop});
}

void SocialHandler::notifyFailure(const char* titleKey) const {
  ui::notify(core_, {.title = core_.i10l.text(titleKey), .place = ui::NoticePlace::AboveCentre});
}

}  // namespace velmora::services
