/*
 * Runs a connection from one repeating timer, which polls the dialer until it yields a socket and
 * from then on reads at most one message and writes from the queue at each tick.
 */
#include "gs/client/server_link.h"

#include <utility>

#include "base/json.h"
#include "gs/protocol/codec.h"

namespace velmora::gs {

ServerLink::ServerLink(const Environment& environment, const Endpoint& server, const Handlers& handlers)
    : loop_(environment.loop),
      giveUpAt_(loop_.now() + kConnectLimit),
      dialer_(environment.network.dial(server)),
      // The timer holds the handlers, so that one can destroy the link while it runs.
      process_timer_(loop_.every(kPollPeriod, [this, handlers] {
        if (isOpen()) return tick(handlers);
        awaitConnection(handlers);
      })) {}

ServerLink::~ServerLink() {
  if (channel_) channel_->flush();
}

void ServerLink::send(const Json& message) {
  if (channel_) channel_->queue(dumpJson(message));
}

void ServerLink::awaitConnection(const Handlers& handlers) {
  auto outcome = dialer_->outcome();
  if (!outcome) {
    // A dial begun at 12 s fails at the first poll from 17 s on.
    if (loop_.now() >= giveUpAt_) fail(handlers, std::make_error_code(std::errc::timed_out));
    return;
  }
  if (outcome->error) return fail(handlers, outcome->error);
  dialer_.reset();
  // Set before the call below, so that the handler can already send.
  channel_.emplace(std::move(outcome->socket));
  handlers.onOpen();
}

void ServerLink::tick(const Handlers& handlers) {
  if (const auto line = channel_->readLine()) {
    // The handler may destroy this link, and then no member may be touched.
    const auto link = lifetime_.watch();
    handlers.onMessage(parseLine(*line));
    if (link.ended()) return;
  }
  channel_->writeLine();
  if (const auto error = channel_->failure()) fail(handlers, error);
}

void ServerLink::fail(const Handlers& handlers, std::error_code error) {
  // Stopped first, because the handler may destroy the link.
  process_timer_.cancel();
  handlers.onFailure(error);
}

}  // namespace velmora::gs
