/*
 * Builds modal alerts in the stage's native layer and passes the keyboard among them. A panel is
 * filled from the top down, each part taking the height where the last one ended, and the paper is
 * slid behind once the total is known. Keys and button touches both end in answer(), which removes
 * the root node and then runs the callback. When an alert is removed or loses the keyboard, the
 * last alert left in the layer takes it.
 */
#include "platform/native/alert.h"

#include <algorithm>
#include <utility>

#include "platform/controls/fitted_text.h"
#include "platform/controls/scroll_view.h"
#include "platform/display/stage.h"
#include "platform/native/look.h"

namespace velmora::platform {
namespace {

constexpr double kWidth = 560;
constexpr double kMargin = 36;
constexpr double kTextWidth = kWidth - 2 * kMargin;
constexpr double kGap = 18;
/// A longer message scrolls.
constexpr double kMaxMessageHeight = 320;
constexpr Size kButtonSize{216, 58};

void giveKeyboardToTopmostAlert(const Group& layer);

class Alert {
 public:
  Alert(const Group& root, AlertOptions options) : options_(std::move(options)), root_(root) {
    const Group panel = root.group();
    double y = addTitle(panel, kMargin - kGap / 2);
    y = addMessage(panel, y);
    y = addButtons(panel, y + kGap);
    addPaper(panel, y + kMargin);
    panel.centred().setScale(0.9).animate({.scale = 1, .time = 160ms, .easing = Easing::OutBack});
  }

  // With a single button, Back and Enter both answer 1. Other keys return true as well and do
  // nothing. The handler for a lost keyboard holds the root rather than this object, and waits for
  // a timer instead of taking the keyboard back in the middle of its loss.
  void takeKeyboard() {
    root_.takeKeyboard({.onKey =
                            [this](const KeyPress& press) {
                              if (press.key == Key::Back) answer(1);
                              if (press.key == Key::Enter) answer(buttonCount());
                              return true;
                            },
                        .onLost =
                            [root = root_] {
                              // A form that closes its keyboard must not leave the back key to the scene
                              // beneath.
                              root.after(0ms, [root] { giveKeyboardToTopmostAlert(root.parent()); });
                            }});
  }

 private:
  int buttonCount() const { return static_cast<int>(options_.buttons.size()); }

  // Each part is placed at a height in the panel, and tells where it ends.

  double addTitle(const Group& panel, double y) const {
    const TextStyle style{.size = 36, .color = look::kTeal, .width = kTextWidth, .align = Align::Center};
    y += panel.text(options_.title, style).named("alertTitle").setAnchor(0.5, 0).setY(y).height();
    y += kGap / 2;
    panel.rect({kTextWidth / 2, 1.5}, {.fill = look::kOldGold}).setY(y);
    panel.rect({8, 8}, {.fill = look::kOldGold}).setRotation(45).setY(y);
    return y + kGap;
  }

  double addMessage(const Group& panel, double y) const {
    // Half of the gap under the title is taken back when there is no message, so the buttons start
    // 18 - 9 + 18 = 27 below the rule instead of 36.
    if (options_.message.empty()) return y - kGap / 2;
    const TextStyle style{.size = 25, .color = look::kInk, .width = kTextWidth, .align = Align::Center};
    // The text is made in the panel first because its wrapped height decides the height of the
    // view that then receives it: 200 stays 200, while 500 becomes 320.
    const Text message = panel.text(options_.message, style).named("alertMessage").setAnchor(0, 0);
    const double height = std::min(message.height(), kMaxMessageHeight);
    ScrollView::create(panel, {.area = {-kTextWidth / 2, y, kTextWidth, height}}).content().insert(message);
    return y + height;
  }

  double addButtons(const Group& panel, double y) {
    for (int number = 1; number <= buttonCount(); ++number) {
      // Places are counted from the middle of the row. Two buttons get -0.5 and 0.5, so they stand
      // at -117 and 117, and a single one gets 0.
      const double place = number - (buttonCount() + 1) / 2.0;
      addButton(panel, number).at(place * (kButtonSize.width + kGap), y + kButtonSize.height / 2);
    }
    return y + kButtonSize.height;
  }

