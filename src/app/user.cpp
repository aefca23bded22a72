/*
 * Keeps the player's identity and session, and takes them through sign-up, login and updates on
 * the user database. Load fills the state from the local store and Save writes it back; Login then
 * works from the stored flag, name and auth data. Sign-up and login answers pass through
 * whenLoggedIn, which takes over the session before the caller's callback runs. Steps that change
 * the session also hand it to the database through init.
 */
#include "app/user.h"

#include <algorithm>

#include "app/db_manager.h"
#include "base/json.h"

namespace velmora::app {
namespace {

// Callbacks may be empty, as they are when SetRegistered signs up by itself.
void report(const ReplyCallback& callback, const Json& answer) {
  if (callback) callback(answer);
}

// A false flag is stored as null, which Load reads back as false.
Json trueOrNull(bool flag) {
  return flag ? Json(true) : Json();
}

std::optional<std::string> objectAsText(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  return dumpJson(value);
}

// Missing or unparsable text becomes null, which objectAsText turns back into nothing on the next
// Load.
Json textAsObject(const std::optional<std::string>& text) {
  return parseJson(text.value_or("")).value_or(nullptr);
}

}  // namespace

User::User(const Settings& settings, UserDatabase& database, StatisticsSource statistics)
    : settings_(settings), database_(database), statistics_(std::move(statistics)) {}

// Passing false does more than set a flag: if a name is known, it starts a sign-up with the
// current statistics. That sign-up ends in SetRegistered(true), which returns early, so the calls
// do not go round in circles.
void User::SetRegistered(bool flag) {
  isReg_ = flag;
  if (flag || !identity_.name) return;

  // The nickname was chosen while the service was out of reach.
  const Json stats = toJson(statistics_());
  if (const auto body = withAuthData(stats)) {
    database_.userRegisterWithAuthData(*body, whenSignedUp({}, {}));
  } else {
    Register(stats, {}, {});
  }
}

void User::Register(const Json& extraFields, ReplyCallback ok, ReplyCallback fail) {
  database_.userRegister(identity_.name.value_or(""), passwordOrDefault(), identity_.email, extraFields,
                         whenSignedUp(std::move(ok), std::move(fail)));
}

// Sends only the fields that are set, so an unknown email does not erase the one on the server.
void User::UpdateRegistration(ReplyCallback ok, ReplyCallback fail) {
  Json fields = Json::object();
  putIfPresent(fields, "username", identity_.name);
  putIfPresent(fields, "password", identity_.password);
  putIfPresent(fields, "email", identity_.email);
  updateServerData(std::move(fields), std::move(ok), std::move(fail));
}

void User::SilentLogin(ReplyCallback ok, ReplyCallback fail) {
  Login(std::move(ok), std::move(fail), /*force=*/false);
}

// Looks for an account with this name and email, and logs in only if there is exactly one.
// Otherwise the query's answer goes to fail and nothing has changed.
void User::CheckIfCanLogin(ReplyCallback ok, ReplyCallback fail) {
  const Json where{{"username", identity_.name.value_or("")}, {"email", identity_.email.value_or("")}};
  auto onAnswer = [this, ok = std::move(ok), fail = std::move(fail)](const Json& answer) {
    const Json& results = member(answer, "results");
    if (!results.is_array() || results.size() != 1) return report(fail, answer);

    // Captured before the flag is set below, so that a refused login can restore it, including the
    // state of not being decided yet.
    const auto undoAndFail = [this, fail, wasRegistered = isReg_](const Json& refusal) {
      isReg_ = wasRegistered;
      database_.init(session_);
      report(fail, refusal);
    };
    // Must come before Login, which would otherwise find the player unregistered and start a
    // sign-up for an account that already exists.
    SetRegistered(true);
    Login(ok, undoAndFail, /*force=*/true);
  };
  database_.userQueryWithParams({.where = dumpJson(where), .limit = 1}, lifetime_.guard(std::move(onAnswer)));
}

void User::updateServerData(Json fields, ReplyCallback ok, ReplyCallback fail) {
  // Without a login nothing is sent, and fail gets an empty object instead of a server answer.
  if (!loggedIn_) return report(fail, Json::object());

  putIfPresent(fields, "objectId", session_.objectId);
  auto onAnswer = [this, ok = std::move(ok), fail = std::move(fail)](const Json& answer) {
    // An updatedAt in the answer is what marks success.
    if (!isSet(member(answer, "updatedAt"))) return report(fail, answer);
    // Writing the password ends every session, and the answer brings a new one.
    if (const auto token = asString(member(answer, "sessionToken"))) {
      session_.sessionToken = token;
      database_.init(session_);
    }
    report(ok, answer);
  };
  database_.userUpdate(fields, lifetime_.guard(std::move(onAnswer)));
}

void User::sendPasswordReminder(const std::string& email, ReplyCallback callback) {
  database_.userPasswordReminder(email, std::move(callback));
}

// An unregistered player without force gets neither callback: a sign-up may have been started by
// SetRegistered, but its outcome is not reported here.
void User::Login(ReplyCallback ok, ReplyCallback fail, bool force) {
  database_.init(session_);
  // isReg_ is empty until this run has decided; until then the flag from Load counts.
  const bool registered = isReg_.value_or(storedIsReg_);
  SetRegistered(registered);
  if (!registered && !force) return;

  auto onAnswer = whenLoggedIn(std::move(ok), std::move(fail));
  // With auth data the same request serves for sign-up and login, so no password is needed.
  if (const auto body = withAuthData(Json::object())) {
    database_.userRegisterWithAuthData(*body, std::move(onAnswer));
  } else {
    database_.userLogin(session_, identity_.name.value_or(""), passwordOrDefault(), std::move(onAnswer));
  }
}

void User::updateFromServer(const Json& answer) {
  loggedIn_ = true;
  // Replaces both parts of the session, so an answer without a token clears the old one. Name and
  // email, by contrast, are kept when the answer lacks them.
  session_ = {asString(member(answer, "objectId")), asString(member(answer, "sessionToken"))};
  database_.init(session_);
  if (const auto name = asString(member(answer, "username"))) identity_.name = name;
  if (const auto email = asString(member(answer, "email"))) identity_.email = email;
}

// The default is stored in the identity, so a later UpdateRegistration sends it as well.
const std::string& User::passwordOrDefault() {
  if (!identity_.password) identity_.password = settings_.DEFAULT_PASS;
  return *identity_.password;
}

// Facebook's data wins when both are present. Nothing is returned when there is neither, which
// sends callers to name and password.
std::optional<Json> User::withAuthData(Json fields) const {
  const auto& authData = fbAuthData_ ? fbAuthData_ : twAuthData_;
  if (!authData) return std::nullopt;
  putIfPresent(fields, "username", identity_.name);
  fields["authData"] = textAsObject(authData);
  return fields;
}

// Wraps the callbacks twice: the session is taken over first, then the player is marked as
// registered, and only then does ok run.
ReplyCallback User::whenSignedUp(ReplyCallback ok, ReplyCallback fail) {
  auto onSuccess = [this, ok = std::move(ok)](const Json& answer) {
    SetRegistered(true);
    report(ok, answer);
  };
  auto onFailure = [this, fail = std::move(fail)](const Json& answer) {
    // Refused auth data is dropped, so the next attempt goes by name and password.
    fbAuthData_.reset();
    twAuthData_.reset();
    report(fail, answer);
  };
  return whenLoggedIn(std::move(onSuccess), std::move(onFailure));
}

ReplyCallback User::whenLoggedIn(ReplyCallback ok, ReplyCallback fail) {
  return lifetime_.guard([this, ok = std::move(ok), fail = std::move(fail)](const Json& answer) {
    // An answer counts as a login only if its objectId is a text; anything else goes to fail and
    // leaves the session untouched.
    if (!member(answer, "objectId").is_string()) return report(fail, answer);
    updateFromServer(answer);
    report(ok, answer);
  });
}

// The keys must match those in Save letter for letter, odd spellings included, or stored values
// are lost. isReg_ is left alone, so the stored flag does not pass for a decision of this run.
void User::Load(const DBManager& db) {
  const auto flag = [&](const char* key) { return asBool(db.get(key)).value_or(false); };
  identity_.name = asString(db.get("userName"));
  identity_.email = asString(db.get("userEmail"));
  playCount_ = asCount(db.get("userPlayCount"), Statistics::kLargestCount).value_or(0);
  storedIsReg_ = flag("userReg");
  declineReg_ = flag("userDeclineReg");
  tutorialShown_ = flag("userTutorialShown");
  postedToFacebook_ = flag("userPostedToFacebook");
  postedToTwitter_ = flag("userPostedToTwitter");
  fbAuthData_ = objectAsText(db.get("userfbAutoData"));
  twAuthData_ = objectAsText(db.get("usertwAuthData"));
  iconURL_ = asString(db.get("userIconURL"));
  session_ = {asString(db.get("userParseUserID")), asString(db.get("userParseSessionID"))};
  parseInstallID_ = asString(db.get("userParseInstallID"));
}

void User::Save(DBManager& db) const {
  db.store("userName", valueOrNull(identity_.name));
  db.store("userEmail", valueOrNull(identity_.email));
  db.store("userPlayCount", playCount_);
  // Saving before any login writes the loaded flag back instead of clearing it.
  db.store("userReg", trueOrNull(isReg_.value_or(storedIsReg_)));
  db.store("userDeclineReg", trueOrNull(declineReg_));
  db.store("userTutorialShown", tutorialShown_);
  db.store("userPostedToFacebook", trueOrNull(postedToFacebook_));
  db.store("userPostedToTwitter", trueOrNull(postedToTwitter_));
  // Stored as an object rather than as text, because Load accepts nothing but an object here.
  db.store("userfbAutoData", textAsObject(fbAuthData_));
  db.store("usertwAuthData", textAsObject(twAuthData_));
  db.store("userIconURL", valueOrNull(iconURL_));
  db.store("userParseUserID", valueOrNull(session_.objectId));
  db.store("userParseSessionID", valueOrNull(session_.sessionToken));
  db.store("userParseInstallID", valueOrNull(parseInstallID_));
}

}  // namespace velmora::app
