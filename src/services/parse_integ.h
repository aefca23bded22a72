/// The app's one road to the user database: accounts, leaderboards and the records of hosted games.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/consts.h"
#include "app/user_database.h"
#include "base/lifetime.h"
#include "platform/display/stage.h"
#include "rules/game_data.h"
#include "services/userdb/parse_wrapper.h"

namespace velmora::services {

/// Every request that gets no reply shows an alert. Callbacks run on a later turn of the loop, may be
/// empty, and end only with this object: guard those of a shorter-lived owner.
class ParseInteg final : public app::UserDatabase {
 public:
  ParseInteg(platform::Stage& stage, platform::Http& http, const app::Consts& consts);

  void init(const app::UserSession& session) override;
  void setSessionToken(std::optional<std::string> token);

  void userRegister(const std::string& name, const std::string& password,
                    const std::optional<std::string>& email, const Json& extraFields,
                    app::ReplyCallback callback) override;
  void userRegisterWithAuthData(const Json& body, app::ReplyCallback callback) override;
  /// Tries once more, without the session token, when the service calls it invalid.
  void userLogin(const app::UserSession& session, const std::string& name, const std::string& password,
                 app::ReplyCallback callback) override;
  /// Sends nothing without a session.
  void userUpdate(const Json& fields, app::ReplyCallback callback) override;
  void userPasswordReminder(const std::string& email, app::ReplyCallback callback) override;
  void userQueryWithParams(const app::UserQuery& query, app::ReplyCallback callback) override;
  /// The answer's `results` lists the accounts. An order of "-xp" puts the most experienced first.
  void userQuery(int limit, std::string order, std::string keys, app::ReplyCallback callback);

  /// Opens the record that the three below write to. They send nothing until it exists.
  void createGame();
  void startGame(int playerNum, const std::vector<std::string>& humanHandles);
  void quitGame();
  void finishGame(const std::vector<rules::RankingEntry>& ranking);

  bool isSending() const { return wrapper_.isSending(); }

 private:
  void send(const ParseRequest& request, app::ReplyCallback callback = {});
  void logIn(const std::string& name, const std::string& password, bool mayRetry,
             app::ReplyCallback callback);
  void adopt(const app::UserSession& session);
  void updateGame(const Json& fields);

  platform::Stage& stage_;
  const app::Consts& consts_;
  ParseWrapper wrapper_;
  Timers timers_;
  std::optional<std::string> userId_;
  std::optional<std::string> gameId_;
  Lifetime currentGame_;
};

}  // namespace velmora::services
