/// Alerts: questions and bad news above everything else, while the event loop carries on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/nodes.h"

namespace velmora::platform {

struct AlertOptions {
  std::string title;
  std::string message;
  /// One or two. Escape presses the first, Enter the last.
  std::vector<std::string> buttons{"OK"};
  /// Runs after the alert has closed. Buttons count from 1.
  std::function<void(int button)> onButton;
};

/// Removing the returned node dismisses the alert unanswered. It is named "alert", and holds
/// "alertTitle", "alertMessage", "alertButton1" and "alertButton2".
Node showAlert(Stage& stage, AlertOptions options);

/// Any number of alerts that are dismissed with one owner, for those whose answer needs that owner.
class Alerts {
 public:
  explicit Alerts(Stage& stage) : stage_(stage) {}
  Alerts(const Alerts&) = delete;
  Alerts& operator=(const Alerts&) = delete;
  ~Alerts() { dismiss(); }

  void show(AlertOptions options);
  bool showing() const;
  void dismiss();

 private:
  Stage& stage_;
  std::vector<Node> alerts_;
};

}  // namespace velmora::platform
