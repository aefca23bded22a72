/// What a deployment decides: addresses, ids, keys and thresholds. docs/deployment.md explains each.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/store_ref.h"
#include "base/json_fwd.h"

namespace velmora::app {

struct OtherApp : StoreRef {
  std::string key;  ///< Names its picture and its texts.
};

struct AnalyticsKeys {
  std::string android;
  std::string iphone;
  std::string ipad;
};

/// The values come from res/settings.json.
/// An empty address means that there is no such service, and nobody is contacted.
struct Settings {
  std::string bundleID;
  std::string supportMail;
  std::string ruleURL;

  std::string appleStoreNumber;
  std::string appleStoreHost;
  std::string appleAffiliateToken;
  std::string appleProviderToken;
  std::string googlePlayHost;
  std::string amazonStoreHost;
  std::vector<OtherApp> moreGames;

  std::string userDB_cloudAddress;
  std::string userDB_applicationId;
  std::string userDB_restApiKey;
  std::string DEFAULT_PASS;
  bool useUserPassword = false;

  std::string gameServerURL;
  int gameServerRemotePort = 0;
  std::string gameServerRemoteKey;
  int gameServerLocalPort = 0;
  std::string gameServerLocalKey;
  std::string gameServerDefaultKey;
  std::string routeProbeAddress;

  std::string remoteBasePath;
  int askReviewAfterPlayNum = 0;
  int showPromoAfterPlayNum = 0;
  int externalTimeDiff = 0;  ///< In seconds.

  std::string analyticsURL;
  AnalyticsKeys flurryIds;

  std::string socialNetworkURL;
  std::string FBGameId;
  std::string microblogURL;
  std::string consumerKey;
  std::string consumerSecret;
  std::string twitterCallbackURL;
};

/// Says in one line what is wrong, without quoting a value.
class SettingsError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Replaces the settings that the JSON object names. Throws `SettingsError`.
void overlaySettings(Settings& settings, const Json& overlay);
void overlaySettingsFile(Settings& settings, const std::filesystem::path& file);

/// The settings that come with the game. Throws `SettingsError`.
Settings shippedSettings(const std::filesystem::path& resources);

}  // namespace velmora::app