  /// The last button, which Enter presses, is the dark one.
  Group addButton(const Group& panel, int number) {
    const bool dark = number == buttonCount();
    const Color color = dark ? look::kTeal : look::kParchment;
    const Color pressedColor = dark ? look::kLightTeal : look::kGold;
    Group button = panel.group().named("alertButton" + std::to_string(number));
    const Shape face = button.rect(
        kButtonSize, {.fill = color, .stroke = look::kInk, .strokeWidth = 2.5, .cornerRadius = 14});
    button.rect({kButtonSize.width - 9, kButtonSize.height - 9},
                {.fill = kTransparent, .stroke = look::kOldGold, .strokeWidth = 1.5, .cornerRadius = 10});
    shrinkToFit(button.text(options_.buttons[static_cast<std::size_t>(number - 1)],
                            {.size = 30, .color = dark ? look::kGold : look::kTeal}),
                {kButtonSize.width - 2 * kGap, kButtonSize.height});

    // Sliding off the face restores its resting colour, and a touch that ends out there answers
    // nothing, so a press can be taken back. The colour is set before answer(), which removes the
    // button with its alert.
    return button.onTap([] {}).onTouch([this, face, number, color, pressedColor](const Touch& touch) {
      const bool inside = face.screenBounds().contains(touch.position);
      face.setColor(inside && !touch.finished() ? pressedColor : color);
      if (inside && touch.ended()) answer(number);
      return true;
    });
  }

  // Must come after the other parts, since the height is their sum, and therefore has to be sent
  // to the back to lie beneath them.
  static void addPaper(const Group& panel, double height) {
    const Group paper = panel.group().setY(height / 2);
    paper.rect({kWidth + 4, height + 4}, {.fill = kBlack.withAlpha(0.3), .cornerRadius = 22}).at(3, 7);
    paper.rect({kWidth, height},
               {.fill = look::kParchment, .stroke = look::kInk, .strokeWidth = 3, .cornerRadius = 20});
    paper.rect({kWidth - 18, height - 18},
               {.fill = kTransparent, .stroke = look::kOldGold, .strokeWidth = 2, .cornerRadius = 13});
    paper.toBack();
  }

  void answer(int button) const {
    root_.remove();
    if (options_.onButton) options_.onButton(button);
  }

  AlertOptions options_;
  Group root_;
};

// The last child that carries an Alert wins. Other nodes in the layer, such as the spinner, carry
// none and are passed over; without any alert nothing happens.
void giveKeyboardToTopmostAlert(const Group& layer) {
  Alert* topmost = nullptr;
  for (const Node& node : layer.children()) {
    if (auto* alert = node.attached<Alert>()) topmost = alert;
  }
  if (topmost) topmost->takeKeyboard();
}

}  // namespace

Node showAlert(Stage& stage, AlertOptions options) {
  // First, because a field that loses the keyboard may itself raise an alert.
  stage.releaseKeyboard();
  const Group root = look::modalGroup(stage, 0.55).named("alert");
  root.attach<Alert>(root, std::move(options))->takeKeyboard();
  // Captures the layer, because the root is already being removed when this runs and another alert
  // has to be found among its siblings.
  root.onRemoved([layer = stage.nativeLayer()] { giveKeyboardToTopmostAlert(layer); });
  return root;
}

void Alerts::show(AlertOptions options) {
  // Answered alerts stay in the list until the next one is shown, which is why showing() asks
  // whether a node is alive and not whether the list is empty.
  std::erase_if(alerts_, [](const Node& alert) { return !alert; });
  const Node alert = showAlert(stage_, std::move(options));
  alerts_.push_back(alert);
}

bool Alerts::showing() const {
  return std::ranges::any_of(alerts_, &Node::alive);
}

void Alerts::dismiss() {
  // The list is emptied before the first removal, so code that a removal sets off finds no old
  // alerts in it. No onButton runs, since only answer() calls it.
  for (const Node& alert : std::exchange(alerts_, {})) alert.remove();
}

}  // namespace velmora::platform
