/// The ways out of the app: store pages, the rating page and the support mail.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/store_ref.h"
#include "base/event_loop.h"
#include "platform/system/launcher.h"

namespace velmora::app {

struct AppState;
struct Consts;
class DBManager;
class I10l;

class Links {
 public:
  using MailEntries = std::vector<std::pair<std::string, std::string>>;

  Links(EventLoop& loop, platform::Launcher& launcher, const Consts& consts, AppState& state,
        const I10l& i10l, const DBManager& db);

  /// The app's page in this build's store; empty when the settings name no host for that store.
  std::string getStoreURL(const StoreRef& app) const;
  /// This app's own page, as shared in posts.
  std::string FBGameURL() const;

  /// Opens the address once the touch that asked for it has ended.
  void open(std::string url);
  /// Opens it as an outside action, which ends by itself when the player turns out not to leave the app.
  void visit(std::string url);
  void openStorePage(const StoreRef& app) { open(getStoreURL(app)); }
  void openOwnStorePage();
  /// Also records that the player agreed to rate this build.
  void openRateUsURL();
  void openMail(const MailEntries& extraEntries = {});

 private:
  bool launch(const std::string& url);
  StoreRef ownStoreRef() const;
  std::string storePage(const StoreRef& app, const char* campaign) const;
  std::string getAppStoreURL(const std::string& number, const char* campaign) const;
  std::string getAndroidURL(const std::string& package) const;
  std::string getAmazonURL(const std::string& package) const;
  std::string mailBody(const MailEntries& extraEntries) const;
  std::vector<platform::MailAttachment> debugAttachments() const;

  platform::Launcher& launcher_;
  const Consts& consts_;
  AppState& state_;
  const I10l& i10l_;
  const DBManager& db_;
  Timers timers_;
};

}  // namespace velmora::app
