/// What the account popups share: the frame, the fields with their checks, and the fading out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core.h"
#include "platform/native/alert.h"
#include "screens/account/account_field.h"
#include "ui/button.h"
#include "ui/input_text.h"

namespace velmora::screens {

/// A popup is kept by its own node. Positions are measured from the screen's centre.
class AccountPopup {
 public:
  static constexpr double kWidth = 800;

  struct Flow {
    app::Core& core;
    ui::Group layer;
    Callback onDone;
  };

  template <class Popup>
  static ui::Group show(Flow flow) {
    ui::Group view = flow.layer.group();
    view.attach<Popup>(std::move(flow), view);
    return view;
  }

 protected:
  AccountPopup(Flow itsFlow, const ui::Group& view, const char* titleKey, double height);

  /// The close button and the link rows wait while a request is out, and so does the main button.
  void addCloseButton(Callback action);
  /// The button that sits on the popup's lower edge.
  void addMainButton(const char* key, Callback action);
  /// A question with a small button beside it.
  void addLinkRow(const char* labelKey, const char* buttonKey, double y, Callback action);
  /// A field with an action for the return key leaves all complaints to that action.
  ui::InputText addField(const AccountField& field, const std::optional<std::string>& text, double width,
                         Callback onReturnKey = {});
  /// The labelled rows for the nickname and the e-mail address, and the password when one is asked for.
  /// Returns the place of the next row.
  double addIdentityRows();

  /// What the fields hold, when all of it will do; otherwise one alert says what is wrong.
  std::optional<app::User::Identity> readFields();
  std::optional<std::string> readField(const AccountField& field);

  /// Gives the account the identity and starts a request. A failure puts the old identity back, even
  /// when the popup has gone; the handlers run only while it is open.
  using Request = std::function<void(app::ReplyCallback ok, app::ReplyCallback fail)>;
  void send(app::User::Identity identity, const Request& request, app::ReplyCallback ok,
            app::ReplyCallback fail);

  void alert(platform::AlertOptions options) { alerts_.show(std::move(options)); }
  /// An alert whose "Cancel" gives up and whose "Retry" leaves the popup open.
  void offerRetry(const char* titleKey, std::string message, Callback onCancel);
  void fadeOut(Callback then = {});
  void welcomeAndFinish();
  void declineRegistration();

  Flow flow;
  app::Core& core;
  ui::Group content;

 private:
  struct Row {
    const AccountField* field;
    ui::InputText input;
  };

  Callback whenIdle(Callback action) const;
  bool accepts(const AccountField& field, const std::string& text);

  ui::Group view_;
  Rect frame_;
  std::vector<Row> rows_;
  bool busy_ = false;
  bool reading_ = false;
  platform::Alerts alerts_;
  Lifetime open_;
};

}  // namespace velmora::screens
