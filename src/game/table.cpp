/*
 * Builds the table's parts in the order the class declares them, since later ones are made from
 * earlier ones: the display takes the match's rules, and the seats take display, match and routes.
 */
#include "game/table.h"

#include <memory>
#include <optional>

#include "app/core.h"
#include "base/json.h"
#include "game/panels/price_list.h"
#include "platform/display/bitmaps.h"

namespace velmora::game {
namespace {

const Json& routePoints(app::Core& core) {
  // A reference to the slot in the core's state, so that the file is read once for all tables.
  std::shared_ptr<const Json>& paths = core.state.paths;
  if (!paths)
    paths = std::make_shared<const Json>(loadFile("paths", core.consts.resources / theme::objectsDir));
  return *paths;
}

const Tally& waterOf(app::Core& core) {
  std::shared_ptr<const Tally>& water = core.state.water;
  if (!water) {
    const std::optional<platform::Bitmap> board =
        platform::loadBitmap(core.consts.resources / theme::bgDir / "gameBG.png");
    // A board image that does not load leaves an empty tally, which is kept too and not tried
    // again.
    water = std::make_shared<const Tally>(board ? SeaRoutes::waterOf(*board) : Tally());
  }
  return *water;
}

}  // namespace

Table::Table(app::Core& core, platform::Scene& scene, gs::VarkonGSClient& client)
    : match(core.consts.rules, core.character.getCurrGameParams()),
      display(core, scene, match.rules),
      routes(routePoints(core), match.rules.locations, waterOf(core)),
      hud(display, [this] { showTradeTable(display); }),
      seats(display, match, routes),
      log(display, core.consts, client, seats),
      help(display),
      moves(match, client, core.random.fork()),
      queue(core.loop) {}

}  // namespace velmora::game
