/*
 * Keeps a table of open games in step with the lists that the server sends. The timer and the
 * search field share one request, and the answer comes back as an event that is merged into the
 * rows by game id. The stored games and the data rows keep the same order under a header at row 0,
 * so game i is at row i + 1. A resize builds the table anew and feeds the stored games back
 * through the same merge.
 */
#include "lobby/join_list.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "lobby/tag_field.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/notices.h"

namespace velmora::lobby {
namespace {

using gs::msg::GameListEntry;

constexpr Millis kRefreshPeriod = 5s;
constexpr double kSearchMiddle = 62;
constexpr double kTableTop = 124;
constexpr double kSideMargin = 11;
constexpr double kButtonColumn = 160;

ui::RowLayout layoutFor(double width) {
  constexpr double kIndent = 24;
  // The text columns share what the indent and the buttons leave: a width of 784 gives (784 - 24 -
  // 160) / 3 = 200 each, starting at 24, 224 and 424.
  const double third = (width - kIndent - kButtonColumn) / 3;
  return {
      .columns = {{kIndent, third, ui::Align::Left}, {kIndent + third, third}, {kIndent + 2 * third, third}},
      .fontSize = theme::messageTextFontSize + 6};
}

std::vector<std::string> cellsOf(const GameListEntry& game) {
  const auto& players = game.playersInfo;
  // AIs are counted from the first player's entry alone: two players, the first listing three AIs,
  // count as 5.
  const std::size_t numPlayers = players.size() + (players.empty() ? 0 : players.front().AIs.size());
  return {players.empty() ? "" : players.front().handle, game.tag.value_or(""),
          fmt::format("{} / {}", numPlayers, game.players_max)};
}

}  // namespace

JoinList::JoinList(const ui::Kit& kit, gs::VarkonGSClient& client, platform::Scene& scene, double roomBelow,
                   JoinHandler onJoin)
    : kit_(kit), client_(client), scene_(scene), onJoin_(std::move(onJoin)) {
  addSearch();
  const ui::Group slot = scene.view.group();
  ui::onEveryResize(slot, [this, slot, roomBelow](const platform::Metrics& metrics) {
    const Rect& safe = metrics.safe;
    buildTable(slot, {safe.left + kSideMargin, safe.top + kTableTop, safe.width - 2 * kSideMargin,
                      safe.height - kTableTop - roomBelow});
  });
}

void JoinList::startRefreshing() {
  // The listener is in place before the first request goes out, so its answer finds someone
  // listening.
  listening_ = client_.events.GameList.on([this](const gs::msg::GameList& list) { showGames(list.games); });
  refresh_ = kit_.stage.loop().every(kRefreshPeriod, [this] { requestGames(); });
  requestGames();
}

void JoinList::stopRefreshing() {
  listening_.cancel();
  refresh_.cancel();
}

void JoinList::addSearch() {
  constexpr double kGap = 24;
  const double y = kit_.stage.metrics().safe.top + kSearchMiddle;
  const ui::Group row = scene_.view.group().centred().at(ui::kCentre.x, y);
  ui::pin(row, ui::kTop);
  const ui::Text label =
      ui::newLabel(kit_, row, kit_.i10l.text("searchTag"),
                   {.size = theme::messageTitleFontSize - 4, .width = 300, .align = ui::Align::Right});
  const double fieldWidth = label.width() + 120;
  const auto search = [this](const std::string& tag) {
    // An empty field lifts the filter, so the request carries no tag at all.
    searchTag_ = tag.empty() ? std::nullopt : std::optional(tag);
    requestGames();
  };
  newTagField(kit_, row, fieldWidth, search).setX(kGap + fieldWidth / 2);
}

void JoinList::buildTable(const ui::Group& slot, Rect area) {
  slot.clear();
  width_ = area.width;
  layout_ = layoutFor(width_);
  table_ = platform::TableView::create(slot, {.area = area});
  ui::addHeaderRow(kit_, table_, layout_,
                   {kit_.i10l.text("openGameNameLabel"), kit_.i10l.text("openGameTagLabel"),
                    kit_.i10l.text("openGamePlayersLabel")});
  // With games_ emptied, the merge takes each game for a new one and adds its row to the fresh
  // table. Were it still full, rows would be filled that had never been added.
  showGames(std::exchange(games_, {}));
}

void JoinList::requestGames() {
  if (client_.getGames({.game_state = "open", .game_tag = searchTag_})) return;
  ui::notifyNoBG(kit_, kit_.i10l.text("noServerFound"), scene_, 1200ms);
}

void JoinList::showGames(const std::vector<GameListEntry>& games) {
  // Runs from the last to the first, so an erased entry does not shift those still to be visited.
  for (std::size_t i = games_.size(); i-- > 0;) {
    if (std::ranges::find(games, games_[i].id, &GameListEntry::id) != games.end()) continue;
    games_.erase(games_.begin() + static_cast<std::ptrdiff_t>(i));
    table_.deleteRow(i + 1, 100ms);
  }
  for (const GameListEntry& game : games) {
    if (const auto known = std::ranges::find(games_, game.id, &GameListEntry::id); known != games_.end()) {
      *known = game;
    } else {
      games_.push_back(game);
      ui::addDataRow(kit_, table_, layout_, {});
    }
  }
  for (std::size_t i = 0; i < games_.size(); ++i) fillRow(i);
}

void JoinList::fillRow(std::size_t index) {
  const GameListEntry& game = games_[index];
  const ui::Group row = ui::refillDataRow(kit_, table_, index + 1, layout_, cellsOf(game));
  // A refresh must not take the button from under a finger, so it outlasts the cells.
  if (row.find("join")) return;
  // The handler keeps its own copy, since `game` refers into games_, whose elements move as games
  // come and go.
  const auto join = [this, game] { onJoin_(game); };
  ui::newDefaultButton(kit_, row, "join", join, 0.5).at(width_ - kButtonColumn / 2, layout_.height / 2);
}

}  // namespace velmora::lobby
