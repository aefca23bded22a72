/// The lobby's list of open games, and the search by tag above it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gs/client/varkon_gs_client.h"
#include "platform/scene/scene.h"
#include "ui/data_table.h"

namespace velmora::lobby {

class JoinList {
 public:
  using JoinHandler = std::function<void(const gs::msg::GameListEntry& game)>;

  /// It fills the screen, of whatever shape, but for `roomBelow`.
  JoinList(const ui::Kit& kit, gs::VarkonGSClient& client, platform::Scene& scene, double roomBelow,
           JoinHandler onJoin);

  /// Asks for the list now, and then every five seconds.
  void startRefreshing();
  void stopRefreshing();

 private:
  void addSearch();
  void buildTable(const ui::Group& slot, Rect area);
  void requestGames();
  void showGames(const std::vector<gs::msg::GameListEntry>& games);
  void fillRow(std::size_t index);

  ui::Kit kit_;
  gs::VarkonGSClient& client_;
  platform::Scene& scene_;
  JoinHandler onJoin_;

  double width_ = 0;
  ui::RowLayout layout_;
  platform::TableView table_;
  /// In the order in which they first appeared, which is that of the rows under the header.
  std::vector<gs::msg::GameListEntry> games_;
  std::optional<std::string> searchTag_;
  Timer refresh_;
  Subscription listening_;
};

}  // namespace velmora::lobby
