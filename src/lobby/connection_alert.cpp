/*
 * Builds the alert's texts and buttons for an error or a timeout, and routes the pressed button to
 * one of two callbacks.
 */
#include "lobby/connection_alert.h"

namespace velmora::lobby {

platform::AlertOptions connectionAlert(const app::I10l& i10l, ConnectionFailure failure,
                                       const std::string& detail, Callback onGiveUp, Callback onTryAgain) {
  const bool timedOut = failure == ConnectionFailure::Timeout;
  // Buttons count from 1: the first gives up, and any other number tries again. The detail follows
  // the message with no separator.
  return {.title = i10l.text(timedOut ? "connectToServerTimedoutTitle" : "connectToServerFailTitle"),
          .message = i10l.text(timedOut ? "connectToServerTimedoutText" : "connectToServerFailText") + detail,
          .buttons = {timedOut ? "Abort" : "Cancel", timedOut ? "Retry" : "Reconnect"},
          .onButton = [onGiveUp = std::move(onGiveUp), onTryAgain = std::move(onTryAgain)](int button) {
            (button == 1 ? onGiveUp : onTryAgain)();
          }};
}

}  // namespace velmora::lobby
