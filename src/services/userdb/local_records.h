/// The accounts and games in the stand-in's file, under the hosted service's rules.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/files.h"
#include "base/json.h"
#include "services/userdb/parse_protocol.h"

namespace velmora::services {

struct Refusal : std::runtime_error {
  Refusal(ParseError error, const char* text) : std::runtime_error(text), code(error) {}
  ParseError code;
};

/// Serves one request. An operation gives the reply record once its change is on disk, or else throws
/// `Refusal` and leaves the file alone. Passwords and session tokens are kept only as digests.
class LocalRecords {
 public:
  /// Throws `Refusal` when the file is there but cannot be read.
  LocalRecords(Path file, std::int64_t unixTime, int digestRounds);

  /// Takes the session's owner to be the one who asks.
  void identify(const std::string& sessionToken);

  Json signUp(const Json& fields);
  Json logIn(const std::string& name, const std::string& password);
  /// A new password ends every session of the account, and the reply brings a new one.
  Json updateUser(const std::string& id, const Json& fields);
  /// What anybody may see of every account.
  Json users() const;

  /// Only the latest games are kept.
  Json createGame(const Json& fields);
  Json updateGame(const std::string& id, const Json& fields);

 private:
  Json newRecord() const;
  void write(Json& record, const Json& fields) const;
  void writeUser(Json& user, const Json& fields) const;
  bool isTaken(const char* key, const std::string& value, const Json& byOtherThan) const;
  void save() const;

  Path file_;
  std::string now_;
  int digestRounds_;
  Json users_ = Json::array();
  Json games_ = Json::array();
  std::optional<std::string> askerId_;
};

}  // namespace velmora::services
