/*
 * Fills a Settings from JSON through one table, whose rows pair a setting's name with a reader and
 * the field it writes. shippedSettings starts from the defaults and calls overlaySettingsFile,
 * which parses the file and hands it to overlaySettings, and that sends each entry to assign.
 * Overlays can follow one another, a later one replacing just the settings it names. An unknown
 * name or a value of the wrong form ends in a SettingsError.
 */
#include "app/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <variant>

#include "base/files.h"
#include "base/json.h"
#include "platform/net/url.h"

namespace velmora::app {
namespace {

// Each form of setting reads its value, or says what it expected.

struct Text {
  static constexpr const char* kExpected = "a text";
  std::string Settings::*field;
  static auto read(const Json& value) { return asString(value); }
};

// A text that isServiceUrl refuses becomes nothing, so assign reports it just like a value that is
// no text at all. The empty text skips that check, because it is how a service is switched off.
struct Address {
  static constexpr const char* kExpected = "empty, an https address, or an http address on this device";
  std::string Settings::*field;
  static std::optional<std::string> read(const Json& value) {
    auto text = asString(value);
    if (text && !text->empty() && !platform::isServiceUrl(*text)) text.reset();
    return text;
  }
};

// The field is an int, so the 16-bit limit has to be given here. The default of 0 lies outside the
// range and means that no port was set.
struct Port {
  static constexpr const char* kExpected = "a port from 1 to 65535";
  int Settings::*field;
  static auto read(const Json& value) { return asInt(value, 1, std::numeric_limits<std::uint16_t>::max()); }
};

struct Count {
  static constexpr const char* kExpected = "a whole number";
  int Settings::*field;
  static auto read(const Json& value) { return asInt(value); }
};

struct Switch {
  static constexpr const char* kExpected = "true or false";
  bool Settings::*field;
  static auto read(const Json& value) { return asBool(value); }
};

// All three texts must be there: an object with android and iphone alone is refused as a whole, so
// no platform is left without its key unnoticed.
struct Keys {
  static constexpr const char* kExpected = "an object with the texts android, iphone and ipad";
  AnalyticsKeys Settings::*field;
  static std::optional<AnalyticsKeys> read(const Json& value) {
    const auto android = asString(member(value, "android"));
    const auto iphone = asString(member(value, "iphone"));
    const auto ipad = asString(member(value, "ipad"));
    if (!android || !iphone || !ipad) return std::nullopt;
    return AnalyticsKeys{*android, *iphone, *ipad};
  }
};

// One bad row refuses the whole list. A good list replaces the earlier one and is not merged with
// it, so an overlay must repeat the apps it wants to keep.
struct Apps {
  static constexpr const char* kExpected = "an object from plain names to store ids";
  std::vector<OtherApp> Settings::*field;
  static std::optional<std::vector<OtherApp>> read(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    std::vector<OtherApp> apps;
    for (const auto& row : value.items()) {
      // The row's key later names a picture, so it must be a plain file name before it gets into
      // the list. Missing store ids are no error here; readStoreRef leaves them empty.
      if (!isPlainFileName(row.key()) || !row.value().is_object()) return std::nullopt;
      apps.push_back({readStoreRef(row.value()), row.key()});
    }
    return apps;
  }
};

// The alternative held in the variant picks the reader, and the member pointer in it picks the
// destination. A field of another type does not compile.
struct Setting {
  std::string_view name;
  std::variant<Text, Address, Port, Count, Switch, Keys, Apps> form;
};

// A new setting needs a field in Settings and a row here, or assign refuses its name. Names must
// be unique, since the search stops at the first match.
constexpr Setting kSettings[] = {
    {"bundleID", Text{&Settings::bundleID}},
    {"supportMail", Text{&Settings::supportMail}},
    {"ruleURL", Address{&Settings::ruleURL}},
    {"appleStoreNumber", Text{&Settings::appleStoreNumber}},
    {"appleStoreHost", Text{&Settings::appleStoreHost}},
    {"appleAffiliateToken", Text{&Settings::appleAffiliateToken}},
    {"appleProviderToken", Text{&Settings::appleProviderToken}},
    {"googlePlayHost", Text{&Settings::googlePlayHost}},
    {"amazonStoreHost", Text{&Settings::amazonStoreHost}},
    {"moreGames", Apps{&Settings::moreGames}},
    {"userDB_cloudAddress", Address{&Settings::userDB_cloudAddress}},
    {"userDB_applicationId", Text{&Settings::userDB_applicationId}},
    {"userDB_restApiKey", Text{&Settings::userDB_restApiKey}},
    {"DEFAULT_PASS", Text{&Settings::DEFAULT_PASS}},
    {"useUserPassword", Switch{&Settings::useUserPassword}},
    {"gameServerURL", Text{&Settings::gameServerURL}},
    {"gameServerRemotePort", Port{&Settings::gameServerRemotePort}},
    {"gameServerRemoteKey", Text{&Settings::gameServerRemoteKey}},
    {"gameServerLocalPort", Port{&Settings::gameServerLocalPort}},
    {"gameServerLocalKey", Text{&Settings::gameServerLocalKey}},
    {"gameServerDefaultKey", Text{&Settings::gameServerDefaultKey}},
    {"routeProbeAddress", Text{&Settings::routeProbeAddress}},
    {"remoteBasePath", Address{&Settings::remoteBasePath}},
    {"askReviewAfterPlayNum", Count{&Settings::askReviewAfterPlayNum}},
    {"showPromoAfterPlayNum", Count{&Settings::showPromoAfterPlayNum}},
    {"externalTimeDiff", Count{&Settings::externalTimeDiff}},
    {"analyticsURL", Address{&Settings::analyticsURL}},
    {"flurryIds", Keys{&Settings::flurryIds}},
    {"socialNetworkURL", Address{&Settings::socialNetworkURL}},
    {"FBGameId", Text{&Settings::FBGameId}},
    {"microblogURL", Address{&Settings::microblogURL}},
    {"consumerKey", Text{&Settings::consumerKey}},
    {"consumerSecret", Text{&Settings::consumerSecret}},
    {"twitterCallbackURL", Address{&Settings::twitterCallbackURL}},
};

void assign(Settings& settings, const std::string& name, const Json& value) {
  const auto* setting = std::ranges::find(kSettings, name, &Setting::name);
  // The name comes from the file and may hold quotes or control characters, so dumpJson quotes and
  // escapes it. In the message below the name is known to be one from the table.
  if (setting == std::end(kSettings)) throw SettingsError(fmt::format("{} is not a setting", dumpJson(name)));
  // For gameServerLocalPort with 70000, the form is Port, its read gives nothing, and the error
  // says that "gameServerLocalPort" must be a port from 1 to 65535.
  std::visit(
      [&](const auto& form) {
        const auto result = form.read(value);
        if (!result) throw SettingsError(fmt::format("\"{}\" must be {}", name, form.kExpected));
        // Written only after the check, so a refused value leaves the old one in place.
        settings.*form.field = *result;
      },
      setting->form);
}

}  // namespace

void overlaySettings(Settings& settings, const Json& overlay) {
  if (!overlay.is_object()) throw SettingsError("the settings must be one JSON object");
  // Entries are written one by one: if the third is refused, the first two have already changed
  // the settings.
  for (const auto& entry : overlay.items()) assign(settings, entry.key(), entry.value());
}

void overlaySettingsFile(Settings& settings, const Path& file) {
  try {
    const auto text = readFile(file);
    if (!text) throw SettingsError("cannot be read");
    // Text that is not JSON becomes null, which overlaySettings refuses because it is not an
    // object. Both mistakes thus give the same message.
    overlaySettings(settings, parseJson(*text).value_or(nullptr));
  } catch (const SettingsError& error) {
    // Puts the file's path before the reason, also for the read error thrown just above, which
    // names no file itself.
    throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

Settings shippedSettings(const Path& resources) {
  Settings settings;
  overlaySettingsFile(settings, resources / "settings.json");
  return settings;
}

}  // namespace velmora::app
