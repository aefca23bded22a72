#include "shell/meta_data.h"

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

}  // namespace

gs::MetaDataVerdict updateMetaData(app::Core& core, const Json& meta) {
  if (!rules::mergeRulesData(core.consts.rules, meta)) return gs::MetaDataVerdict::Refused;
  if (core.consts.rules.clientMinBuild <= app::Consts::buildNum) return gs::MetaDataVerdict::Merged;
  promptForUpdate(core);
  return gs::MetaDataVerdict::NeedsNewerBuild;
}

void takeSavedMetaData(app::Core& core) {
  const Json saved = loadFile(gs::savedGameMetaFileName, core.consts.documents);
  rules::RulesData judged = rules::consts_nevix();
  if (rules::mergeRulesData(judged, saved)) {
    updateMetaData(core, saved);
  } else {
    removeSavedFile(gs::savedGameMetaFileName, core.consts.documents);
  }
}

void forgetHostsMetaData(app::Core& core) {
  core.consts.rules = rules::consts_nevix();
  takeSavedMetaData(core);
}

}  // namespace velmora::shell
