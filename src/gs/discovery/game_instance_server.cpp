/*
 * Polls a listening socket from the event loop and passes each accepted stream to the handler,
 * while a second timer repeats the game key to the local network. Call `connect` first, since
 * `ownEnd` and the accept poll use the socket it opens.
 */
#include "gs/discovery/game_instance_server.h"

#include <utility>

#include "gs/net/line_channel.h"
#include "gs/protocol/constants.h"

namespace velmora::gs {

gameInstanceServer::gameInstanceServer(Environment environment, ClientHandler handleClient)
    : environment_(std::move(environment)), handleClient_(std::move(handleClient)) {}

std::error_code gameInstanceServer::connect(const Endpoint& ownEnd) {
  auto [socket, error] = environment_.network.listen(ownEnd);
  if (error) {
    environment_.print("Game Instance Sever Error: " + error.message());
    return error;
  }
  // In place before the timer starts, as `acceptWaiting` uses it unchecked.
  socket_ = std::move(socket);
  serverPulse_ = environment_.loop.every(kPollPeriod, [this] { acceptWaiting(); });
  return {};
}

void gameInstanceServer::acceptWaiting() {
  while (auto stream = socket_->accept()) handleClient_(std::move(stream));
}

void gameInstanceServer::advertiseServer() {
  environment_.print("Local Server:advertiseServer");
  // Null when no sender could be opened; the pulse then still runs, but `advertise` sends nothing.
  advertiser_ = environment_.network.openSender().socket;
  advertisePulse_ = environment_.loop.every(kAdvertisePeriod, [this] { advertise(); });
}

void gameInstanceServer::stopServerAdvertise() {
  advertisePulse_.cancel();
  advertiser_.reset();
}

void gameInstanceServer::advertise() {
  if (!advertiser_) return;
  advertiser_->multicast({kDiscoveryGroup, kDiscoveryPort}, kGameKey);
  advertiser_->broadcast(kDiscoveryPort, kGameKey);
}

}  // namespace velmora::gs
