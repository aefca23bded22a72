/*
 * Builds store addresses and the support mail, and hands them to the launcher. The store is chosen
 * by the build: Apple, Amazon or, for anything else, Google Play. Addresses leave through `open`
 * or `visit`, both of which wait on a timer before launching; `visit` also raises
 * `externalActionActive` for the time the player may be away. The mail goes to the launcher
 * directly.
 */
#include "app/links.h"

#include <fmt/core.h>

#include "app/app_state.h"
#include "app/consts.h"
#include "app/db_manager.h"
#include "app/i10l.h"
#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "platform/net/url.h"

namespace velmora::app {
namespace {

constexpr const char* kMoreGamesCampaign = "AppMoreGames";
constexpr const char* kRateUsCampaign = "AppRateUs";
constexpr const char* kGooglePlayPath = "/store/apps/details";
/// On a desktop the browser opens beside the app, so no resume may ever come to end a visit.
constexpr Millis kTimeToLeave = 5s;

std::string address(const char* scheme, const std::string& host, const std::string& path,
                    const platform::Fields& query) {
  // An unset host yields an empty address, which `launch` refuses, so a store without one opens
  // nothing.
  if (host.empty()) return {};
  return platform::withQuery(fmt::format("{}://{}{}", scheme, host, path), query);
}

std::string div(std::string_view text) {
  return fmt::format("<div>{}</div>", escapeHtml(text));
}

}  // namespace

// `state` is kept by reference and written to by visits and by the rating request, so it must
// outlive this object.
Links::Links(EventLoop& loop, platform::Launcher& launcher, const Consts& consts, AppState& state,
             const I10l& i10l, const DBManager& db)
    : launcher_(launcher), consts_(consts), state_(state), i10l_(i10l), db_(db), timers_(loop) {}

std::string Links::getStoreURL(const StoreRef& app) const {
  return storePage(app, kMoreGamesCampaign);
}

std::string Links::FBGameURL() const {
  // The same store as the store pages: a desktop counts as a Google Play build.
  const std::string id = consts_.getGameId();
  if (consts_.isApple()) return address("https", consts_.appleStoreHost, "/app/id" + id, {{"mt", "8"}});
  if (consts_.isAmazon()) return getAmazonURL(id);
  return address("https", consts_.googlePlayHost, kGooglePlayPath, {{"id", id}});
}

void Links::open(std::string url) {
  // The address is moved into the callback, because the caller's string is gone by the time the
  // timer fires.
  timers_.after(1ms, [this, url = std::move(url)] { launch(url); });
}

void Links::visit(std::string url) {
  // Raised at once rather than in the timer, so the flag already stands if the app is suspended
  // before the address opens.
  state_.externalActionActive = true;
  timers_.after(1ms, [this, url = std::move(url)] {
    // The launch happens before this inner timer is set, so the five seconds count from it. A
    // failed launch ends the visit on a 0 ms timer.
    timers_.after(launch(url) ? kTimeToLeave : 0ms, [this] {
      // A suspended app means the player did leave, so the flag is left standing for the return.
      if (!state_.suspended) state_.externalActionActive = false;
    });
  });
}

void Links::openOwnStorePage() {
  openStorePage(ownStoreRef());
}

void Links::openRateUsURL() {
  // The answer and the build are recorded before the visit starts, whether or not the page then
  // opens.
  state_.askReviewResponse = ReviewResponse::Agree;
  state_.reviewVersion = Consts::buildNum;
  visit(storePage(ownStoreRef(), kRateUsCampaign));
}

void Links::openMail(const MailEntries& extraEntries) {
  // The subject and the body's labels are asked for in the default language, whatever the player
  // reads.
  platform::Mail mail{.to = consts_.supportMail,
                      .subject = fmt::format("{}{}", i10l_.getString("MailTitle", defaultLanguage),
                                             i10l_.getString("gameName", defaultLanguage)),
                      .htmlBody = mailBody(extraEntries)};
  if (state_.debug) mail.attachments = debugAttachments();
  launcher_.composeMail(mail);
}

bool Links::launch(const std::string& url) {
  return !url.empty() && launcher_.openUrl(url);
}

StoreRef Links::ownStoreRef() const {
  // The same id fills both fields, as `getGameId` gives one id and `storePage` reads only the
  // field its store needs.
  return {consts_.getGameId(), consts_.getGameId()};
}

std::string Links::storePage(const StoreRef& app, const char* campaign) const {
  if (consts_.isApple()) return getAppStoreURL(app.ios, campaign);
  return consts_.isAmazon() ? getAmazonURL(app.android) : getAndroidURL(app.android);
}

std::string Links::getAppStoreURL(const std::string& number, const char* campaign) const {
  // The number sits in the path, which `withQuery` is not given as a field, so it is encoded here.
  return address("https", consts_.appleStoreHost, "/app/apple-store/id" + platform::urlEncode(number),
                 {{"at", consts_.appleAffiliateToken},
                  {"pt", consts_.appleProviderToken},
                  {"ct", campaign},
                  {"mt", "8"}});
}

std::string Links::getAndroidURL(const std::string& package) const {
  // This is a small query string of its own, carried as the value of the single `referrer` field.
  const std::string referrer =
      fmt::format("utm_source=app&utm_campaign={}&utm_content={}", kMoreGamesCampaign, Consts::shortGameName);
  return address("https", consts_.googlePlayHost, kGooglePlayPath, {{"id", package}, {"referrer", referrer}});
}

std::string Links::getAmazonURL(const std::string& package) const {
  return address("http", consts_.amazonStoreHost, "/gp/mas/dl/android", {{"p", package}});
}

std::string Links::mailBody(const MailEntries& extraEntries) const {
  const auto line = [&](const char* key, std::string_view value = {}) {
    // The label and the value are joined before `div` escapes them, so markup characters in a
    // device name show as text.
    return div(std::string(i10l_.getString(key, defaultLanguage)).append(value));
  };
  const platform::Device& device = consts_.device;
  std::string body = "<html><body>" + line("problemDesc") + "<br><br><br><br>";
  body += line("AppVersion", Consts::gameVersion);
  body += line("userLocale", device.localeId);
  body += line("userOperatingSystem", device.platformName);
  body += line("userDevice", device.model);
  body += line("userDeviceDesc", device.modelSpecific);
  if (!extraEntries.empty()) body += "<br><br>";
  for (const auto& [key, value] : extraEntries) body += div(key) + div(value) + "<br><br>";
  return body + "</body></html>";
}

std::vector<platform::MailAttachment> Links::debugAttachments() const {
  std::vector<platform::MailAttachment> attachments;
  std::error_code missing;
  for (const char* name : {"serverLog.txt", "gameLog.txt"}) {
    const Path file = consts_.documents / name;
    // With the error code `exists` does not throw; a file that cannot be checked is left out like
    // an absent one.
    if (std::filesystem::exists(file, missing)) attachments.push_back({file, "application/text"});
  }
  // The database goes as a copy written from `withoutSecrets()`, under the original's file name in
  // a "mail" folder. It is attached only if the write succeeds.
  const Path safeCopy = consts_.documents / "mail" / db_.file().filename();
  if (writeFile(safeCopy, dumpJson(db_.withoutSecrets())))
    attachments.push_back({safeCopy, "application/json"});
  return attachments;
}

}  // namespace velmora::app
