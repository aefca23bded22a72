/// Asks for one to five stars. A pleased player is led to the store, any other to a mail to support.
#pragma once

#include <string>
#include <vector>

#include "screens/side_screen.h"

namespace velmora::screens {

class FeedbackPage final : public SideScreen {
 public:
  explicit FeedbackPage(app::Core& itsCore) : SideScreen(itsCore) {}

 private:
  void onCreate(const platform::SceneParams& params) override;
  /// It never registers as the current scene: the back key still belongs to the one that opened it.
  void onEnter(const platform::SceneParams& /*params*/) override {}

  void addPage();
  void addOverlayCard();
  void addBalloons(double scale);
  void addStars();
  void setTexts(std::string title, const char* subtitleKey);

  void rate(int stars);
  void offerReview();
  void offerMail();
  bool needsLongPress() const { return isOverlay_ && !core.state.openReviewWithoutTimer; }
  void close();

  bool isOverlay_ = false;
  ui::Group content_;
  ui::Text title_;
  ui::Text subtitle_;
  std::vector<ui::Image> stars_;
  ui::Group action_;
};

}  // namespace velmora::screens
