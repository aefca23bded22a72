/*
 * Holds four popups that share the fields, buttons and sending of AccountPopup and differ in what
 * they ask and in how they treat the answer. A submit reads the fields, stops if they give no
 * identity, and otherwise sends with one handler for success and one for failure. The nickname and
 * link popups lead to each other, and the invitation leads to registration. In each handover the
 * next popup receives the same core, layer and onDone, so the callback travels along the flow
 * instead of being run by the popup that leaves.
 */
#include "screens/login_view.h"

#include "base/json.h"
#include "screens/account/account_popup.h"
#include "ui/label.h"

namespace velmora::screens {
namespace {

constexpr double kFormHeight = 370;
// With passwords in use LinkPopup grows by two rows, 370 + 160 = 530, one of them for the reminder
// link. RegisterPopup has no such link and grows by one, to 450.
constexpr double kRowHeight = 80;

std::string errorText(const Json& answer) {
  return asString(member(answer, "error")).value_or("");
}

class NicknamePopup final : public AccountPopup {
 public:
  NicknamePopup(const Flow& itsFlow, const ui::Group& view)
      : AccountPopup(itsFlow, view, "askUserNickname", 380) {
    field_ = addField(kNameField, std::nullopt, 400, [this] { submit(); }).setY(-24);
    field_.open();
    addLinkRow("alreadyRegisteredQuestionLabel", "linkAccount", 70, [this] { linkInstead(); });
    addMainButton("submit", [this] { submit(); });
  }

 private:
  static constexpr int kNameTaken = 202;

  void submit() {
    const auto identity = readFields();
    if (!identity) return;
    // A nickname left over from an earlier launch is registered while this popup is open.
    if (core.user.isRegistered() && identity->name == core.user.name()) return welcomeAndFinish();
    send(
        *identity,
        [this](auto ok, auto fail) { core.user.Register(toJson(core.character.GetStats()), ok, fail); },
        [this](const Json&) { welcomeAndFinish(); }, [this](const Json& answer) { onFailure(answer); });
  }

  void onFailure(const Json& answer) {
    // A refused name must not stay behind as the user's own. A user who was registered already
    // keeps the name.
    if (!core.user.isRegistered()) core.user.SetName(std::nullopt);
    field_.SetText("");
    // An answer without a code also counts as another failure, so the flow goes on. Only for a
    // taken name does the popup stay, with its field emptied for a new try.
    if (asInt(member(answer, "code")) != kNameTaken) return fadeOut(flow.onDone);
    alert({core.i10l.text("userNicknameTakenTitle"), errorText(answer)});
  }

  void linkInstead() {
    // Captures a copy of the flow and not the popup, so opening the next one does not depend on
    // this object once it has faded out.
    fadeOut([next = flow] { showUserLoginView(next.core, next.layer, next.onDone); });
  }

  ui::InputText field_;
};

class LinkPopup final : public AccountPopup {
 public:
  LinkPopup(const Flow& itsFlow, const ui::Group& view)
      : AccountPopup(itsFlow, view, "login",
                     kFormHeight + (itsFlow.core.consts.useUserPassword ? 2 * kRowHeight : 0)) {
    const double nextRow = addIdentityRows();
    if (core.consts.useUserPassword) {
      addLinkRow("forgotPasswordLabel", "remindButtonLabel", nextRow, [this] { remind(); });
    }
    addMainButton("submit", [this] { submit(); });
    addCloseButton([this] { goBack(); });
  }

 private:
  void submit() {
    const auto identity = readFields();
    if (!identity) return;
    // Put together before sending and captured by value, because the identity is a local that is
    // gone when the answer comes. A missing name or address is shown as empty.
    const std::string notFound =
        core.i10l.text("loginUserNotFoundText", identity->name.value_or(""), identity->email.value_or(""));
    send(
        *identity, [this](auto ok, auto fail) { core.user.CheckIfCanLogin(ok, fail); },
        [this](const Json& account) {
          // The account's data goes into the character first, so whatever follows the welcome
          // already finds it there.
          core.character.UpdateFromServer(account, /*force=*/true);
          welcomeAndFinish();
        },
        [this, notFound](const Json&) { offerRetry("loginFailTitle", notFound, [this] { goBack(); }); });
  }

