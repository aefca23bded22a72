#include "shell/meta_data.h"

#include "base/json.h"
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

bool updateMetaData(app::Core& core, const Json& meta) {
  const bool merged = rules::mergeRulesData(core.consts.rules, meta);
  const int clientMinBuild = asInt(member(meta, "clientMinBuild")).value_or(core.consts.rules.clientMinBuild);
  if (clientMinBuild > app::Consts::buildNum) promptForUpdate(core);
  return merged;
}

}  // namespace velmora::shell
