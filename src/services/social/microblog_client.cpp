/*
 * Logs the player in by the three steps of OAuth 1.0a, then signs posts with the token that this
 * gives. The login method fetches a request token, askPlayer takes it to the service's page in the
 * browser, and fetchAccessToken trades the verifier that comes back for the token in user_. Each
 * step hands onDone to the next, and a step that fails reports false and stops the chain. The
 * token is held in memory only.
 */
#include "services/social/microblog_client.h"

#include "base/crypto.h"
#include "base/json.h"
#include "platform/net/multipart.h"
#include "services/requests.h"

namespace velmora::services {
namespace {

using platform::Fields;
using platform::findField;
using platform::HttpResponse;

constexpr int kHttpUnauthorized = 401;
constexpr std::size_t kNonceBytes = 16;
/// Ends before the activity indicator gives up.
constexpr Millis kUploadTimeout = 25s;

// Reads the replies of both token requests; a good status without both fields still counts as a
// failure.
std::optional<OAuthCredentials> tokenIn(const HttpResponse& reply) {
  const Fields fields = platform::parseQuery(reply.body);
  const auto key = findField(fields, "oauth_token");
  const auto secret = findField(fields, "oauth_token_secret");
  if (!reply.isSuccess() || !key || !secret) return std::nullopt;
  return OAuthCredentials{*key, *secret};
}

bool confirmsPost(const HttpResponse& reply) {
  // A body that is not JSON becomes null, which has no id, so a success status alone confirms
  // nothing.
  const Json post = parseJson(reply.body).value_or(nullptr);
  return reply.isSuccess() && (isSet(member(post, "id")) || isSet(member(post, "id_str")));
}

}  // namespace

MicroblogClient::MicroblogClient(EventLoop& loop, platform::Http& http, platform::Launcher& launcher,
                                 const app::Settings& settings)
    : loop_(loop), http_(http), settings_(settings), visit_(loop, launcher) {}

bool MicroblogClient::isAvailable() const {
  return platform::isServiceUrl(settings_.microblogURL);
}

void MicroblogClient::login(const Result& onDone) {
  // The port must be open before the request goes out, because the callback address sent with it
  // may contain that port.
  if (!visit_.prepare(callbackPort())) return onDone(false);
  // There is no token yet, so the consumer's keys alone sign this request.
  call_ = http_.send(signedPost("oauth/request_token", {}, {{"oauth_callback", callbackAddress()}}),
                     [this, onDone](const HttpResponse& reply) {
                       const auto requestToken = tokenIn(reply);
                       if (!requestToken) return onDone(false);
                       askPlayer(*requestToken, onDone);
                     });
}

int MicroblogClient::callbackPort() const {
  // Only a loopback callback fixes the port; 0 lets the visit take any free one.
  if (!platform::isLoopbackUrl(settings_.twitterCallbackURL)) return 0;
  const std::string origin = platform::urlOrigin(settings_.twitterCallbackURL);
  // Searches from the end, as the scheme has a colon too: an origin ending in ":8080" gives 8080.
  return std::stoi(origin.substr(origin.rfind(':') + 1));
}

std::string MicroblogClient::callbackAddress() const {
  const std::string& page = settings_.twitterCallbackURL;
  if (page.empty()) return visit_.returnAddressWithState();
  // The browser comes straight back to this address, so the state is added to it directly; in the
  // last case it travels inside the return address.
  if (platform::isLoopbackUrl(page)) return platform::withQuery(page, {{"state", visit_.state()}});
  // The maker's page sends the browser on to the app.
  return platform::withQuery(page, {{"return", visit_.returnAddressWithState()}});
}

void MicroblogClient::askPlayer(const OAuthCredentials& requestToken, const Result& onDone) {
  const auto onAnswer = [this, requestToken, onDone](const Fields& answer) {
    const auto verifier = findField(answer, "oauth_verifier");
    // The answer must name the token that this log-in asked for; one without a token fails as
    // well.
    if (!verifier || findField(answer, "oauth_token") != requestToken.key) return onDone(false);
    fetchAccessToken(requestToken, *verifier, onDone);
  };
  const std::string page = platform::withQuery(below(settings_.microblogURL, "oauth/authorize"),
                                               {{"oauth_token", requestToken.key}});
  if (!visit_.open(page, onAnswer)) onDone(false);
}

void MicroblogClient::fetchAccessToken(const OAuthCredentials& requestToken, const std::string& verifier,
                                       const Result& onDone) {
  call_ = http_.send(signedPost("oauth/access_token", requestToken, {{"oauth_verifier", verifier}}),
                     [this, onDone](const HttpResponse& reply) {
                       // A reply without a token empties user_, so failing at this step also ends
                       // an earlier log-in.
                       user_ = tokenIn(reply);
                       onDone(isLoggedIn());
                     });
}

void MicroblogClient::post(const std::string& text, const Path& picture, const Result& onDone) {
  auto bytes = readFile(picture);
  // Without a log-in or a readable picture, nothing is sent.
  if (!user_ || !bytes) return onDone(false);

  platform::HttpRequest request = signedPost("statuses/update_with_media.json", *user_);
  request.timeout = kUploadTimeout;
  const char* type = picture.extension() == ".png" ? "image/png" : "image/jpeg";
  // The body can be added after signing, since OAuth 1.0a leaves multipart bodies out of the
  // signature.
  platform::setMultipartBody(request,
                             {{"status", text}, {"media[]", std::move(*bytes), picture.filename(), type}});
  call_ = http_.send(std::move(request), [this, onDone](const HttpResponse& reply) {
    // The service no longer accepts the token, so the player has to log in again; other failures
    // keep it.
    if (reply.status == kHttpUnauthorized) user_.reset();
    onDone(confirmsPost(reply));
  });
}

platform::HttpRequest MicroblogClient::signedPost(const char* path, const OAuthCredentials& token,
                                                  Fields parameters) const {
  // Each request gets its own time and random nonce, because the service may refuse a repeated
  // one.
  const OAuthSigner signer{.consumer = {settings_.consumerKey, settings_.consumerSecret},
                           .token = token,
                           .timestamp = loop_.unixTime(),
                           .nonce = toHex(secureRandomBytes(kNonceBytes))};
  platform::HttpRequest request{.method = "POST", .url = below(settings_.microblogURL, path)};
  // The signature covers the method and the address, so both are set before this. The parameters
  // go to the signer alone, and the body stays empty.
  request.headers = {{"Authorization", signer.authorization(request, std::move(parameters))}};
  return request;
}

}  // namespace velmora::services
