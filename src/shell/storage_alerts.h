/// Tells the player when what they have played for could not be kept on the disk, or read back from it.
#pragma once

#include "app/core.h"

namespace velmora::shell {

class StorageAlerts {
 public:
  /// From now on, a failed save is told once, until a save succeeds again, and is tried again every
  /// `kRetryPeriod` while it is owed. So is a save that waits for a file that could not be read, without a
  /// word: that was told at the start.
  explicit StorageAlerts(app::Core& core);

  static constexpr Millis kRetryPeriod = 30s;

  /// After the load: saved data that could not be read, or was damaged and where it was set aside. The
  /// account file of the user database on the device is looked at here too, before a request would set a
  /// damaged one aside unseen.
  void tellOfDamage() const;

 private:
  void tellUnsaved(const std::error_code& reason);
  void keepTrying();
  void retry();
  /// The paths go below the text, set apart as what a program reads.
  void tell(const std::string& title, const std::string& text, const std::string& paths) const;

  app::Core& core_;
  Subscription saveFailed_;
  Subscription saveHeldBack_;
  Timer retry_;
};

}  // namespace velmora::shell
