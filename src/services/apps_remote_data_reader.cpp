/*
 * Loads a JSON configuration, applies it to the state and works through the offers that come out
 * of it. A promotion already on the disk can go straight to its popup; for the others the picture
 * is downloaded first. `onDone` waits for the configuration but not for those pictures.
 */
#include "services/apps_remote_data_reader.h"

#include "base/json.h"
#include "services/pictures.h"
#include "services/promo/picture_popup.h"
#include "services/remote_config.h"
#include "services/requests.h"
#include "ui/button.h"
#include "ui/layout.h"

namespace velmora::services {
namespace {

constexpr int kHttpOk = 200;
/// The menu's buttons wait for the configuration.
constexpr Millis kConfigTimeout = 3s;
// 256 shifted by 10 bits is 262,144 bytes, or 256 KiB.
constexpr std::size_t kLargestConfig = std::size_t{256} << 10U;
constexpr Millis kPictureTimeout = 30s;

}  // namespace

AppsRemoteDataReader::AppsRemoteDataReader(app::Core& core, platform::Http& http, Analytics& analytics)
    : core_(core), analytics_(analytics), calls_(http), timers_(core.loop) {}

void AppsRemoteDataReader::Load(Callback onDone) {
  const std::string folder = core_.consts.remoteDataPath();
  // Here `onDone` runs before `Load` returns, so the caller must be ready for it by then.
  if (folder.empty()) return onDone();

  auto onReply = [this, onDone = std::move(onDone)](const platform::HttpResponse& reply) {
    // A body that is no JSON object, or a status other than 200, leaves the state as it was;
    // `onDone` still runs.
    if (const auto config = parseJsonObject(reply.body); config && reply.status == kHttpOk) {
      for (const Offer& each : applyRemoteConfig(*config, core_.state, core_.consts))
        offer(each.promo, each.show);
    }
    onDone();
  };
  calls_.send({.url = below(folder, app::Consts::remoteDataFileName),
               .timeout = kConfigTimeout,
               .maxReplyBytes = kLargestConfig},
              std::move(onReply));
}

void AppsRemoteDataReader::offer(const app::PromoRecord& promo, bool show) {
  if (!isKnown(promo)) {
    // The capture copies the record, because the reference need not outlast this call.
    timers_.after(1ms, [this, promo, show] { download(promo, show); });
  } else if (show) {
    showPopup(promo);
  }
}

bool AppsRemoteDataReader::isKnown(const app::PromoRecord& promo) const {
  // Both are needed: a recorded promotion whose picture has gone from the disk is downloaded
  // again.
  return core_.state.promos.contains(promo.id) && isFile(core_.consts.documents / promo.im);
}

void AppsRemoteDataReader::download(const app::PromoRecord& promo, bool show) {
  auto onReply = [this, promo, show](const platform::HttpResponse& reply) {
    // The picture is saved before the record is made, so a failed download adds no record and a
    // later `Load` can try again.
    if (reply.status != kHttpOk || !savePicture(core_.consts.documents / promo.im, reply.body)) return;
    core_.state.promos[promo.id] = promo;
    // Asked on arrival, because the state may have changed during the download: of two pictures on
    // their way, the first popup sets `promoShownToUser` and the second one stays closed.
    if (show && isPromotionDue()) showPopup(promo);
  };
  calls_.send({.url = below(core_.consts.remoteBasePath, promo.im), .timeout = kPictureTimeout},
              std::move(onReply));
}

bool AppsRemoteDataReader::isPromotionDue() const {
  return !core_.state.promoShownToUser && core_.user.isPlayMultipleOf(core_.consts.showPromoAfterPlayNum);
}

void AppsRemoteDataReader::showPopup(const app::PromoRecord& promo) {
  constexpr double kButtonBelowCentre = 200;
  constexpr double kCloseScale = 0.5;
  core_.state.promoShownToUser = true;
  core_.state.promoShown.insert(promo.id);

  // The popup belongs to the stage and may outlast this object, so both handlers are tied to its
  // lifetime.
  const auto accept = lifetime_.guard([this, promo] {
    analytics_.logEvent(Events::promoAccept, {{"id", promo.id}});
    core_.links.openStorePage(promo);
  });
  const auto decline = lifetime_.guard([this] { analytics_.logEvent(Events::promoDecline); });

  const PicturePopup popup(core_.stage, {.picture = core_.consts.documents / promo.im,
                                         .share = 0.8,
                                         .belowCentre = 20,
                                         .shade = theme::ColorBlackDim});
  popup.named("promotion");
  ui::newLargeButton(core_, popup, "promoGo", popup.closeThen(accept),
                     {.timer = !core_.state.openPromoWithoutTimer})
      .at(ui::kCentre + Point{0, kButtonBelowCentre});
  popup.putInCorner(ui::newImageButton(core_, popup, "erase", popup.closeThen(decline), kCloseScale));
}

}  // namespace velmora::services
