#include "game/table.h"

#include "app/core.h"
#include "game/panels/price_list.h"

namespace velmora::game {

Table::Table(app::Core& core, platform::Scene& scene, gs::VarkonGSClient& client)
    : match(core.consts.rules, core.character.getCurrGameParams()),
      display(core, scene, match.rules),
      hud(display, [this] { showTradeTable(display); }),
      seats(display, match),
      log(display, core.consts, client, seats.cityCards),
      help(display),
      moves(match, client, core.random.fork()),
      queue(core.loop) {}

}  // namespace velmora::game
