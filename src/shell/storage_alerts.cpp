#include "shell/storage_alerts.h"

#include <cerrno>

#include "ui/message_box.h"

namespace velmora::shell {
namespace {

constexpr double kAlertWidth = 720;

std::string unsavedText(const app::I10l& i10l, const std::error_code& reason, const std::string& folder) {
  const std::error_code overQuota(EDQUOT, std::generic_category());
  if (reason == std::errc::no_space_on_device || reason == overQuota)
    return i10l.text("progressNotSavedDiskFull", folder);
  if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted ||
      reason == std::errc::read_only_file_system)
    return i10l.text("progressNotSavedNotWritable", folder);
  return i10l.text("progressNotSavedOther", folder);
}

}  // namespace

StorageAlerts::StorageAlerts(app::Core& core)
    : core_(core),
      saveFailed_(core.db.saveFailed.on([this](const std::error_code& reason) { tellUnsaved(reason); })) {}

void StorageAlerts::tellOfDamage() const {
  const auto& copy = core_.db.damagedCopy();
  if (!copy) return;
  tell(core_.i10l.text("savedDataDamagedTitle"), core_.i10l.text("savedDataDamagedText", copy->string()));
}

void StorageAlerts::tellUnsaved(const std::error_code& reason) const {
  tell(core_.i10l.text("progressNotSavedTitle"),
       unsavedText(core_.i10l, reason, core_.consts.documents.string()));
}

void StorageAlerts::tell(const std::string& title, const std::string& text) const {
  ui::messageBox(core_, {.title = title, .text = text, .width = kAlertWidth});
}

}  // namespace velmora::shell
