#include "services/userdb/parse_wrapper.h"

#include "base/json.h"
#include "services/requests.h"
#include "services/userdb/parse_protocol.h"
#include "services/userdb/stand_in.h"

namespace velmora::services {
namespace {

using platform::urlEncode;

/// Short, because the nickname popup holds the menu back while it waits.
constexpr Millis kTimeout = 4s;

Json replyRecord(const std::string& body) {
  Json record = parseJsonObject(body).value_or(nullptr);
  if (member(record, "error").is_null()) return record;
  return {{"error", member(record, "error")}, {"code", member(record, "code")}};
}

}  // namespace

ParseRequest ParseRequest::createUser(const Json& fields) {
  return {"POST", "users", dumpJson(fields)};
}

ParseRequest ParseRequest::login(const std::string& name, const std::string& password) {
  return {"GET", platform::withQuery("login", {{"username", name}, {"password", password}})};
}

ParseRequest ParseRequest::updateUser(const std::string& id, const Json& fields) {
  return {"PUT", "users/" + urlEncode(id), dumpJson(fields)};
}

ParseRequest ParseRequest::requestPasswordReset(const std::string& email) {
  return {"POST", "requestPasswordReset", dumpJson({{"email", email}})};
}

ParseRequest ParseRequest::queryUsers(const platform::Fields& parameters) {
  return {"GET", platform::withQuery("users", parameters)};
}

ParseRequest ParseRequest::createObject(const std::string& className, const Json& fields) {
  return {"POST", "classes/" + className, dumpJson(fields)};
}

ParseRequest ParseRequest::updateObject(const std::string& className, const std::string& id,
                                        const Json& fields) {
  return {"PUT", "classes/" + className + "/" + urlEncode(id), dumpJson(fields)};
}

ParseWrapper::ParseWrapper(EventLoop& loop, platform::Http& http, const Path& documents)
    : standIn_(makeStandIn(loop, documents)), hostedCalls_(http), standInCalls_(*standIn_) {}

void ParseWrapper::send(const ParseRequest& request, Response response) {
  const bool hosted = !config.cloudAddress.empty();
  platform::HttpCalls& calls = hosted ? hostedCalls_ : standInCalls_;
  calls.send({.method = request.method,
              .url = hosted ? below(config.cloudAddress, request.path) : request.path,
              .headers = headers(),
              .body = request.body,
              .timeout = kTimeout},
             [response = std::move(response)](const platform::HttpResponse& reply) {
               response(!reply.isNetworkError(), replyRecord(reply.body));
             });
}

platform::Fields ParseWrapper::headers() const {
  platform::Fields headers{{kApplicationIdHeader, config.applicationId},
                           {kRestApiKeyHeader, config.restApiKey},
                           {"Content-Type", "application/json"}};
  if (config.sessionToken) headers.emplace_back(kSessionTokenHeader, *config.sessionToken);
  return headers;
}

}  // namespace velmora::services
