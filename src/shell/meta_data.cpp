#include "shell/meta_data.h"

#include <optional>

#include "base/files.h"
#include "base/json.h"
#include "gs/varkon_gs_manager.h"
#include "rules/codec/rules_data_json.h"
#include "ui/message_box.h"

namespace velmora::shell {
namespace {

void promptForUpdate(app::Core& core) {
  constexpr const char* kName = "updateRequired";
  if (core.stage.dialogLayer().find(kName)) return;
  ui::messageBox(core, {.title = core.i10l.text("updateRequiredTitle"),
                        .text = core.i10l.text("updateRequiredText"),
                        .width = 480,
                        .onok = [&core] { core.links.openOwnStorePage(); }})
      .named(kName);
}

/// The update prompt tells of a newer build; this, of a host whose rules data no build of this one's can
/// play. OK leaves the screen that was waiting for the host.
void tellOfUnplayableTable(app::Core& core) {
  constexpr const char* kName = "tableRefused";
  if (core.stage.dialogLayer().find(kName)) return;
  ui::messageBox(core, {.title = core.i10l.text("tableRefusedTitle"),
                        .text = core.i10l.text("tableRefusedText"),
                        .width = 480,
                        .onok = [&core] { core.navigator.gotoMainScreen(); }})
      .named(kName);
}

bool asksForNewerBuild(const Json& meta) {
  const Json& clientMinBuild = member(meta, "clientMinBuild");
  return clientMinBuild.is_number() && clientMinBuild.get<double>() > app::Consts::buildNum;
}

/// The table that the remote server pushed last, judged by the build's own rules data alone, so that nothing
/// a host pushed for its games can condemn it. One that this build cannot use is removed.
std::optional<Json> usableSavedTable(const app::Core& core) {
  Json saved = loadFile(gs::savedGameMetaFileName, core.consts.documents);
  rules::RulesData judged = rules::consts_nevix();
  if (rules::mergeRulesData(judged, saved)) return saved;
  removeSavedFile(gs::savedGameMetaFileName, core.consts.documents);
  return std::nullopt;
}

}  // namespace

gs::MetaDataVerdict updateMetaData(app::Core& core, const Json& meta) {
  if (!rules::mergeRulesData(core.consts.rules, meta)) {
    if (asksForNewerBuild(meta)) {
      promptForUpdate(core);
      return gs::MetaDataVerdict::RefusedForNewerBuild;
    }
    tellOfUnplayableTable(core);
    return gs::MetaDataVerdict::Refused;
  }
  return askForUpdateIfTooOld(core) ? gs::MetaDataVerdict::NeedsNewerBuild : gs::MetaDataVerdict::Merged;
}

bool askForUpdateIfTooOld(app::Core& core) {
  if (core.consts.rules.clientMinBuild <= app::Consts::buildNum) return false;
  promptForUpdate(core);
  return true;
}

void takeSavedMetaData(app::Core& core, bool hostsMetaDataHeld) {
  const auto saved = usableSavedTable(core);
  if (saved && !hostsMetaDataHeld) updateMetaData(core, *saved);
}

void forgetHostsMetaData(app::Core& core) {
  core.consts.rules = rules::consts_nevix();
  // A saved table that asks for a newer build told the player so when it came, and at each refresh.
  if (const auto saved = usableSavedTable(core)) rules::mergeRulesData(core.consts.rules, *saved);
}

}  // namespace velmora::shell
