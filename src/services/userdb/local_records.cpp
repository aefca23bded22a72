#include "services/userdb/local_records.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "base/crypto.h"
#include "base/text.h"

namespace velmora::services {
namespace {

constexpr std::size_t kSessionsKept = 16;
constexpr std::size_t kGamesKept = 100;
constexpr std::size_t kIdBytes = 5;
constexpr std::size_t kSecretBytes = 16;
/// Keeps a damaged file from stalling the app.
constexpr int kMostDigestRounds = 2'000'000;

// A field whose name begins with "_" never leaves the file.
constexpr const char* kPassword = "_password";
constexpr const char* kSessions = "_sessions";

std::string textOf(const Json& record, const char* key) {
  return asString(member(record, key)).value_or("");
}

Json recordsIn(const Json& list) {
  Json records = Json::array();
  for (const Json& record : list) {
    if (!textOf(record, "objectId").empty()) records.push_back(record);
  }
  return records;
}

Json* findBy(Json& records, const char* key, const std::string& value) {
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const Json& record) { return member(record, key) == value; });
  return found == records.end() ? nullptr : &*found;
}

void pushKeepingLatest(Json& list, Json entry, std::size_t count) {
  if (!list.is_array()) list = Json::array();
  list.push_back(std::move(entry));
  while (list.size() > count) list.erase(list.begin());
}

Json publicPart(Json user) {
  user.erase(kPassword);
  user.erase(kSessions);
  return user;
}

Json sealPassword(const std::string& password, const std::string& salt, int rounds) {
  return {{"salt", salt}, {"rounds", rounds}, {"digest", toHex(passwordDigest(password, salt, rounds))}};
}

bool hasPassword(const Json& user, const std::string& password) {
  const Json& sealed = member(user, kPassword);
  const auto rounds = asInt(member(sealed, "rounds"), 1, kMostDigestRounds);
  return rounds && sealPassword(password, textOf(sealed, "salt"), *rounds) == sealed;
}

/// A token is random, so one round hides it.
std::string sealToken(const std::string& token) {
  return toHex(passwordDigest(token, "session", 1));
}

std::string openSession(Json& user) {
  std::string token = "r:" + toHex(secureRandomBytes(kSecretBytes));
  pushKeepingLatest(user[kSessions], sealToken(token), kSessionsKept);
  return token;
}

void requireCredentials(const std::string& name, const std::string& password) {
  if (name.empty()) throw Refusal(ParseError::UsernameMissing, "A nickname is required.");
  if (password.empty()) throw Refusal(ParseError::PasswordMissing, "A password is required.");
}

bool looksLikeEmail(const std::string& text) {
  const std::size_t at = text.find('@', 1);
  return at != std::string::npos && at + 1 < text.size();
}

}  // namespace

LocalRecords::LocalRecords(Path file, std::int64_t unixTime, int digestRounds)
    : file_(std::move(file)),
      now_(fmt::format("{:%Y-%m-%dT%H:%M:%S}.000Z", fmt::gmtime(unixTime))),
      digestRounds_(digestRounds) {
  const SavedObject stored = readObjectOrSetAside(file_);
  // Writing would replace accounts that are still there.
  if (stored.unreadable) throw Refusal(ParseError::Internal, "The accounts on this device cannot be read.");
  users_ = recordsIn(member(stored.object, "users"));
  games_ = recordsIn(member(stored.object, "games"));
}

void LocalRecords::identify(const std::string& sessionToken) {
  const Json sealed = sealToken(sessionToken);
  for (const Json& user : users_) {
    const Json& sessions = member(user, kSessions);
    if (std::find(sessions.begin(), sessions.end(), sealed) != sessions.end())
      askerId_ = textOf(user, "objectId");
  }
  if (!askerId_) throw Refusal(ParseError::InvalidSessionToken, "The session has ended.");
}

