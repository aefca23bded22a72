/// The header names and error codes that the user database and its clients share.
#pragma once

namespace velmora::services {

inline constexpr const char* kApplicationIdHeader = "X-Parse-Application-Id";
inline constexpr const char* kRestApiKeyHeader = "X-Parse-REST-API-Key";
inline constexpr const char* kSessionTokenHeader = "X-Parse-Session-Token";

enum class ParseError {
  Internal = 1,
  NotFound = 101,
  InvalidJson = 107,
  Unavailable = 108,
  InvalidEmail = 125,
  UsernameMissing = 200,
  PasswordMissing = 201,
  UsernameTaken = 202,
  EmailTaken = 203,
  SessionMissing = 206,
  InvalidSessionToken = 209,
  UnsupportedService = 252,
};

}  // namespace velmora::services
