/// The social network: its log-in and its share dialog, both in the system browser.
#pragma once

#include <functional>
#include <string>

#include "app/settings.h"
#include "services/social/browser_visit.h"

namespace velmora::services {

struct LinkPost {
  std::string link;
  std::string picture;
  std::string name;
  std::string caption;
  std::string description;
};

/// A dialog that the network did not confirm counts as cancelled.
enum class Outcome { Done, Cancelled, Failed };

/// A callback never runs when the player leaves the page without answering.
class PellixFacebook {
 public:
  PellixFacebook(EventLoop& loop, platform::Launcher& launcher, const app::Settings& settings)
      : settings_(settings), visit_(loop, launcher) {}

  bool isAvailable() const;
  bool isLoggedIn() const { return loggedIn_; }
  bool canLogIn() const { return !loginFailed_; }
  void forgetFailure() { loginFailed_ = false; }

  /// `asked` is false when the page could not be opened.
  void login(const std::function<void(bool asked)>& onDone);
  void makePost(const LinkPost& post, const std::function<void(Outcome)>& onDone);

 private:
  const app::Settings& settings_;
  BrowserVisit visit_;
  bool loggedIn_ = false;
  bool loginFailed_ = false;
};

}  // namespace velmora::services
