/*
 * Takes each connection from its socket through the handshake to the lobby and the games, and
 * decides who gives way when connections or memory run short. A new socket is counted against its
 * address and the whole server. Its messages go to the handshake until that is done, then to chat
 * or the games. Clients leave the list through one routine, which takes them out of their games,
 * destroys them and only then releases their addresses. The list stays in order of arrival, which
 * the search for the earliest handshake relies on.
 */
#include "gs/server/varkon_gs.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/overloaded.h"
#include "base/text.h"
#include "gs/protocol/codec.h"
#include "gs/protocol/player_record.h"
#include "gs/server/client.h"
#include "rules/codec/rules_data_json.h"

namespace velmora::gs {
namespace {

/// Time for ten of the host's last lines to be read.
constexpr Millis kRetirementDelay = 10 * kPollPeriod;
/// Connections are all accepted on one beat. Polled on it too, the last would wait for all the others.
constexpr Millis kPhaseStep = 5ms;
/// Refusals told in a second; the others are only counted.
constexpr int kRefusalsToldPerSecond = 4;
constexpr Millis kRefusalPeriod = 1s;

std::size_t sumOver(const std::vector<std::unique_ptr<Client>>& clients,
                    std::size_t (Client::*measure)() const) {
  std::size_t bytes = 0;
  for (const auto& client : clients) bytes += ((*client).*measure)();
  return bytes;
}

}  // namespace

VarkonGS::VarkonGS(Environment environment, std::string connectionKey, Random random, ServerLimits limits)
    : environment_(std::move(environment)),
      connection_key_(std::move(connectionKey)),
      limits_(limits),
      games_(environment_.loop, random, limits_.openGamesPerAddress),
      queue_timer_(environment_.loop.every(kCleanUpPeriod, [this] { games_.dropClosed(); })) {
  subscriptions_.push_back(games_.ClientReplaced.on([this](Client* client) { drop(*client); }));
}

VarkonGS::~VarkonGS() {
  // Done here, while the clients that the games point to still exist.
  games_.cancelAll();
}

VarkonGS::MessageHandler VarkonGS::serveStandAlone(const MessageHandler& client) {
  add(std::make_unique<Client>(environment_.loop, client));
  return lifetime_.guard([this](const Json& message) {
    // The stand-alone client is at the front because it was added first. Once retirement has
    // dropped it, further messages are ignored.
    if (!clients_.empty()) onClientData(*clients_.front(), message);
  });
}

std::error_code VarkonGS::serveLocalNetwork(Port port) {
  if (const auto error = listen({environment_.network.getIP(), port})) return error;
  server_->advertiseServer();
  environment_.print("--== Welcome to Varkon Local Game Server ==--");
  // The server may have stopped listening before a game starts, hence the check.
  subscriptions_.push_back(games_.GameStart.on([this] {
    if (server_) server_->stopServerAdvertise();
  }));
  subscriptions_.push_back(games_.GameClose.on([this] { StopServer(); }));
  return {};
}

std::error_code VarkonGS::serveDedicated(const Endpoint& ownEnd) {
  return listen(ownEnd);
}

void VarkonGS::StopServer() {
  server_.reset();
}

void VarkonGS::retire() {
  StopServer();
  dropAll([](const Client& client) { return client.isStandAlone(); });
  retirement_ = environment_.loop.after(kRetirementDelay, [this] {
    // Cancelling comes first, while those about to be dropped are still connected. Clients that
    // have been in a game stay.
    games_.cancelAll();
    dropAll([](const Client& client) { return !client.hasBeenInGame(); });
  });
}

std::error_code VarkonGS::listen(const Endpoint& ownEnd) {
  const Client::Handlers handlers{
      .onClientData = [this](Client& client, const Json& message) { onClientData(client, message); },
      .onClientClose =
          [this](Client& client) {
            // The refusal reads the client's state and address, so it must come before the drop,
            // which destroys the client.
            if (client.isPending())
              tellRefusal(client.getPeerAddress(),
                          "closed before its handshake: none in time, one too long, or the peer left");
            drop(client);
          },
  };
  server_.emplace(environment_,
                  [this, handlers](std::unique_ptr<Stream> socket) { accept(std::move(socket), handlers); });
  const auto error = server_->connect(ownEnd);
  // A failed start leaves the same empty member as a stop, so that code testing it sees no server.
  if (error) server_.reset();
  return error;
}

void VarkonGS::accept(std::unique_ptr<Stream> socket, const Client::Handlers& handlers) {
  const std::string address = socket->peerEnd().host;
  const auto known = peers_.find(address);
  // Tested before room is made, so that an address at its limit cannot push out another's
  // connection. With a limit of 64, the 65th connection is turned away here.
  if (known != peers_.end() && known->second.connections >= limits_.connectionsPerAddress) {
    return tellRefusal(address,
                       fmt::format("more than {} connections from there", limits_.connectionsPerAddress));
  }
  const bool full = clients_.size() >= limits_.connectionsInAll || inHandshake_ >= limits_.handshakesInAll;
  if (full && !makeRoom()) {
    return tellRefusal(address, fmt::format("the server holds its most connections, {}, all in use",
                                            limits_.connectionsInAll));
  }
  // Looked up afresh, because making room may have dropped this address's last connection and
  // erased its entry. Map entries do not move, so the client can keep pointers to the rooms in it.
  Peer& peer = peers_.try_emplace(address, limits_, *this, address).first->second;
  ++peer.connections;
  ++peer.inHandshake;
  ++inHandshake_;
  // Successive connections get phases of 0, 5, 10 ms and so on, starting again at 0 when a poll
  // period is reached.
  const Millis phase = std::exchange(nextPhase_, (nextPhase_ + kPhaseStep) % kPollPeriod);
  add(std::make_unique<Client>(environment_.loop, std::move(socket),
                               ChannelRooms{&peer.lines, &peer.sendQueues}, phase, handlers));
}

bool VarkonGS::makeRoom() {
  // A connection dropped from its handshake frees a place in both counts, so one is enough even
  // when both limits are reached.
  Client* leaving =
      inHandshake_ >= limits_.handshakesInAll ? earliestInHandshake(addressOfMostHandshakes(), 0ms) : nullptr;
  if (!leaving) leaving = earliestInHandshake(nullptr, kHandshakeGrace);
  if (!leaving) leaving = idlestInNoGame();
  if (!leaving) return false;
  drop(*leaving);
  return true;
}

const std::string* VarkonGS::addressOfMostHandshakes() const {
  const std::string* address = nullptr;
  std::size_t most = 0;
  for (const auto& [from, peer] : peers_) {
    // On a tie the first address in map order stays. The result points to a key of the map, so it
    // must be used before that peer is forgotten.
    if (peer.inHandshake > most) {
      address = &from;
      most = peer.inHandshake;
    }
  }
  return address;
}

Client* VarkonGS::earliestInHandshake(const std::string* address, Millis waited) const {
  const Millis latest = environment_.loop.now() - waited;
  // In the order in which they came, so the first found is the earliest.
  for (const auto& client : clients_) {
    if (client->isStandAlone()) continue;
    // With the time at 5000 ms and a wait of 1000 ms, a client accepted at 4200 ms ends the
    // search, since those after it came later still.
    if (client->acceptedAt() > latest) break;
    if (client->isPending() && (!address || client->getPeerAddress() == *address)) return client.get();
  }
  return nullptr;
}

Client* VarkonGS::idlestInNoGame() const {
  Client* idlest = nullptr;
  for (const auto& client : clients_) {
    if (client->isStandAlone() || client->isPending() || client->isInGame()) continue;
    // Among equally idle clients the one that connected first goes.
    if (!idlest || client->lastRequestAt() < idlest->lastRequestAt()) idlest = client.get();
  }
  return idlest;
}

bool VarkonGS::holdsRoomOf(const Client& client, const std::string* address, std::size_t held,
                           std::size_t free) {
  // A client holding exactly its free bytes takes nothing from its address's room, so making it
  // pay would free nothing there. In the whole server's room even one byte counts.
  return address ? client.getPeerAddress() == *address && held > free : held > 0;
}

bool VarkonGS::reclaimSendRoom(const std::string* address, const LineChannel* asking, bool forChat) {
  const Millis now = environment_.loop.now();
  // The pause covers chat searches for an address as well as for the whole server; a game line is
  // searched for every time.
  if (forChat && now < chatReclaimFailedAt_ + kPollPeriod) return false;
  const auto holdsRoom = [&](const Client& client) {
    return !client.holds(asking) && holdsRoomOf(client, address, client.queuedBytes(), kFreeQueuedBytes);
  };
  // A game line first costs someone waiting chat, which spares every connection. The client with
  // the most queued chat loses it, whether or not it is stalled.
  if (!forChat) {
    Client* chattiest = nullptr;
    for (const auto& client : clients_) {
      if (client->queuedChatBytes() > (chattiest ? chattiest->queuedChatBytes() : 0) && holdsRoom(*client))
        chattiest = client.get();
    }
    if (chattiest) {
      chattiest->dropChat();
      return true;
    }
  }
  // A seated player of a running game pays only when no one else can; among equals, the longest stalled.
  Client* payer = nullptr;
  // The larger rank pays. An unseated client stalled for 10 polls, {true, 10}, pays before a
  // seated one stalled for 50, {false, 50}.
  std::pair<bool, int> payerRank;
  for (const auto& client : clients_) {
    if (client->stalledPolls() < kStalledPolls || !holdsRoom(*client)) continue;
    const bool seated = games_.isSeatedInRunningGame(*client);
    if (seated && forChat) continue;
    const std::pair<bool, int> rank{!seated, client->stalledPolls()};
    if (!payer || rank > payerRank) {
      payer = client.get();
      payerRank = rank;
    }
  }
  if (!payer) {
    // A failed search within one address is not noted, because clients elsewhere may still be able
    // to pay.
    if (forChat && !address) chatReclaimFailedAt_ = now;
    return false;
  }
  payer->giveUpQueue();
  return true;
}

bool VarkonGS::reclaimLineRoom(const std::string* address, const LineChannel* asking) {
  Client* payer = nullptr;
  std::pair<bool, Millis> payerRank;
  for (const auto& client : clients_) {
    const std::optional<Millis> begun = client->lineBegunAt();
    if (!begun || client->holds(asking) ||
        !holdsRoomOf(*client, address, client->heldLineBytes(), kFreeLineBytes))
      continue;
    // Here the smaller rank pays, unlike in the send room: an unseated client whose line began at
    // 900 ms, {false, 900}, goes before a seated one from 100 ms, {true, 100}.
    const std::pair<bool, Millis> rank{games_.isSeatedInRunningGame(*client), *begun};
    if (!payer || rank < payerRank) {
      payer = client.get();
      payerRank = rank;
    }
  }
  if (!payer) return false;
  payer->giveUpQueue();
  return true;
}

void VarkonGS::forget(const std::string& address) {
  const auto peer = peers_.find(address);
  // Call it once for each connection that has gone, and only after the client is destroyed:
  // erasing the peer destroys the rooms that its clients point to.
  if (peer != peers_.end() && --peer->second.connections == 0) peers_.erase(peer);
}

std::size_t VarkonGS::getHeldLineBytes() const {
  return sumOver(clients_, &Client::heldLineBytes);
}

std::size_t VarkonGS::getQueuedBytes() const {
  return sumOver(clients_, &Client::queuedBytes);
}

void VarkonGS::add(std::unique_ptr<Client> client) {
  // The greeting is sent before the client can be found in the list, so it is the first thing sent
  // to every connection.
  client->send(encodeServerMessage(msg::Handshake{}));
  clients_.push_back(std::move(client));
}

void VarkonGS::drop(Client& client) {
  // Only addresses are compared, so the condition can still be asked of the remaining clients
  // after this one is destroyed. The caller's reference is dead once this returns.
  dropAll([&](const Client& other) { return &other == &client; });
}

// The condition is asked twice of each client, before and after the removals from games, so its
// answer must not depend on whether a client is in a game now.
void VarkonGS::dropAll(const std::function<bool(const Client&)>& condition) {
  std::vector<std::string> addresses;
  for (const auto& client : clients_) {
    if (!condition(*client)) continue;
    games_.remove(*client);
    if (client->isStandAlone()) continue;
    if (client->isPending()) endHandshake(*client);
    addresses.push_back(client->getPeerAddress());
  }
  // The clients must still exist while they leave their games, and must be gone before their peers
  // are.
  std::erase_if(clients_, [&](const auto& client) { return condition(*client); });
  for (const std::string& address : addresses) forget(address);
}

void VarkonGS::endHandshake(const Client& client) {
  --inHandshake_;
  // The peer's entry must still exist, so this comes before the address is forgotten. Stand-alone
  // clients were never counted and must not get here.
  --peers_.at(client.getPeerAddress()).inHandshake;
}

void VarkonGS::onClientData(Client& client, const Json& message) {
  const ClientMessage request = decodeClientMessage(message);
  if (client.isPending()) return shakeHands(client, request);
  // Pings, unknown messages and repeated handshakes do not count as activity, so a client that
  // sends nothing else can still be picked as the idlest. Chat counts even when it is then held
  // back.
  if (!std::holds_alternative<msg::Ping>(request) && !std::holds_alternative<msg::Unknown>(request) &&
      !std::holds_alternative<msg::Handshook>(request))
    client.noteRequest();
  std::visit(Overloaded{[](const msg::Unknown&) {}, [](const msg::Handshook&) {}, [](const msg::Ping&) {},
                        [&](const msg::GlobalMsg& line) {
                          if (client.mayChat()) relayToLobby(client, line);
                        },
                        [&](const msg::GameMsg& line) {
                          if (client.mayChat()) games_.handle(client, line);
                        },
                        [&](const auto& forGames) { games_.handle(client, forGames); }},
             request);
}

void VarkonGS::shakeHands(Client& client, const ClientMessage& message) {
  const auto* answer = std::get_if<msg::Handshook>(&message);
  if (!answer || answer->key != connection_key_) {
    tellRefusal(client.getPeerAddress(), answer ? "wrong key" : "no handshake");
    return drop(client);
  }
  // Counted out while still pending, so that a later drop, which counts out pending clients only,
  // does not do it twice.
  if (!client.isStandAlone()) endHandshake(client);
  client.completeHandshake(*answer);

  const PlayerRecord player = readPlayerRecord(*answer->data);
  const rules::RulesData* rules = games_.rulesFor(player.gameName);
  if (!rules) return tellRefusal(client.getPeerAddress(), "a game that this server does not run");
  // Only the key decides whether the connection stays. An old build gets no confirmation, yet is
  // still sent newer rules below.
  if (rules->clientMinBuild <= player.clientBuildNum) {
    client.send(encodeServerMessage(msg::ClientConfirmed{client.getId()}));
  } else {
    tellRefusal(client.getPeerAddress(),
                fmt::format("build {} is older than {}", player.clientBuildNum, rules->clientMinBuild));
  }
  // With rules at version 12, a client at 11 is sent them, while one at 12 or above is not.
  if (rules->version > player.metaDataVersion) {
    client.send(
        encodeServerMessage(msg::MetaDataUpdate{std::make_shared<const Json>(encodeRulesData(*rules))}));
    client.noteMetaDataVersion(rules->version);
  }
}

void VarkonGS::tellRefusal(const std::string& address, std::string_view why) {
  const Millis now = environment_.loop.now();
  if (now >= refusalsSince_ + kRefusalPeriod) {
    refusalsSince_ = now;
    refusalsTold_ = 0;
  }
  // Of seven refusals in one period, four are printed and three counted. The next one printed, in
  // a later period, adds that three more came before it.
  if (refusalsTold_ == kRefusalsToldPerSecond) {
    ++refusalsUntold_;
    return;
  }
  ++refusalsTold_;
  std::string line = fmt::format("refused {}: {}", address, why);
  if (refusalsUntold_ > 0)
    line += fmt::format(" ({} more before, not told)", std::exchange(refusalsUntold_, 0));
  environment_.print(line);
}

void VarkonGS::relayToLobby(const Client& sender, const msg::GlobalMsg& line) {
  // Cut as the players' clients would cut it, so that no one is sent more than they show.
  const std::string text = utf8Truncate(sender.getPlayerHandle() + ": " + line.text, kMaxChatBytes);
  // Encoded once, and the same line is shared by all who receive it. The sender's id, not the
  // handle, decides whose share of the queue it uses.
  lobbyChat_.offer(sender.getId(), Client::chatLine(encodeServerMessage(msg::GlobalMsg{text})));
  passOnLobbyChat();
}

void VarkonGS::passOnLobbyChat() {
  const Millis now = environment_.loop.now();
  if (const std::optional<SharedLine> line = lobbyChat_.next(now)) {
    for (const auto& client : clients_) {
      // Whoever is in the lobby now gets the line, its sender included; one who has since joined a
      // game does not.
      if (!client->isPending() && !client->isInGame()) client->sendChat(*line);
    }
  }
  const std::optional<Millis> nextAt = lobbyChat_.nextAt();
  // Every chat line offered comes through here, so a running timer is left alone. A line still
  // waiting is always due later than now, because either one was just passed on or the period has
  // not run out.
  if (nextAt && !lobbyChatTimer_.active())
    lobbyChatTimer_ = environment_.loop.after(*nextAt - now, [this] { passOnLobbyChat(); });
}

}  // namespace velmora::gs