  /// The popup stays, since the player will want it again with the new password.
  void remind() {
    const auto address = readField(kMailField);
    if (!address) return;
    // Captures the core and not the popup: the player may close the popup before the answer comes,
    // and the alert is shown on the stage anyway. A null answer shows nothing. An answer with an
    // error shows its text, any other the confirmation.
    const auto onAnswer = [&app = core](const Json& answer) {
      if (answer.is_null()) return;
      const bool refused = isSet(member(answer, "error"));
      platform::showAlert(app.stage, {app.i10l.text(refused ? "loginFailTitle" : "remindMailSentTitle"),
                                      refused ? errorText(answer) : app.i10l.text("remindMailSentText")});
    };
    core.user.sendPasswordReminder(*address, onAnswer);
  }

  void goBack() {
    // Fades without a callback, since the flow is not over: onDone goes to the nickname popup,
    // which is opened at once. The flow is still read after fadeOut, so the popup has to live
    // through this call.
    fadeOut();
    showUserSimpleRegisterView(core, flow.layer, flow.onDone);
  }
};

class RegisterPopup final : public AccountPopup {
 public:
  RegisterPopup(const Flow& itsFlow, const ui::Group& view)
      : AccountPopup(itsFlow, view, "register",
                     kFormHeight + (itsFlow.core.consts.useUserPassword ? kRowHeight : 0)) {
    addIdentityRows();
    addMainButton("submit", [this] { submit(); });
    addCloseButton([this] { declineRegistration(); });
  }

 private:
  void submit() {
    const auto identity = readFields();
    if (!identity) return;
    // Serves both success and giving up after a failure, so a failed registration does not keep
    // the player from going on.
    const auto finish = [this] { fadeOut(flow.onDone); };
    send(
        *identity, [this](auto ok, auto fail) { core.user.UpdateRegistration(ok, fail); },
        [finish](const Json&) { finish(); },
        [this, finish](const Json& answer) {
          offerRetry("userRegisterFailTitle", errorText(answer), finish);
        });
  }
};

class InvitationPopup final : public AccountPopup {
 public:
  InvitationPopup(const Flow& itsFlow, const ui::Group& view)
      : AccountPopup(itsFlow, view, "postGameRegTitle", 400) {
    constexpr double kTextWidth = kWidth - 140;
    constexpr double kTextHeight = 110;
    const auto addText = [this](const char* key, double size, double top) {
      return ui::newLabel(core, content, core.i10l.text(key),
                          {.size = size, .width = kTextWidth, .wrapHeight = kTextHeight})
          .setAnchor(0.5, 0)
          .setY(top);
    };
    // The second text hangs from the bottom of the first, so a translation that wraps onto more
    // lines pushes it down: a first text ending at 30 puts the second at 50. The anchor at the top
    // middle is what makes y the top edge.
    const ui::Text first = addText("postGameRegDesc", theme::messageTitleFontSize - 4, -84);
    addText("postGameRegDesc2", theme::messageTitleFontSize - 10, first.bounds().bottom() + 20);
    addMainButton("register", [this] {
      fadeOut();
      showUserRegisterView(core, flow.layer, flow.onDone);
    });
    addCloseButton([this] { declineRegistration(); });
  }
};

}  // namespace

platform::Group showUserSimpleRegisterView(app::Core& core, const platform::Group& layer, Callback onDone) {
  return AccountPopup::show<NicknamePopup>({core, layer, std::move(onDone)});
}

platform::Group showUserLoginView(app::Core& core, const platform::Group& layer, Callback onDone) {
  return AccountPopup::show<LinkPopup>({core, layer, std::move(onDone)});
}

platform::Group showUserRegisterView(app::Core& core, const platform::Group& layer, Callback onDone) {
  return AccountPopup::show<RegisterPopup>({core, layer, std::move(onDone)});
}

platform::Group showGameEndRegisterView(app::Core& core, const platform::Group& layer, Callback onDone) {
  return AccountPopup::show<InvitationPopup>({core, layer, std::move(onDone)});
}

}  // namespace velmora::screens
