/// Tells the player when what they have played for could not be kept on the disk.
#pragma once

#include "app/core.h"

namespace velmora::shell {

class StorageAlerts {
 public:
  /// From now on, a failed save is told once, until a save succeeds again.
  explicit StorageAlerts(app::Core& core);

  /// After the load: the saved data was damaged, and where it was set aside.
  void tellOfDamage() const;

 private:
  void tellUnsaved(const std::error_code& reason) const;
  void tell(const std::string& title, const std::string& text) const;

  app::Core& core_;
  Subscription saveFailed_;
};

}  // namespace velmora::shell
