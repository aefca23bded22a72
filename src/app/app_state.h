/// The state that the whole app shares. It lives as long as the app.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/store_ref.h"
#include "base/json_fwd.h"
#include "base/tally.h"

namespace velmora::app {

enum class ReviewResponse { None = 0, Agree = 1, Delay = 2, Decline = 3 };

struct AppState {
  // The player's settings. `DBManager` keeps them.
  double MusicVolume = 0.4;
  double SFXVolume = 1;
  bool showHelp = true;
  bool showBuildingHelp = true;
  bool animateShipMovement = true;
  /// The lowest level of game message that the chat panel shows.
  int showGameMsg = 1;
  /// The help boxes that have been shown.
  std::set<std::string, std::less<>> helpMade;
  std::optional<int> userDefinedLanguageIndex;
  // Kept in the file, though no screen reads them.
  bool enableAIComments = true;
  bool showTimer = true;
  bool showAnimation = false;

  // How the process stands.
  bool debug = false;
  /// The menu has not finished its first entry.
  bool appStart = true;
  /// No game has ever been started here.
  bool isFirstTime = true;
  bool pause = true;
  /// A game scene is running.
  bool runMode = false;
  /// The quit box is open, so the back key does nothing.
  bool popupShowing = false;
  /// The player has been sent outside the app: to a store page, or to share.
  bool externalActionActive = false;
  /// The app is out of sight. Its timers and its game carry on.
  bool suspended = false;
  std::int64_t tSuspend = 0;
  int activitiesPlayedInSession = 0;
  std::string currentFromScene;
  /// The running game's lines, kept while `debug` is set.
  std::vector<std::string> log;
  /// The points of the sea routes, read from their file when the first game is set up.
  std::shared_ptr<const Json> paths;
  /// Where the board is water, read from the board picture along with them.
  std::shared_ptr<const Tally> water;

  // The review prompt and the promotions.
  ReviewResponse askReviewResponse = ReviewResponse::None;
  int reviewVersion = 0;
  bool openReviewWithoutTimer = true;
  bool openPromoWithoutTimer = true;
  bool ignoreInterstitialOnPay = true;
  bool promoShownToUser = false;
  /// The promotions whose picture has been downloaded, by id.
  std::map<std::string, PromoRecord> promos;
  std::set<std::string, std::less<>> promoShown;
  int fixedPromoId = 1;
  bool falquinEnable = false;
  std::optional<std::int64_t> publisherID;
  std::optional<std::string> publisherURL;

  // Set by the remote configuration alone, and never stored.
  bool showRemoteGame = false;
  bool disableRemoteGame = false;
  bool showMerchPromoOnLoad = false;
  std::vector<PromoRecord> merch;
  // No screen reads these, so their values stay as JSON text.
  std::string hidePromoButton;
  std::string bonusWheelItemsNum;
  std::string merchTitle;
  std::string menuPromoButtonType;
  std::string wall;

  void writeToLog(std::string entry) {
    if (debug) log.push_back(std::move(entry));
  }
};

}  // namespace velmora::app
