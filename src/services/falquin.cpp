/*
 * Runs the promotion cycle: `init` checks the options, loads the saved state, and then registers
 * the install or goes straight to the day's fetch. A fetched promotion replaces the saved one, and
 * the interstitial is built from the saved state, so an earlier picture can still be shown when a
 * fetch fails. Requests all go through `post`, which also traces them.
 */
#include "services/falquin.h"

#include <fmt/chrono.h>

#include "app/languages.h"
#include "app/theme.h"
#include "base/crypto.h"
#include "base/json.h"
#include "base/text.h"
#include "platform/web/web_view.h"
#include "services/pictures.h"
#include "services/promo/interstitial.h"
#include "services/requests.h"

namespace velmora::services {
namespace {

constexpr int kSdkVersion = 19;
constexpr const char* kSdkName = "velmora-desktop";
constexpr const char* kInstallPath = "install";
constexpr const char* kImpressionPath = "impression";

std::string dayOfMonth(std::int64_t unixTime) {
  // Two digits in local time: the 5th gives "05". `fetch` compares this text with the saved
  // `promoDay`.
  return fmt::format("{:%d}", fmt::localtime(unixTime));
}

std::optional<std::string> decodePromoImage(const Json& value) {
  constexpr std::string_view kPrefix = "data:image/jpeg;base64,";
  const auto text = asString(value);
  if (!text) return std::nullopt;
  // The prefix is optional. When present, its 23 characters are skipped; otherwise the whole text
  // is decoded.
  return base64Decode(std::string_view(*text).substr(text->starts_with(kPrefix) ? kPrefix.size() : 0));
}

}  // namespace

Falquin::Falquin(platform::Stage& stage, platform::Http& http, app::Links& links, const app::Consts& consts)
    : stage_(stage),
      http_(http),
      links_(links),
      consts_(consts),
      calls_(http),
      timers_(stage.loop()),
      language_(app::languageId(app::detectLanguageIndex(consts.device.language, consts.device.country))) {}

void Falquin::init(Options options, bool show) {
  // A missing id counts as 0. Returning here keeps the options and state of an earlier `init`.
  if (options.userId.value_or(0) <= 0 || !platform::isServiceUrl(options.URL)) return;
  options_ = std::move(options);
  // A repeated `init` starts no second probe while one is waiting or once the answer is known.
  if (!userAgent_ && !userAgentView_) discoverUserAgent();

  state_ = FalquinState::load(consts_.documents);
  trace("state",
        fmt::format("reg {}, picture \"{}\", day \"{}\"", state_.reg, state_.imName, state_.promoDay));
  // The interstitial is given a single folder, so the button pictures are put beside the
  // promotion's picture.
  for (const char* name : {kCancelButtonName, kActionButtonName}) {
    provideInDocuments(consts_, Path(theme::controlsDir) / name);
  }

  if (state_.reg) {
    fetch(show);
  } else {
    registerInstall(show);
  }
}

void Falquin::SetUILanguage(std::string_view id) {
  // An index of 0 stands for no match and leaves the language alone.
  if (const int index = app::languageIndex(id)) language_ = app::languageId(index);
}

platform::Group Falquin::CreateInterstitial() {
  // With an empty `imName` the path is the folder itself, which is no file, so this also covers a
  // state without a promotion.
  if (!isFile(consts_.documents / state_.imName)) return {};
  // `shown` is a copy of the state, so a click is reported for the promotion on the screen even if
  // a fetch has replaced `state_` since.
  return showInterstitial(stage_,
                          {.folder = consts_.documents,
                           .picture = state_.imName,
                           .texts = falquinTexts(language_),
                           .font = options_.fontName.empty() ? theme::chatFontName : options_.fontName,
                           .parentGate = options_.parentGate,
                           .onAccept = lifetime_.guard([this, shown = state_] { acceptPromotion(shown); })});
}

// Learns the user agent from a small hidden page: the view reports the addresses it requests, and
// the text after the last "userAgent=" in one of them is the answer. Requests sent before that go
// out without "deviceUA".
void Falquin::discoverUserAgent() {
  constexpr double kSide = 5;
  auto onRequest = [this](const std::string& address) {
    constexpr std::string_view kMark = "userAgent=";
    const std::size_t mark = address.rfind(kMark);
    // Only the first answer counts; other addresses, such as that of the page itself, are passed
    // over.
    if (userAgent_ || mark == std::string::npos) return;
    userAgent_ = address.substr(mark + kMark.size());
    trace("user agent", *userAgent_);
    userAgentView_.remove();
  };
  // The view is 5 by 5 and lies a full screen height above the visible area.
  const Rect screen = stage_.metrics().full;
  const auto view =
      platform::WebView::create(stage_.nativeLayer(), http_,
                                {.area = {screen.left, screen.top - screen.height, kSide, kSide},
                                 .onRequest = lifetime_.guard(std::move(onRequest))});
  userAgentView_ = view.hide();
  view.requestResource("falquinUA.html");
}

void Falquin::registerInstall(bool show) {
  Json data = requestData();
  data["event"] = "install";
  post(kInstallPath, data, [this, show](const platform::HttpResponse& reply) {
    // On failure `reg` stays false on the disk, so the next `init` registers again. Nothing is
    // fetched or shown this time.
    if (!reply.isSuccess()) return;
    state_.reg = true;
    state_.save(consts_.documents);
    fetch(show);
  });
}

void Falquin::fetch(bool show) {
  // The day's promotion is already saved, so the cached one is used without a request.
  if (state_.promoDay == dayOfMonth(stage_.loop().unixTime())) return finishAfter(1ms, show);
  post(kImpressionPath, requestData(), [this, show](const platform::HttpResponse& reply) {
    // A failed or unreadable reply skips only the saving. `finishAfter` runs regardless and can
    // show the older picture.
    if (const auto promotion = parseJsonObject(reply.body); promotion && reply.isSuccess())
      keepPromotion(*promotion);
    finishAfter(10ms, show);
  });
}

void Falquin::keepPromotion(const Json& reply) {
  const std::int64_t now = stage_.loop().unixTime();
  const std::string name = crossPromotionPictureName(now);
  const auto picture = decodePromoImage(member(reply, "promoImage"));
  // Nothing changes until the new picture is on the disk. If that fails, the old state keeps its
  // `promoDay`, so the next `fetch` asks again.
  if (!picture || !savePicture(consts_.documents / name, *picture)) return;

  const auto text = [&](const char* key) { return asString(member(reply, key)).value_or(""); };
  const std::string previous = state_.imName;
  // The whole state is replaced, so `reg` must be set again; without it the next `init` would
  // register the install a second time.
  state_ = {.reg = true,
            .imName = name,
            .promoText = text("promoText"),
            .storeURL = text("storeURL"),
            .targetAppBundleId = text("appBundleId"),
            .promoDay = dayOfMonth(now)};
  state_.save(consts_.documents);

  std::error_code ignored;
  // The old picture goes only after the new state is saved, so the saved state does not name a
  // deleted file. The names are equal when both were made in the same second, and then the file is
  // the new one. A file that cannot be removed simply stays.
  if (!previous.empty() && previous != name) std::filesystem::remove(consts_.documents / previous, ignored);
}

void Falquin::finishAfter(Millis delay, bool show) {
  if (show) timers_.after(delay, [this] { CreateInterstitial(); });
}

void Falquin::acceptPromotion(const FalquinState& promotion) {
  Json data = requestData();
  data["event"] = "click";
  data["targetAppBundleId"] = promotion.targetAppBundleId;
  data["source"] = "interstitial";
  // The click is posted without waiting for its reply, so a slow service does not hold up the
  // store page.
  post(kInstallPath, data);
  if (platform::isWebOrStoreUrl(promotion.storeURL)) links_.open(promotion.storeURL);
}

// The fields common to all requests. An impression sends them as they are; installs and clicks add
// an "event".
Json Falquin::requestData() const {
  const platform::Device& device = consts_.device;
  const Rect screen = stage_.metrics().full;
  Json data{{"netId", valueOrNull(options_.userId)},
            {"applicationBundleId", options_.appBundleId},
            {"advertisingIdentifier", device.advertisingId},
            {"advertisingEnabled", device.adTrackingEnabled},
            {"deviceModel", device.model},
            {"osName", device.platformName},
            {"osVersion", device.platformVersion},
            {"store", device.targetAppStore},
            {"country", toUpper(device.country)},
            {"locale", device.language},
            {"deviceName", device.name},
            {"wpx", std::lround(screen.width)},
            {"hpx", std::lround(screen.height)},
            {"orientation", consts_.currOrientation()},
            {"sdkversion", kSdkVersion},
            {"sdkname", kSdkName}};
  putIfPresent(data, "deviceUA", userAgent_);
  return data;
}

void Falquin::post(const char* path, const Json& data, platform::HttpCallback onDone) {
  platform::HttpRequest request = jsonPost(below(options_.URL, path), data);
  trace(path, request.body);
  // `onDone` runs for failed requests too, so each caller checks the reply itself.
  calls_.send(std::move(request), [this, onDone = std::move(onDone)](const platform::HttpResponse& reply) {
    trace("reply", fmt::format("{} {}", reply.status, reply.isNetworkError() ? reply.error : reply.body));
    if (onDone) onDone(reply);
  });
}

void Falquin::trace(std::string_view what, std::string_view text) const {
  constexpr std::size_t kLongestLine = 600;
  // Replies may carry a whole picture as base64, hence the cut at 600 characters.
  if (options_.debug) fmt::print("falquin {}: {}\n", what, text.substr(0, kLongestLine));
}

}  // namespace velmora::services
