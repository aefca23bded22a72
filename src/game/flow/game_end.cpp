#include "game/flow/game_end.h"

#include <algorithm>

#include "app/core.h"
#include "game/panels/results_panel.h"
#include "services/services.h"
#include "ui/notices.h"

namespace velmora::game {
namespace {

constexpr Millis kResultsDelay = 100ms;

}  // namespace

void GameEnd::play(const rules::GameDone& message) {
  const std::vector<rules::RankingEntry>& ranking = message.list;
  table_.match.gameEnded = true;
  table_.queue.stop();
  table_.log.line(MsgType::USER_MSG, "onGameDone");
  if (!ranking.empty()) {
    table_.log.line(MsgType::USER_MSG, "winnerAnnounce", table_.display.cityName(ranking.front().locIndex));
  }
  table_.seats.cityCards.hideFirstPlayerToken();
  recordResult(ranking);
  // The result is kept now, while the player is there to hear that it could not be.
  core_.db.saveGame();
  const bool captured = core_.stage.saveJpeg(table_.display.scene.view,
                                             core_.consts.documents / app::Consts::gameEndCaptureName);
  // Without this game's picture a share goes without one, rather than with the last game's.
  picture_ = captured ? app::Consts::gameEndCaptureName : "";
  resultsDelay_ = core_.loop.after(kResultsDelay, [this, ranking] { showResults(ranking); });
}

void GameEnd::recordResult(const std::vector<rules::RankingEntry>& ranking) const {
  // Without a seat, or without any ranking, the game still counts as finished, at position 0 and score 0.
  const auto own = std::ranges::find_if(
      ranking, [this](const rules::RankingEntry& entry) { return table_.match.isOwn(entry.locIndex); });
  if (own == ranking.end()) {
    core_.character.UpdateGameResults(0, 0);
  } else {
    core_.character.UpdateGameResults(static_cast<int>(own - ranking.begin()) + 1, own->vp);
  }
  if (table_.match.isCreator()) services_.parseInteg.finishGame(ranking);
}

void GameEnd::showResults(const std::vector<rules::RankingEntry>& ranking) const {
  const int position = core_.character.GetGamePosition();
  if (position == 0) return showResultsPanel(table_.display, ranking, {}, {});

  const std::string story = core_.i10l.text("shareStoryText", core_.i10l.item("positionExt", position),
                                            core_.character.GetGameScore(), ranking.size());
  // The story stands where a failure notice would, so it is told only of a post that did not fail.
  const auto tell = [this, story](services::Posting posting, const char* titleKey) {
    if (posting == services::Posting::Failed) return;
    ui::notify(core_,
               {.title = core_.i10l.text(titleKey), .text = story, .place = ui::NoticePlace::AboveCentre});
  };
  const auto onFacebook = [this, story, tell] {
    tell(services_.socialHandler.fbPostHandler(core_.i10l.text("inviteTitle"), story, picture_),
         "inviteTitle");
  };
  const auto onTwitter = [this, story, tell] {
    tell(services_.socialHandler.twitterPostHandler(story, picture_), "twitter");
  };
  showResultsPanel(table_.display, ranking, table_.match.curPlayerLocIndex,
                   Sharing{story, onFacebook, onTwitter});
}

}  // namespace velmora::game
