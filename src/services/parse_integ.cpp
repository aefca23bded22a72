/*
 * Turns account and game operations into requests to the user database and sends them through one
 * method, which shows the alert on failure and passes the result on. The session is held in two
 * places, the user's id here and the token in the wrapper's configuration, and `adopt` sets both
 * together. A game's record starts with `createGame`, whose reply brings the id that later updates
 * write to.
 */
#include "services/parse_integ.h"

#include "base/json.h"
#include "platform/native/alert.h"
#include "rules/codec/messages_json.h"
#include "services/userdb/parse_protocol.h"

namespace velmora::services {
namespace {

constexpr const char* kGameClass = "Game";

bool isStaleSession(const Json& reply) {
  return asInt(member(reply, "code")) == static_cast<int>(ParseError::InvalidSessionToken);
}

}  // namespace

ParseInteg::ParseInteg(platform::Stage& stage, platform::Http& http, const app::Consts& consts)
    : stage_(stage), consts_(consts), wrapper_(stage.loop(), http, consts.documents), timers_(stage.loop()) {
  // Sets the address and keys with no session, so that requests can be sent before anyone has
  // logged in.
  init({});
}

void ParseInteg::init(const app::UserSession& session) {
  // This replaces the whole configuration, token included, so `adopt` has to follow it.
  wrapper_.config = {consts_.userDB_cloudAddress, consts_.userDB_applicationId, consts_.userDB_restApiKey};
  adopt(session);
}

void ParseInteg::setSessionToken(std::optional<std::string> token) {
  wrapper_.config.sessionToken = std::move(token);
}

void ParseInteg::adopt(const app::UserSession& session) {
  userId_ = session.objectId;
  setSessionToken(session.sessionToken);
}

void ParseInteg::userRegister(const std::string& name, const std::string& password,
                              const std::optional<std::string>& email, const Json& extraFields,
                              app::ReplyCallback callback) {
  // Anything but an object counts as no extra fields. Name and password are written afterwards and
  // so win over entries of the same name.
  Json fields = extraFields.is_object() ? extraFields : Json::object();
  fields["username"] = name;
  fields["password"] = password.empty() ? consts_.DEFAULT_PASS : password;
  putIfPresent(fields, "email", email);
  send(ParseRequest::createUser(fields), std::move(callback));
}

void ParseInteg::userRegisterWithAuthData(const Json& body, app::ReplyCallback callback) {
  send(ParseRequest::createUser(body), std::move(callback));
}

void ParseInteg::userLogin(const app::UserSession& session, const std::string& name,
                           const std::string& password, app::ReplyCallback callback) {
  // Adopted before the request is sent, so the stored token is in place for the first try.
  adopt(session);
  logIn(name, password, /*mayRetry=*/true, std::move(callback));
}

void ParseInteg::logIn(const std::string& name, const std::string& password, bool mayRetry,
                       app::ReplyCallback callback) {
  auto onReply = [this, name, password, mayRetry, callback = std::move(callback)](const Json& reply) {
    // With a stale token, the first reply clears it and a second request goes out with `mayRetry`
    // false. That second reply is final, whatever it says, so there are at most two requests and
    // the callback sees only the last reply.
    if (mayRetry && isStaleSession(reply)) {
      setSessionToken({});
      return logIn(name, password, /*mayRetry=*/false, callback);
    }
    // A null reply leaves the session as it was. Any other reply replaces it, so one without an id
    // and token clears both.
    if (!reply.is_null())
      adopt({asString(member(reply, "objectId")), asString(member(reply, "sessionToken"))});
    if (callback) callback(reply);
  };
  send(ParseRequest::login(name, password), std::move(onReply));
}

void ParseInteg::userUpdate(const Json& fields, app::ReplyCallback callback) {
  if (userId_ && wrapper_.config.sessionToken) {
    send(ParseRequest::updateUser(*userId_, fields), std::move(callback));
  } else if (callback) {
    // Answers null through the timer, not directly, to keep the promise that callbacks run on a
    // later turn of the loop.
    timers_.after(0ms, [callback = std::move(callback)] { callback(nullptr); });
  }
}

void ParseInteg::userPasswordReminder(const std::string& email, app::ReplyCallback callback) {
  send(ParseRequest::requestPasswordReset(email), std::move(callback));
}

void ParseInteg::userQueryWithParams(const app::UserQuery& query, app::ReplyCallback callback) {
  platform::Fields parameters{{"where", query.where},
                              {"limit", query.limit ? std::to_string(*query.limit) : ""},
                              {"order", query.order},
                              {"keys", query.keys}};
  // An empty value means that the parameter was not given. A limit of 10 with the order "-xp"
  // sends just those two; a limit of 0 is still sent, as "0".
  std::erase_if(parameters, [](const auto& parameter) { return parameter.second.empty(); });
  send(ParseRequest::queryUsers(parameters), std::move(callback));
}

void ParseInteg::userQuery(int limit, std::string order, std::string keys, app::ReplyCallback callback) {
  userQueryWithParams({.limit = limit, .order = std::move(order), .keys = std::move(keys)},
                      std::move(callback));
}

void ParseInteg::createGame() {
  // Forgetting the old id stops updates from reaching the previous game. Resetting the lifetime
  // discards the reply to an earlier `createGame` still on its way, which could otherwise
  // overwrite the new game's id.
  gameId_.reset();
  currentGame_.reset();
  send(ParseRequest::createObject(kGameClass, {{"status", "open"}}),
       currentGame_.guard([this](const Json& reply) { gameId_ = asString(member(reply, "objectId")); }));
}

void ParseInteg::startGame(int playerNum, const std::vector<std::string>& humanHandles) {
  updateGame({{"playerNum", playerNum}, {"players", humanHandles}, {"status", "started"}});
}

void ParseInteg::quitGame() {
  updateGame({{"status", "quit"}});
}

void ParseInteg::finishGame(const std::vector<rules::RankingEntry>& ranking) {
  // Encodes the ranking as the game's own message does and takes the list out of it, so both share
  // one format.
  const Json gameDone = rules::encodeGameData(rules::GameDone{ranking});
  updateGame({{"status", "done"}, {"scores", member(member(gameDone, "data"), "list")}});
}

void ParseInteg::updateGame(const Json& fields) {
  // An update made before the id arrives is dropped, not kept for later. The id outlives
  // `quitGame` and `finishGame`; the next `createGame` clears it.
  if (gameId_) send(ParseRequest::updateObject(kGameClass, *gameId_, fields));
}

void ParseInteg::send(const ParseRequest& request, app::ReplyCallback callback) {
  wrapper_.send(request, [this, callback = std::move(callback)](bool ok, const Json& result) {
    if (!ok) {
      platform::showAlert(stage_,
                          {.title = "Server Connection Failed",
                           .message = "Could not access user server. Please check your internet connection"});
    }
    // Runs after a failure as well, so callers have to look at the result.
    if (callback) callback(result);
  });
}

}  // namespace velmora::services
