/// The online services of one app. Each works, or keeps quiet, without an address in the settings.
#pragma once

#include "app/core.h"
#include "services/analytics.h"
#include "services/apps_remote_data_reader.h"
#include "services/falquin.h"
#include "services/parse_integ.h"
#include "services/social_handler.h"

namespace velmora::services {

/// All that it is handed must outlive it.
struct Services {
  Services(app::Core& core, platform::Http& http, platform::Launcher& launcher, ParseInteg& userDatabase);

  /// Runs the loop for a moment, so that the last events and records can leave before the process ends.
  void finishSending(EventLoop& loop) const;

  ParseInteg& parseInteg;
  Analytics analytics;
  AppsRemoteDataReader appsRemoteDataReader;
  SocialHandler socialHandler;
  Falquin falquin;
};

}  // namespace velmora::services
