/*
 * Handles one visit at a time: prepare opens a local port and draws a fresh state, open starts the
 * browser, and the first request with that state ends the visit. Prepare must come first, since
 * the return address depends on the port.
 */
#include "services/social/browser_visit.h"

#include <utility>

#include "base/crypto.h"

namespace velmora::services {
namespace {

constexpr const char* kStateKey = "state";
constexpr std::size_t kStateBytes = 16;
constexpr Millis kLongestVisit = 10min;
constexpr const char* kFarewellPage =
    "<!DOCTYPE html><meta charset=\"utf-8\"><title>Velmora</title>"
    "<p style=\"font: 24px sans-serif; text-align: center; margin-top: 30vh\">"
    "You can close this page and return to Velmora.</p>";

}  // namespace

bool BrowserVisit::prepare(int port) {
  end();
  state_ = toHex(secureRandomBytes(kStateBytes));
  door_ = platform::LoopbackListener::open(
      loop_, [this](const platform::LoopbackRequest& request) { return receive(request); }, port);
  // A player who never returns holds the port for ten minutes at most; the listener is then
  // dropped without a call.
  patience_ = loop_.after(kLongestVisit, [this] { end(); });
  return door_ != nullptr;
}

std::string BrowserVisit::returnAddress() const {
  return door_ ? door_->origin() + "/" : "";
}

std::string BrowserVisit::returnAddressWithState() const {
  return platform::withQuery(returnAddress(), {{kStateKey, state_}});
}

bool BrowserVisit::open(const std::string& url, AnswerListener listener) {
  listener_ = std::move(listener);
  if (door_ && launcher_.openUrl(url)) return true;
  end();
  return false;
}

std::string BrowserVisit::receive(const platform::LoopbackRequest& request) {
  // A stray request gets an empty reply, and the visit goes on.
  if (!listener_ || platform::findField(request.query, kStateKey) != state_) return {};
  // Taken out before end clears it, and called after end, so that it can start a new visit.
  const AnswerListener listener = std::exchange(listener_, {});
  end();
  listener(request.query);
  return kFarewellPage;
}

void BrowserVisit::end() {
  door_.reset();
  listener_ = {};
  patience_.cancel();
}

}  // namespace velmora::services
