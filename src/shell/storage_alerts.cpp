/*
 * Tells the player about saves that failed and saved data that was damaged, and keeps trying while
 * a save is owed. Both database signals lead to `keepTrying`, but only a failed save opens a box
 * first. The timer it starts calls `retry`, which saves and stops the timer once nothing is owed.
 * The damage alerts stand apart: they read what loading left behind, so they must follow the load.
 */
#include "shell/storage_alerts.h"

#include <cctype>
#include <cerrno>
#include <chrono>

#include "services/userdb/stand_in.h"
#include "ui/message_box.h"

namespace velmora::shell {
namespace {

constexpr double kAlertWidth = 720;

/// Each of these texts ends in the path, on a line of its own, which the box sets apart in the plain face.
std::string withoutPath(const app::I10l& i10l, std::string_view key, const std::string& seconds = "") {
  // The path is passed as empty, which leaves white space at the end for the loop to trim. The
  // cast matters there: std::isspace is undefined for a negative char, and bytes of accented
  // letters can be negative.
  std::string text = i10l.text(key, "", seconds);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) text.pop_back();
  return text;
}

std::string unsavedText(const app::I10l& i10l, const std::error_code& reason) {
  // std::errc has no name for a used-up disk quota, so the code is built from EDQUOT. The player
  // gets the same text as for a full disk.
  const std::error_code overQuota(EDQUOT, std::generic_category());
  // Dividing one duration by another gives a bare count: 30s / 1s is 30.
  const auto seconds = std::to_string(StorageAlerts::kRetryPeriod / 1s);
  if (reason == std::errc::no_space_on_device || reason == overQuota)
    return withoutPath(i10l, "progressNotSavedDiskFull", seconds);
  if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted ||
      reason == std::errc::read_only_file_system)
    return withoutPath(i10l, "progressNotSavedNotWritable", seconds);
  return withoutPath(i10l, "progressNotSavedOther", seconds);
}

}  // namespace

StorageAlerts::StorageAlerts(app::Core& core)
    : core_(core),
      saveFailed_(core.db.saveFailed.on([this](const std::error_code& reason) { tellUnsaved(reason); })),
      saveHeldBack_(core.db.saveHeldBack.on([this] { keepTrying(); })) {}

void StorageAlerts::tellOfDamage() const {
  const app::DBManager& db = core_.db;
  if (db.unreadable()) {
    tell(core_.i10l.text("savedDataUnreadableTitle"), withoutPath(core_.i10l, "savedDataUnreadableText"),
         db.file().string());
  }
  std::string copies;
  // The second call does more than look: it moves a damaged account file aside. Both copies share
  // one box, a path to a line, and the line break is added only before a second path.
  for (const auto& copy : {db.damagedCopy(), services::setAsideDamagedAccounts(core_.consts.documents)}) {
    if (copy) copies.append(copies.empty() ? "" : "\n").append(copy->string());
  }
  if (!copies.empty())
    tell(core_.i10l.text("savedDataDamagedTitle"), withoutPath(core_.i10l, "savedDataDamagedText"), copies);
}

void StorageAlerts::tellUnsaved(const std::error_code& reason) {
  tell(core_.i10l.text("progressNotSavedTitle"), unsavedText(core_.i10l, reason),
       core_.consts.documents.string());
  keepTrying();
}

void StorageAlerts::keepTrying() {
  // A running timer is left alone, so that further failures do not put off the next try: after
  // failures at 0 and 20 seconds, it still comes at 30.
  if (core_.db.owesASave() && !retry_.active()) retry_ = core_.loop.every(kRetryPeriod, [this] { retry(); });
}

void StorageAlerts::retry() {
  if (core_.db.owesASave()) core_.db.saveGame();
  // Asked afresh, because the save just above may have settled it. If another save did so between
  // two ticks, the timer stops here without saving.
  if (!core_.db.owesASave()) retry_.cancel();
}

void StorageAlerts::tell(const std::string& title, const std::string& text, const std::string& paths) const {
  ui::messageBox(core_, {.title = title, .text = text, .machineText = paths, .width = kAlertWidth});
}

}  // namespace velmora::shell
