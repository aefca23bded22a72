#include "shell/meta_data.h"

#include <filesystem>
#include <string>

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

Json savedTable(const app::Core& core) {
  return loadFile(gs::savedGameMetaFileName, core.consts.documents);
}

}  // namespace

bool updateMetaData(app::Core& core, const Json& meta) {
  const bool merged = rules::mergeRulesData(core.consts.rules, meta);
  const int clientMinBuild = asInt(member(meta, "clientMinBuild")).value_or(core.consts.rules.clientMinBuild);
  if (clientMinBuild > app::Consts::buildNum) promptForUpdate(core);
  return merged;
}

void takeSavedMetaData(app::Core& core) {
  if (updateMetaData(core, savedTable(core))) return;
  std::error_code ignored;
  std::filesystem::remove(core.consts.documents / (std::string(gs::savedGameMetaFileName) + ".json"),
                          ignored);
}

void forgetPushedMetaData(app::Core& core) {
  core.consts.rules = rules::consts_nevix();
  rules::mergeRulesData(core.consts.rules, savedTable(core));
}

}  // namespace velmora::shell
