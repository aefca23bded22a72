#include "services/social/pellix_facebook.h"

#include "base/text.h"
#include "services/requests.h"

namespace velmora::services {
namespace {

using platform::Fields;
using platform::findField;

constexpr const char* kPermissions = "public_profile";

/// What an answer amounts to when it lacks the sign of success.
Outcome unconfirmed(const Fields& answer) {
  const auto error = findField(answer, "error");
  if (error == "access_denied") return Outcome::Cancelled;
  return error || findField(answer, "error_code") ? Outcome::Failed : Outcome::Cancelled;
}

Outcome outcomeOfShare(const Fields& answer) {
  if (unconfirmed(answer) == Outcome::Failed) return Outcome::Failed;
  const bool confirmed = toLower(platform::encodeQuery(answer)).find("postid=") != std::string::npos;
  return confirmed ? Outcome::Done : Outcome::Cancelled;
}

}  // namespace

bool PellixFacebook::isAvailable() const {
  return platform::isServiceUrl(settings_.socialNetworkURL);
}

void PellixFacebook::login(const std::function<void(bool asked)>& onDone) {
  if (!visit_.prepare()) return onDone(false);
  const std::string page = platform::withQuery(below(settings_.socialNetworkURL, "dialog/oauth"),
                                               {{"client_id", settings_.FBGameId},
                                                {"response_type", "code"},
                                                {"scope", kPermissions},
                                                {"redirect_uri", visit_.returnAddress()},
                                                {"state", visit_.state()}});
  // The share dialog runs on the browser's own session, so the grant need not be traded for a token.
  const auto onAnswer = [this, onDone](const Fields& answer) {
    loggedIn_ = !findField(answer, "code").value_or("").empty();
    loginFailed_ = !loggedIn_ && unconfirmed(answer) == Outcome::Failed;
    onDone(true);
  };
  if (!visit_.open(page, onAnswer)) onDone(false);
}

void PellixFacebook::makePost(const LinkPost& post, const std::function<void(Outcome)>& onDone) {
  if (!visit_.prepare()) return onDone(Outcome::Failed);
  Fields fields{{"app_id", settings_.FBGameId},
                {"link", post.link},
                {"picture", post.picture},
                {"name", post.name},
                {"caption", post.caption},
                {"description", post.description},
                {"redirect_uri", visit_.returnAddressWithState()}};
  std::erase_if(fields, [](const auto& field) { return field.second.empty(); });
  const std::string page = platform::withQuery(below(settings_.socialNetworkURL, "dialog/feed"), fields);
  if (!visit_.open(page, [onDone](const Fields& answer) { onDone(outcomeOfShare(answer)); })) {
    onDone(Outcome::Failed);
  }
}

}  // namespace velmora::services
