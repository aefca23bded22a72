/// Gives the game-server client what it needs to know of the player and the app.
#pragma once

#include "app/core.h"
#include "gs/client_owner.h"

namespace velmora::shell {

class GameClientOwner final : public gs::ClientOwner {
 public:
  explicit GameClientOwner(app::Core& core) : core_(core) {}

  std::optional<std::string> handle() const override;
  gs::PlayerRecord playerData() const override;
  gs::ConnectionSettings connectionSettings() const override;
  gs::MetaDataVerdict updateMetaData(const Json& table) override;
  void forgetHostsMetaData() override;
  bool askForUpdateIfTooOld() override;
  void showAlert(std::string_view titleKey, std::string_view textKey, std::string_view buttonKey) override;

 private:
  app::Core& core_;
};

}  // namespace velmora::shell
