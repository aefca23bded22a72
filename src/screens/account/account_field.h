/// The fields of the account popups, and what each accepts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/user.h"

namespace velmora::screens {

struct AccountField {
  /// Names the field's node, and its alerts: "user" + name + "MissingTitle" and so on.
  const char* name;
  const char* labelKey;
  const char* placeholderKey;
  std::optional<std::string> app::User::Identity::*value;
  bool isSecure;
  bool (*isValid)(std::string_view text);

  /// What the keys of the alert start with; nothing when the text will do.
  std::optional<std::string> complaintAbout(std::string_view text) const;
};

bool isValidNickname(std::string_view text);
bool isValidMail(std::string_view text);
bool isValidPassword(std::string_view text);

inline constexpr AccountField kNameField{"Name", "nicknameLabel", "userNickname", &app::User::Identity::name,
                                         false,  isValidNickname};
inline constexpr AccountField kMailField{"Mail", "emailLabel", "userMail", &app::User::Identity::email,
                                         false,  isValidMail};
inline constexpr AccountField kPasswordField{
    "Password", "passwordLabel", "userPassword", &app::User::Identity::password, true, isValidPassword};

}  // namespace velmora::screens
