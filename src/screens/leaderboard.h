/// The best players of the user database, by a statistic of the player's choice.
#pragma once

#include "base/json_fwd.h"
#include "base/lifetime.h"
#include "platform/controls/table_view.h"
#include "ui/data_table.h"
#include "ui/kit.h"

namespace velmora::services {
class ParseInteg;
}

namespace velmora::screens {

/// It asks nobody until its "go" button is pressed.
class Leaderboard {
 public:
  /// The table's top left corner is the group's origin, and the sort control stands above it.
  Leaderboard(const ui::Kit& kit, services::ParseInteg& database, const ui::Group& view);
  Leaderboard(const Leaderboard&) = delete;
  Leaderboard& operator=(const Leaderboard&) = delete;
  ~Leaderboard() { stopWaiting(); }

  /// Takes the activity indicator down. An answer that is still under way is dropped.
  void stopWaiting();

 private:
  enum class Query { None, ClearingRows, Sent };

  void addSortRow(const ui::Group& view);
  void addTable(const ui::Group& view);
  void go();
  void sendQuery();
  void showPlayers(const Json& players);

  ui::Kit kit_;
  services::ParseInteg& database_;
  platform::TableView table_;
  /// As the headers left them.
  std::vector<ui::Column> columns_;
  ui::Image trophy_;
  const char* order_;
  Query query_ = Query::None;
  Lifetime awaited_;
};

}  // namespace velmora::screens