Json LocalRecords::signUp(const Json& fields) {
  if (fields.contains("authData")) {
    throw Refusal(ParseError::UnsupportedService, "Only a hosted user database can check this log-in.");
  }
  requireCredentials(textOf(fields, "username"), textOf(fields, "password"));
  Json user = newRecord();
  writeUser(user, fields);
  const std::string token = openSession(user);
  users_.push_back(user);
  save();
  return {{"objectId", user["objectId"]}, {"createdAt", now_}, {"sessionToken", token}};
}

Json LocalRecords::logIn(const std::string& name, const std::string& password) {
  requireCredentials(name, password);
  Json* user = findBy(users_, "username", name);
  if (user == nullptr || !hasPassword(*user, password)) {
    throw Refusal(ParseError::NotFound, "The nickname or the password is wrong.");
  }
  Json reply = publicPart(*user);
  reply["sessionToken"] = openSession(*user);
  save();
  return reply;
}

Json LocalRecords::updateUser(const std::string& id, const Json& fields) {
  if (askerId_ != id) throw Refusal(ParseError::SessionMissing, "Only its owner can change an account.");
  Json& user = *findBy(users_, "objectId", id);
  writeUser(user, fields);
  Json reply{{"updatedAt", now_}};
  if (!textOf(fields, "password").empty()) {
    user.erase(kSessions);
    reply["sessionToken"] = openSession(user);
  }
  save();
  return reply;
}

Json LocalRecords::users() const {
  Json users = Json::array();
  for (const Json& user : users_) users.push_back(publicPart(user));
  return users;
}

Json LocalRecords::createGame(const Json& fields) {
  Json game = newRecord();
  write(game, fields);
  pushKeepingLatest(games_, game, kGamesKept);
  save();
  return {{"objectId", game["objectId"]}, {"createdAt", now_}};
}

Json LocalRecords::updateGame(const std::string& id, const Json& fields) {
  Json* game = findBy(games_, "objectId", id);
  if (game == nullptr) throw Refusal(ParseError::NotFound, "There is no such game.");
  write(*game, fields);
  save();
  return {{"updatedAt", now_}};
}

Json LocalRecords::newRecord() const {
  return {{"objectId", toHex(secureRandomBytes(kIdBytes))}, {"createdAt", now_}};
}

void LocalRecords::write(Json& record, const Json& fields) const {
  for (const auto& field : fields.items()) {
    const std::string& key = field.key();
    const bool reserved =
        key.starts_with('_') || key == "objectId" || key == "createdAt" || key == "password";
    if (!reserved) record[key] = field.value();
  }
  record["updatedAt"] = now_;
}

void LocalRecords::writeUser(Json& user, const Json& fields) const {
  if (isTaken("username", textOf(fields, "username"), user)) {
    throw Refusal(ParseError::UsernameTaken, "This nickname already has an account.");
  }
  const std::string email = textOf(fields, "email");
  if (!email.empty() && !looksLikeEmail(email)) {
    throw Refusal(ParseError::InvalidEmail, "This is not an e-mail address.");
  }
  if (isTaken("email", email, user)) {
    throw Refusal(ParseError::EmailTaken, "This e-mail address already has an account.");
  }
  write(user, fields);
  if (const std::string password = textOf(fields, "password"); !password.empty()) {
    user[kPassword] = sealPassword(password, toHex(secureRandomBytes(kSecretBytes)), digestRounds_);
  }
}

bool LocalRecords::isTaken(const char* key, const std::string& value, const Json& byOtherThan) const {
  return !value.empty() && std::any_of(users_.begin(), users_.end(), [&](const Json& user) {
    return &user != &byOtherThan && toLower(textOf(user, key)) == toLower(value);
  });
}

void LocalRecords::save() const {
  if (!writeFile(file_, dumpJson({{"users", users_}, {"games", games_}}))) {
    throw Refusal(ParseError::Internal, "The accounts on this device could not be saved.");
  }
}

}  // namespace velmora::services
