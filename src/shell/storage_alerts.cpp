#include "shell/storage_alerts.h"

#include <cerrno>
#include <chrono>

#include "services/userdb/stand_in.h"
#include "ui/message_box.h"

namespace velmora::shell {
namespace {

constexpr double kAlertWidth = 720;

std::string unsavedText(const app::I10l& i10l, const std::error_code& reason, const std::string& folder) {
  const std::error_code overQuota(EDQUOT, std::generic_category());
  const auto seconds = std::to_string(StorageAlerts::kRetryPeriod / 1s);
  if (reason == std::errc::no_space_on_device || reason == overQuota)
    return i10l.text("progressNotSavedDiskFull", folder, seconds);
  if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted ||
      reason == std::errc::read_only_file_system)
    return i10l.text("progressNotSavedNotWritable", folder, seconds);
  return i10l.text("progressNotSavedOther", folder, seconds);
}

}  // namespace

StorageAlerts::StorageAlerts(app::Core& core)
    : core_(core),
      saveFailed_(core.db.saveFailed.on([this](const std::error_code& reason) { tellUnsaved(reason); })),
      saveHeldBack_(core.db.saveHeldBack.on([this] { keepTrying(); })) {}

void StorageAlerts::tellOfDamage() const {
  const app::DBManager& db = core_.db;
  if (db.unreadable()) {
    tell(core_.i10l.text("savedDataUnreadableTitle"),
         core_.i10l.text("savedDataUnreadableText", db.file().string()));
  }
  std::string copies;
  for (const auto& copy : {db.damagedCopy(), services::setAsideDamagedAccounts(core_.consts.documents)}) {
    if (copy) copies.append(copies.empty() ? "" : "\n").append(copy->string());
  }
  if (!copies.empty())
    tell(core_.i10l.text("savedDataDamagedTitle"), core_.i10l.text("savedDataDamagedText", copies));
}

void StorageAlerts::tellUnsaved(const std::error_code& reason) {
  tell(core_.i10l.text("progressNotSavedTitle"),
       unsavedText(core_.i10l, reason, core_.consts.documents.string()));
  keepTrying();
}

void StorageAlerts::keepTrying() {
  if (core_.db.owesASave() && !retry_.active()) retry_ = core_.loop.every(kRetryPeriod, [this] { retry(); });
}

void StorageAlerts::retry() {
  if (core_.db.owesASave()) core_.db.saveGame();
  if (!core_.db.owesASave()) retry_.cancel();
}

void StorageAlerts::tell(const std::string& title, const std::string& text) const {
  ui::messageBox(core_, {.title = title, .text = text, .width = kAlertWidth});
}

}  // namespace velmora::shell
