/*
 * Builds one pager page for each entry of core.consts.moreGames, with title, masked picture and
 * description. A tap goes through the pager to openStore, which opens the link, plays a sound and
 * logs the click.
 */
#include "screens/more_games_page.h"

#include "app/scene_names.h"
#include "ui/backgrounds.h"
#include "ui/label.h"
#include "ui/pager.h"

namespace velmora::screens {

using services::Events;

void MoreGamesPage::onCreate(const platform::SceneParams& params) {
  ui::createBG(core, view);
  const ui::Pager pager = ui::newPager(core, view);
  for (const app::OtherApp& game : core.consts.moreGames) {
    const ui::Group page = pager.addPage().named(game.key);
    present(game, page);
    // Captures a copy of the game, as the handler outlives the loop.
    pager.listenForTap(page, [this, game] { openStore(game); });
  }
  pager.showPage(1);

  // Copied from the parameters for use when the button is pressed. Without a scene to return to,
  // the way back leads to the menu.
  const std::string origin = params.fromScene.empty() ? scenes::MenuScreenName : params.fromScene;
  addCornerButton("back", [this, origin] { leaveTo(origin); });
  analytics_.logEvent(Events::moreGamesOpen);
}

void MoreGamesPage::present(const app::OtherApp& game, const ui::Group& page) {
  constexpr double kTitleY = -305;
  // Reaches from -250 to 198, so the description below starts at 206 and its box of 96 ends at
  // 302.
  constexpr Rect kPicture = Rect::centredOn({0, -26}, {448, 448});
  constexpr double kGap = 8;

  ui::newLabel(core, page, core.i10l.field("moreGames", game.key, "title"),
               {.size = theme::headerFontSize, .width = 760, .font = theme::headerFontName})
      .setY(kTitleY);
  const std::string folder = theme::moreGamesDir;
  page.image(platform::Picture(folder + game.key + ".jpg").maskedBy(folder + "mask.png"), kPicture.size())
      .at(kPicture.centre());
  ui::newLabel(core, page, core.i10l.field("moreGames", game.key, "desc"),
               {.size = theme::textFontSize + (core.consts.isIPad() ? 6 : 8),
                .width = 860,
                .wrapHeight = 96,
                .font = theme::headerFontName})
      .setAnchor(0.5, 0)
      .setY(kPicture.bottom() + kGap);
}

void MoreGamesPage::openStore(const app::StoreRef& game) {
  core.links.visit(core.links.getStoreURL(game));
  core.music.playEventSound(app::Sound::buttonSelect);
  // Logs the Android id on each platform, so a game has one id in the statistics.
  analytics_.logEvent(Events::moreGamesClick, {{"id", game.android}});
}

}  // namespace velmora::screens
