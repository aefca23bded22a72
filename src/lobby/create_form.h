/// The lobby's form for a new game. It writes the current game's parameters as the player chooses.
#pragma once

#include "app/core.h"
#include "ui/button.h"
#include "ui/input_text.h"

namespace velmora::services {
class SocialHandler;
}

namespace velmora::lobby {

class CreateForm {
 public:
  /// It starts from the previous game's choices.
  CreateForm(app::Core& core, services::SocialHandler& social, platform::Scene& scene, Callback onCreate);

 private:
  void addLabel(const char* key, Point position, double width);
  void addTag();
  void addInvitations(services::SocialHandler& social);
  void addPlayerCount();
  void addPrivacy();
  void addExtendedRules();
  void setExtendedRules(bool on);

  app::Core& core_;
  gs::GameParams& params_;
  const gs::GameParams& previous_;
  ui::Group view_;
  ui::InputText tag_;
};

}  // namespace velmora::lobby
