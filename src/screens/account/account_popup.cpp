/*
 * Builds the popup's frame, buttons and fields, and carries its input to the account. readFields()
 * checks the rows and gives an identity, which send() puts in place while a request runs. Two
 * things hold callbacks back: open_, which ends when the popup fades or is removed, and busy_,
 * which is set while a request is out. Subclasses add their rows first and read them later, as
 * reading works on the rows that addField() has stored.
 */
#include "screens/account/account_popup.h"

#include <algorithm>

#include "ui/label.h"
#include "ui/layout.h"
#include "ui/message_box.h"
#include "ui/notices.h"

namespace velmora::screens {
namespace {

constexpr double kMargin = 70;
constexpr double kTitleMiddle = 72;
constexpr double kFirstRow = 170;
constexpr double kRowSpacing = 80;
constexpr double kRowFieldWidth = 370;
// What is left beside the field: 800 - 140 - 370 - 16 = 274.
constexpr double kLabelWidth = AccountPopup::kWidth - 2 * kMargin - kRowFieldWidth - 16;

}  // namespace

AccountPopup::AccountPopup(Flow itsFlow, const ui::Group& view, const char* titleKey, double height)
    : flow(std::move(itsFlow)),
      core(flow.core),
      view_(view.named(titleKey)),
      frame_(Rect::centredOn({}, {kWidth, height})),
      alerts_(core.stage) {
  ui::newShield(view, theme::transparentOverlayColor);
  // The content's origin lies on the screen's centre, as does the frame: at a height of 600 the
  // frame's top is -300 and the first row -130.
  content = view.group().at(view.toLocal(ui::kCentre));
  ui::newPopupFrame(core, content, frame_);
  ui::newLabel(core, content, core.i10l.text(titleKey),
               {.size = theme::messageTitleFontSize + 4, .width = kWidth - 2 * kMargin})
      .setY(frame_.top + kTitleMiddle);
  view.setAlpha(0).animate({.alpha = 1});
  view.onRemoved([this] {
    // Callbacks can outlive the node, and they use this object, so they are cut off when it goes.
    open_.reset();
    alerts_.dismiss();
  });
}

void AccountPopup::addCloseButton(Callback action) {
  constexpr double kInset = 52;
  ui::newImageButton(core, content, "erase", whenIdle(std::move(action)), 0.5)
      .at(frame_.left + kInset, frame_.top + kInset);
}

void AccountPopup::addMainButton(const char* key, Callback action) {
  ui::newTextButton(core, content, key, whenIdle(std::move(action)),
                    {.image = theme::Button4ImageName, .over = theme::Button4OverImageName, .scale = 0.7})
      .setY(frame_.bottom());
}

void AccountPopup::addLinkRow(const char* labelKey, const char* buttonKey, double y, Callback action) {
  constexpr double kGap = 20;
  const ui::Group row = content.group().centred().setY(y);
  ui::newLabel(core, row, core.i10l.text(labelKey),
               {.size = theme::messageTextFontSize + 6, .width = kWidth / 2, .align = ui::Align::Right});
  const ui::Button button = ui::newDefaultButton(core, row, buttonKey, whenIdle(std::move(action)), 0.6);
  // Puts the button's left edge kGap to the right of the centre, whatever its width.
  button.setX(kGap + button.width() / 2);
}

ui::InputText AccountPopup::addField(const AccountField& field, const std::optional<std::string>& text,
                                     double width, Callback onReturnKey) {
  ui::InputTextOptions options{.width = width,
                               .placeholder = "(" + core.i10l.text(field.placeholderKey) + ")",
                               .text = text.value_or(""),
                               .fontSize = theme::messageTextFontSize + 4,
                               .isSecure = field.isSecure};
  if (onReturnKey) {
    options.onReturnKey = whenIdle(std::move(onReturnKey));
  } else {
    // Checks a field as soon as it is submitted, but lets an empty one pass until the main action
    // reads it. The field is held by reference here and by pointer in rows_, so it must outlive
    // the popup, as the constants do.
    options.onTextSubmitted = open_.guard([this, &field](const std::string& typed) {
      if (typed.empty() && !reading_ && !busy_) accepts(field, typed);
    });
  }
  ui::InputText input = ui::newInputText(content, std::move(options));
  if (text) input.SetText(*text);
  rows_.push_back({&field, input.named(field.name)});
  return input;
}

double AccountPopup::addIdentityRows() {
  double y = frame_.top + kFirstRow;
  const auto addRow = [&](const AccountField& field, const std::optional<std::string>& text) {
    ui::newLabel(core, content, core.i10l.text(field.labelKey),
                 {.size = theme::messageTitleFontSize - 4, .width = kLabelWidth, .align = ui::Align::Left})
        .at(frame_.left + kMargin, y);
    addField(field, text, kRowFieldWidth).at(frame_.right() - kMargin - kRowFieldWidth / 2, y);
    y += kRowSpacing;
  };
  addRow(kNameField, core.user.name());
  addRow(kMailField, core.user.email());
  // The password row starts empty; the stored one is not filled in.
  if (core.consts.useUserPassword) addRow(kPasswordField, std::nullopt);
  return y;
}

std::optional<app::User::Identity> AccountPopup::readFields() {
  // Starting from the current identity keeps the values that have no row here. The first bad field
  // ends the loop, so there is one alert at most.
  app::User::Identity identity = core.user.identity();
  for (const Row& row : rows_) {
    const auto text = readField(*row.field);
    if (!text) return std::nullopt;
    identity.*row.field->value = text;
  }
  return identity;
}

std::optional<std::string> AccountPopup::readField(const AccountField& field) {
  // Forcing a submit also fires the fields' own checks; the flag mutes them, so that only
  // accepts() below complains.
  reading_ = true;
  for (const Row& row : rows_) row.input.ForceSubmit();
  reading_ = false;

  // Rows are found by the field's address, so the caller must pass the very object given to
  // addField(), not a copy.
  std::string text = std::ranges::find(rows_, &field, &Row::field)->input.GetText().value_or("");
  if (!accepts(field, text)) return std::nullopt;
  return text;
}

void AccountPopup::send(app::User::Identity identity, const Request& request, app::ReplyCallback ok,
                        app::ReplyCallback fail) {
  const auto whenOpen = [this](app::ReplyCallback handler) {
    return open_.guard([this, handler = std::move(handler)](const Json& answer) {
      // Cleared before the handler runs, so the handler may send again.
      busy_ = false;
      handler(answer);
    });
  };
  // The old identity is captured before the new one is set. Only the report is tied to the open
  // popup; the undo itself is not.
  auto undoAndFail = [&user = core.user, before = core.user.identity(),
                      report = whenOpen(std::move(fail))](const Json& answer) {
    user.setIdentity(before);
    report(answer);
  };
  busy_ = true;
  // The request is handed nothing but its callbacks, so the identity must be in place before it
  // starts.
  core.user.setIdentity(std::move(identity));
  request(whenOpen(std::move(ok)), std::move(undoAndFail));
}

void AccountPopup::offerRetry(const char* titleKey, std::string message, Callback onCancel) {
  const auto onButton = [onCancel = std::move(onCancel)](int button) {
    if (button == 1) onCancel();
  };
  alert({core.i10l.text(titleKey), std::move(message), {"Cancel", "Retry"}, open_.guard(onButton)});
}

void AccountPopup::fadeOut(Callback then) {
  // Ends the guarded callbacks at once, so buttons are dead during the fade. The callback passed
  // in is not guarded and runs when the fade completes.
  open_.reset();
  core.stage.releaseKeyboard();
  ui::newShield(view_, platform::kTransparent);
  view_.animate({.alpha = 0, .thenRemove = true, .onComplete = std::move(then)});
}

void AccountPopup::welcomeAndFinish() {
  ui::notifyWelcome(core, core.user.name().value_or(""));
  fadeOut(flow.onDone);
}

void AccountPopup::declineRegistration() {
  // Here onDone() does not wait for the fade, unlike after a welcome.
  fadeOut();
  core.user.SetDeclineFullReg();
  flow.onDone();
}

Callback AccountPopup::whenIdle(Callback action) const {
  return open_.guard([this, action = std::move(action)] {
    // Checked at the moment of the tap, not when the button is made.
    if (!busy_) action();
  });
}

bool AccountPopup::accepts(const AccountField& field, const std::string& text) {
  const auto complaint = field.complaintAbout(text);
  // The stem gets both endings, as in "userMailInvalidTitle" and "userMailInvalidText".
  if (complaint) alert({core.i10l.text(*complaint + "Title"), core.i10l.text(*complaint + "Text")});
  return !complaint;
}

}  // namespace velmora::screens
