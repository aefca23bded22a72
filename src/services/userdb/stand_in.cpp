#include "services/userdb/stand_in.h"

#include "base/json.h"
#include "services/userdb/local_records.h"
#include "services/userdb/record_query.h"

namespace velmora::services {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;

/// Dear enough to slow down guessing. A simulation on a virtual clock keeps nobody's password.
constexpr int kDigestRounds = 100'000;
constexpr int kSimulatedDigestRounds = 100;

Json bodyOf(const HttpRequest& request) {
  auto fields = parseJsonObject(request.body);
  if (!fields) throw Refusal(ParseError::InvalidJson, "The body is not a JSON object.");
  return std::move(*fields);
}

Json route(const HttpRequest& request, LocalRecords& records) {
  const std::string action = request.method + ' ' + request.url.substr(0, request.url.find('?'));
  const std::string id = action.substr(action.rfind('/') + 1);
  const platform::Fields query = platform::queryOf(request.url);

  if (action == "GET login") {
    return records.logIn(platform::findField(query, "username").value_or(""),
                         platform::findField(query, "password").value_or(""));
  }
  if (const auto token = platform::findField(request.headers, kSessionTokenHeader)) records.identify(*token);

  if (action == "POST users") return records.signUp(bodyOf(request));
  if (action == "GET users") return {{"results", runQuery(records.users(), query)}};
  if (action == "PUT users/" + id) return records.updateUser(id, bodyOf(request));
  if (action == "POST classes/Game") return records.createGame(bodyOf(request));
  if (action == "PUT classes/Game/" + id) return records.updateGame(id, bodyOf(request));
  throw Refusal(ParseError::Unavailable, "This needs a hosted user database.");
}

class StandIn final : public platform::Http {
 public:
  StandIn(EventLoop& loop, Path file) : loop_(loop), file_(std::move(file)), timers_(loop) {}

 private:
  void start(HttpRequest request, platform::HttpReply reply) override {
    timers_.after(1ms, [reply, response = respondTo(request)] { reply.deliver(response); });
  }

  HttpResponse respondTo(const HttpRequest& request) const {
    try {
      LocalRecords records(file_, loop_.unixTime(),
                           loop_.isVirtual() ? kSimulatedDigestRounds : kDigestRounds);
      return {.status = 200, .body = dumpJson(route(request, records))};
    } catch (const Refusal& refusal) {
      return {.status = 400, .body = dumpJson({{"code", refusal.code}, {"error", refusal.what()}})};
    }
  }

  const EventLoop& loop_;
  Path file_;
  Timers timers_;
};

}  // namespace

std::optional<Path> setAsideDamagedAccounts(const Path& documents) {
  return readObjectOrSetAside(documents / kStandInFileName).setAside;
}

std::unique_ptr<platform::Http> makeStandIn(EventLoop& loop, const Path& documents) {
  return std::make_unique<StandIn>(loop, documents / kStandInFileName);
}

}  // namespace velmora::services
