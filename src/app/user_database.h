/// What the account record needs of the hosted user database.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/json_fwd.h"

namespace velmora::app {

/// Receives the service's reply record: its fields, or `error` and `code`. It is null when the service
/// was out of reach or answered with something else.
using ReplyCallback = std::function<void(const Json& answer)>;

/// Who is logged in, as far as the service is concerned.
struct UserSession {
  std::optional<std::string> objectId;
  std::optional<std::string> sessionToken;
};

/// A part that is empty is not sent.
struct UserQuery {
  std::string where;  ///< The condition object, as JSON text.
  std::optional<int> limit;
  std::string order;
  std::string keys;
};

class UserDatabase {
 public:
  virtual ~UserDatabase() = default;

  /// Later requests carry this session, and go to the address that the constants hold now.
  virtual void init(const UserSession& session) = 0;

  virtual void userRegister(const std::string& name, const std::string& password,
                            const std::optional<std::string>& email, const Json& extraFields,
                            ReplyCallback callback) = 0;
  /// Signs up, or logs in the account that owns the `authData` of the body. It serves the social
  /// network and the microblog alike.
  virtual void userRegisterWithAuthData(const Json& body, ReplyCallback callback) = 0;
  virtual void userLogin(const UserSession& session, const std::string& name, const std::string& password,
                         ReplyCallback callback) = 0;
  virtual void userUpdate(const Json& fields, ReplyCallback callback) = 0;
  virtual void userQueryWithParams(const UserQuery& query, ReplyCallback callback) = 0;
  virtual void userPasswordReminder(const std::string& email, ReplyCallback callback) = 0;
};

}  // namespace velmora::app
