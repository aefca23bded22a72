#include "shell/meta_data.h"

#include <optional>
#include <string>
#include <utility>

#include "base/files.h"
#include "base/json.h"
#include "gs/varkon_gs_manager.h"
#include "rules/codec/rules_data_json.h"
#include "ui/message_box.h"

namespace velmora::shell {
namespace {

/// A box named `name`, with the texts `name`Title and `name`Text, unless one is up already.
void tellOnce(app::Core& core, const std::string& name, Callback onok) {
  if (core.stage.dialogLayer().find(name)) return;
  ui::messageBox(core, {.title = core.i10l.text(name + "Title"),
                        .text = core.i10l.text(name + "Text"),
                        .width = 480,
                        .onok = std::move(onok)})
      .named(name);
}

void promptForUpdate(app::Core& core) {
  tellOnce(core, "updateRequired", [&core] { core.links.openOwnStorePage(); });
}

/// The update prompt tells of a newer build; this, of a host whose rules data no build of this one's can
/// play. OK leaves the screen that was waiting for the host.
void tellOfUnplayableTable(app::Core& core) {
  tellOnce(core, "tableRefused", [&core] { core.navigator.gotoMainScreen(); });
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
