/// The REST interface of the user database: which request goes where, and what its reply amounts to.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/files.h"
#include "platform/net/http.h"

namespace velmora::services {

/// What a request asks for, apart from where it goes and who sends it.
struct ParseRequest {
  static ParseRequest createUser(const Json& fields);
  static ParseRequest login(const std::string& name, const std::string& password);
  static ParseRequest updateUser(const std::string& id, const Json& fields);
  static ParseRequest requestPasswordReset(const std::string& email);
  static ParseRequest queryUsers(const platform::Fields& parameters);
  static ParseRequest createObject(const std::string& className, const Json& fields);
  static ParseRequest updateObject(const std::string& className, const std::string& id, const Json& fields);

  std::string method;
  std::string path;  ///< With its query.
  std::string body;
};

class ParseWrapper {
 public:
  struct Config {
    std::string cloudAddress;  ///< Without one, the stand-in on the device answers.
    std::string applicationId;
    std::string restApiKey;
    std::optional<std::string> sessionToken;
  };
  /// `ok` is false when no reply came. `result` is null unless the reply is a JSON object.
  using Response = std::function<void(bool ok, const Json& result)>;

  ParseWrapper(EventLoop& loop, platform::Http& http, const Path& documents);

  void send(const ParseRequest& request, Response response);
  bool isSending() const { return hostedCalls_.pending() || standInCalls_.pending(); }

  /// Holds for all later requests.
  Config config;

 private:
  platform::Fields headers() const;

  std::unique_ptr<platform::Http> standIn_;
  platform::HttpCalls hostedCalls_;
  platform::HttpCalls standInCalls_;
};

}  // namespace velmora::services
