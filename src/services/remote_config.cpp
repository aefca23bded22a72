/*
 * Applies a parsed configuration to the app's state and settings, and gives back the promotions to
 * offer. The switches are applied first, because one of them decides whether merchandise pops up,
 * and so how much room the other promotions have. The typed readers yield nothing for a value of
 * the wrong type, and the setters then leave the target as it was. Once both lists are read, the
 * promotions kept from before are compared with the new offers.
 */
#include "services/remote_config.h"

#include <functional>
#include <set>

#include "base/json.h"
#include "platform/net/url.h"
#include "services/pictures.h"

namespace velmora::services {
namespace {

template <class Target, class Value>
void take(Target& target, std::optional<Value> value) {
  // No value means no change, which is how a missing or mistyped key keeps the earlier setting.
  if (value) target = std::move(*value);
}

/// Such a key can switch its feature on, but never off.
void switchOn(bool& feature, const Json& value) {
  // Needs a real JSON true: false, the text "true" or a missing key leaves the feature as it is.
  if (value == true) feature = true;
}

/// An empty address takes the service away.
std::optional<std::string> asAddress(const Json& value) {
  auto address = asString(value);
  // An empty text is passed on and overwrites the old address, while a refused one becomes nullopt
  // and so leaves the old one in place.
  if (address && !address->empty() && !platform::isServiceUrl(*address)) return std::nullopt;
  return address;
}

/// Of the promotions that may pop up, and of the merchandise: each one may pop up at every launch, one
/// above another, and its picture is kept on the device.
constexpr std::size_t kMostOffers = 8;

/// The first entries of the list that can be offered, while there is room for them.
std::vector<app::PromoRecord> readPromotions(const Json& list, std::size_t room,
                                             const std::function<bool(const app::PromoRecord&)>& offered) {
  std::vector<app::PromoRecord> promos;
  if (!list.is_array()) return promos;
  for (const Json& entry : list) {
    // Only accepted entries use up room: with room for 8, a list of ten whose second entry is
    // unusable gives the first and the third to ninth.
    if (promos.size() == room) break;
    const auto promo = app::readPromoRecord(entry);
    // An unusable entry is skipped without spoiling the rest. The picture's name is checked here
    // because it later serves as a path.
    if (promo && isPromotionPictureName(promo->im) && offered(*promo)) promos.push_back(*promo);
  }
  return promos;
}

/// Forgets the kept promotions that a list that came no longer offers. A list that did not come says nothing
/// of what it held, so its promotions stay kept; `merchBefore` tells the merchandise from the others.
void keepOnly(const std::vector<Offer>& offers, const std::vector<app::PromoRecord>& merchBefore,
              bool merchListed, bool promosListed, app::AppState& state) {
  std::set<std::string, std::less<>> offered;
  for (const Offer& offer : offers) offered.insert(offer.promo.id);
  std::set<std::string, std::less<>> merchandise;
  for (const app::PromoRecord& promo : merchBefore) merchandise.insert(promo.id);
  // Each id is judged by the list it came from. If only "promos" came, an old merchandise id
  // stays, while any other id that is not offered now goes. An id that merchandise did not hold
  // counts as one of the promotions.
  const auto forgotten = [&](const std::string& id) {
    const bool listed = merchandise.contains(id) ? merchListed : promosListed;
    return listed && !offered.contains(id);
  };
  std::erase_if(state.promos, [&](const auto& entry) { return forgotten(entry.first); });
  std::erase_if(state.promoShown, forgotten);
}

// The values set through take can go both ways, so a false turns them off again; those set through
// switchOn cannot.
void applySwitches(const Json& config, app::AppState& state) {
  take(state.openReviewWithoutTimer, asBool(member(config, "revnotimer")));
  take(state.openPromoWithoutTimer, asBool(member(config, "promonotimer")));
  take(state.ignoreInterstitialOnPay, asBool(member(config, "nointonpay")));
  switchOn(state.falquinEnable, member(config, "falquinenabled"));
  take(state.publisherID, asInt64(member(config, "pubid")));
  take(state.publisherURL, asAddress(member(config, "puburl")));
  switchOn(state.disableRemoteGame, member(config, "disableremotegame"));
  switchOn(state.showRemoteGame, member(config, "showremotegame"));
  take(state.fixedPromoId, asInt(member(config, "fixedpromoid")));
  switchOn(state.showMerchPromoOnLoad, member(config, "showmerchpromoonload"));
}

void applySettings(const Json& config, app::Settings& settings) {
  take(settings.gameServerURL, asString(member(config, "gameserverurl")));
  take(settings.gameServerRemoteKey, asString(member(config, "gameserverkey")));
  take(settings.ruleURL, asAddress(member(config, "rulesurl")));
  take(settings.userDB_cloudAddress, asAddress(member(config, "userdbcloudaddress")));
  take(settings.userDB_applicationId, asString(member(config, "userdbapplicationid")));
  take(settings.userDB_restApiKey, asString(member(config, "userdbrestapikey")));
  take(settings.showPromoAfterPlayNum, asInt(member(config, "showpromoafterplaynum")));
  take(settings.askReviewAfterPlayNum, asInt(member(config, "askreviewafterplaynum")));
  take(settings.externalTimeDiff, asInt(member(config, "extacttimediff")));
}

// These values are kept as JSON text rather than interpreted, so a string keeps its quotes. The
// first helper takes anything but null, and the second asks isSet as well.
void storeUnreadValues(const Json& config, app::AppState& state) {
  const auto whenPresent = [&](std::string& target, const char* key) {
    if (!member(config, key).is_null()) target = dumpJson(member(config, key));
  };
  const auto whenSet = [&](std::string& target, const char* key) {
    if (isSet(member(config, key))) whenPresent(target, key);
  };
  whenPresent(state.hidePromoButton, "hidepromobutton");
  whenPresent(state.bonusWheelItemsNum, "bonuswheelitemnum");
  whenSet(state.merchTitle, "merchtitle");
  whenSet(state.menuPromoButtonType, "menupromobuttontype");
  whenSet(state.wall, "wall");
}

}  // namespace

std::vector<Offer> applyRemoteConfig(const Json& config, app::AppState& state, app::Consts& consts) {
  applySwitches(config, state);
  applySettings(config, consts);
  storeUnreadValues(config, state);

  std::vector<Offer> offers;
  std::size_t poppingUp = 0;
  const auto any = [](const app::PromoRecord&) { return true; };
  // Copied before the new list replaces it, since keepOnly needs the old ids to tell the two kinds
  // apart.
  const std::vector<app::PromoRecord> merchBefore = state.merch;
  const Json& merch = member(config, "merch");
  if (merch.is_array()) {
    state.merch = readPromotions(merch, kMostOffers, any);
    for (const app::PromoRecord& promo : state.merch) offers.push_back({promo, state.showMerchPromoOnLoad});
    // Merchandise that pops up takes room from the promotions: five pieces leave 8 - 5 = 3. The
    // list is capped at the same limit, so the subtraction below cannot go under zero.
    if (state.showMerchPromoOnLoad) poppingUp = offers.size();
  }
  // The app does not promote itself: the entry's id for the current platform is compared with the
  // app's own.
  const auto ofAnotherApp = [&consts](const app::PromoRecord& promo) {
    return (consts.isApple() ? promo.ios : promo.android) != consts.getGameId();
  };
  const Json& listed = member(config, "promos");
  for (const app::PromoRecord& promo : readPromotions(listed, kMostOffers - poppingUp, ofAnotherApp))
    offers.push_back({promo, true});
  // Must follow both lists, as an id not yet among the offers would be forgotten.
  keepOnly(offers, merchBefore, merch.is_array(), listed.is_array(), state);
  return offers;
}

}  // namespace velmora::services
