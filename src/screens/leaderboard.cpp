/*
 * Fetches a list of players on request and shows it in a table under a fixed header row. A press
 * on the button moves query_ from None to ClearingRows while the old rows slide out, then to Sent
 * until the answer arrives, and back to None. Choosing a sort order only stores it for the next
 * request. Both the delayed step and the answer are guarded by awaited_, so stopWaiting can cancel
 * at either stage.
 */
#include "screens/leaderboard.h"

#include <array>
#include <utility>

#include "base/json.h"
#include "base/text.h"
#include "platform/native/activity_indicator.h"
#include "services/parse_integ.h"
#include "ui/button.h"
#include "ui/data_table.h"
#include "ui/label.h"
#include "ui/segments.h"
#include "ui/sheet.h"

namespace velmora::screens {
namespace {

// Indexed by the segment's number less one, so the order must match that of the "sortByLabels"
// texts.
constexpr std::array kSortOrders{"-xp", "-rank", "-play", "-win"};
constexpr int kMostPlayers = 25;
constexpr Rect kTable{0, 0, 672, 460};
constexpr std::size_t kHeaderRows = 1;

ui::RowLayout rowLayout(double fontSize) {
  return {.columns = ui::columnsFrom(24, {{180, ui::Align::Left}, {120}, {120}, {120}, {120}}),
          .fontSize = fontSize};
}

// Yields five cells in the order of the headings, whatever the answer lacks: a missing name
// becomes empty and a missing number 0.
std::vector<std::string> cellsOf(const Json& player) {
  const auto count = [&](const char* key) { return asInt64(member(player, key)).value_or(0); };
  return {asString(member(player, "username")).value_or(""), GroupDigits(count("xp")),
          std::to_string(count("rank")), std::to_string(count("play")), std::to_string(count("win"))};
}

}  // namespace

Leaderboard::Leaderboard(const ui::Kit& kit, services::ParseInteg& database, const ui::Group& view)
    : kit_(kit), database_(database), order_(kSortOrders.front()) {
  addSortRow(view);
  addTable(view);
}

void Leaderboard::stopWaiting() {
  awaited_.reset();
  // The indicator is switched on only in sendQuery, so it is switched off only from Sent. Setting
  // None at the same time makes a second call harmless, such as the one from the destructor, and
  // lets go() start again.
  if (std::exchange(query_, Query::None) == Query::Sent) platform::setActivityIndicator(kit_.stage, false);
}

void Leaderboard::addSortRow(const ui::Group& view) {
  constexpr double kRowY = -52;
  constexpr double kSegmentsLeft = 184;
  constexpr double kGap = 16;
  const ui::Group row = view.group().setY(kRowY);
  ui::newLabel(kit_, row, kit_.i10l.text("sortBy"),
               {.size = theme::messageTitleFontSize - 4,
                .width = kSegmentsLeft - kGap,
                .align = ui::Align::Right,
                .font = theme::headerFontName})
      .setX(kSegmentsLeft - kGap);
  // Segments count from 1: the second one picks index 1, "-rank".
  const auto choose = [this](int segment) { order_ = kSortOrders.at(segment - 1); };
  const auto segments = ui::createSegmentControl(row, choose, kit_.i10l.list("sortByLabels"), 1, 100);
  segments.named("sortByLabels").at(kSegmentsLeft, -segments.height() / 2);
  const ui::Button button = ui::newRoundImageButton(
      kit_, row, "go", [this] { go(); }, 0.6);
  button.setX(kTable.right() - button.width() / 2);
}

void Leaderboard::addTable(const ui::Group& view) {
  ui::newSheet(kit_, view, kTable);
  trophy_ = kit_.assets.NewImage(view, "leaderboards", 1, 2).setAlpha(0.25).at(kTable.centre());
  table_ = platform::TableView::create(view, {.area = kTable});
  std::vector<std::string> headings;
  for (const char* key : {"name", "xp", "position", "play", "win"}) headings.push_back(kit_.i10l.text(key));
  ui::RowLayout header = rowLayout(theme::messageTitleFontSize - 8);
  ui::addHeaderRow(kit_, table_, header, headings);
  // Taken after addHeaderRow, which may change the columns, so that the data rows line up with the
  // headings.
  columns_ = header.columns;
}

void Leaderboard::go() {
  constexpr Millis kSlideTime = 100ms;
  // Presses are ignored until the request under way is over; otherwise two answers could both add
  // their rows.
  if (query_ != Query::None) return;
  query_ = Query::ClearingRows;
  table_.deleteRowsFrom(kHeaderRows, kSlideTime);
  // Waits as long as the rows take to slide out, so the answer cannot add new ones among those
  // still leaving.
  table_.after(kSlideTime, awaited_.guard([this] { sendQuery(); }));
}

void Leaderboard::sendQuery() {
  query_ = Query::Sent;
  platform::setActivityIndicator(kit_.stage, true);
  database_.userQuery(kMostPlayers, order_, "username,xp,rank,play,win",
                      awaited_.guard([this](const Json& answer) {
                        // Ends the waiting before the rows are added, whether or not the answer
                        // holds any results.
                        stopWaiting();
                        showPlayers(member(answer, "results"));
                      }));
}

void Leaderboard::showPlayers(const Json& players) {
  // Anything but an array counts as no players, which brings the trophy back in the empty table.
  // Of 30 players only the first 25 are shown.
  const std::size_t count = players.is_array() ? std::min<std::size_t>(players.size(), kMostPlayers) : 0;
  const ui::RowLayout layout{.columns = columns_, .fontSize = theme::messageTextFontSize};
  for (std::size_t i = 0; i < count; ++i)
    ui::addDataRow(kit_, table_, layout, cellsOf(players[i])).named("player");
  trophy_.setVisible(count == 0);
}

}  // namespace velmora::screens
