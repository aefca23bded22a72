/// Fetches the remote configuration, applies it, and offers the promotions that it lists.
#pragma once

#include "app/core.h"
#include "platform/net/http.h"
#include "services/analytics.h"

namespace velmora::services {

class AppsRemoteDataReader {
 public:
  AppsRemoteDataReader(app::Core& core, platform::Http& http, Analytics& analytics);

  /// Calls `onDone` once, within three seconds whatever the host does, and at once when there is no
  /// host. Pictures go on downloading afterwards.
  void Load(Callback onDone);

 private:
  void offer(const app::PromoRecord& promo, bool show);
  bool isKnown(const app::PromoRecord& promo) const;
  void download(const app::PromoRecord& promo, bool show);
  bool isPromotionDue() const;
  void showPopup(const app::PromoRecord& promo);

  app::Core& core_;
  Analytics& analytics_;
  platform::HttpCalls calls_;
  Timers timers_;
  Lifetime lifetime_;
};

}  // namespace velmora::services
