/// The game server: it accepts connections, shakes hands with them and passes their requests on.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/json_fwd.h"
#include "base/lifetime.h"
#include "gs/discovery/game_instance_server.h"
#include "gs/server/client.h"
#include "gs/server/hosted_games.h"
#include "gs/server/lobby_chat.h"
#include "gs/utils.h"

namespace velmora::gs {

/// What one address, and all of them together, may hold. Players behind one router share its address.
/// Every byte of an unfinished line or a send queue counts in the whole server's room; what lies beyond a
/// connection's free bytes (`kFreeLineBytes`, `kFreeQueuedBytes`) counts in its address's room too, so that
/// a connection from a full address can still shake hands and chat. When a room is full, those pay who do
/// not read: first the chat that waits (for a game line), then the connection whose queue has moved for the
/// longest time not at all (`kStalledPolls` at least), or, for a line, the one whose unfinished line began
/// longest ago; a seated player of a running game last of all, and never for chat; never the asking
/// connection, which goes without its chat line or, for a game line, ends.
struct ServerLimits {
  std::size_t connectionsPerAddress = 64;
  std::size_t connectionsInAll = 6000;
  std::size_t lineRoomPerAddress = 16 * kMaxLineBytes;
  std::size_t lineRoomInAll = 64 * kMaxLineBytes;
  std::size_t sendRoomPerAddress = 16 * kMaxLineBytes;
  std::size_t sendRoomInAll = 64 * kMaxLineBytes;
  /// How many of `connectionsInAll` may be still in their handshake at once.
  std::size_t handshakesInAll = 1000;
  /// Games that are open (created, not yet started) at once. A household, a café's or a club's tables
  /// behind one router set up a few games at the same time; eight leaves room for that, while 160 games
  /// from three addresses list only 24, and a game list stays far within its line.
  std::size_t openGamesPerAddress = 8;
};

/// One of the three `serve` functions sets it going.
class VarkonGS {
 public:
  using MessageHandler = std::function<void(const Json& message)>;

  static constexpr Millis kCleanUpPeriod = 1555ms;
  /// A queue that has moved in the last second is not made to pay for room.
  static constexpr int kStalledPolls = 10;
  /// Time enough for a client to answer the handshake: a full house ends a connection that is still in its
  /// handshake after it before one that has shaken hands.
  static constexpr Millis kHandshakeGrace = 1s;

  /// The generator seeds the games.
  VarkonGS(Environment environment, std::string connectionKey, Random random, ServerLimits limits = {});
  VarkonGS(const VarkonGS&) = delete;
  VarkonGS& operator=(const VarkonGS&) = delete;
  /// Cancels the games and writes what is queued, so that no player is left waiting.
  ~VarkonGS();

  /// For single play: one connection with no socket. Returns the entry for the client's messages.
  MessageHandler serveStandAlone(const MessageHandler& client);
  /// Listens on the device's own address until a game closes, and advertises until a game starts.
  std::error_code serveLocalNetwork(Port port);
  /// Listens for good, and does not advertise.
  std::error_code serveDedicated(const Endpoint& ownEnd);
  /// Only while it listens.
  Endpoint ownEnd() const { return server_->ownEnd(); }

  /// Stops listening and advertising. Connections that are open go on being served.
  void StopServer();
  /// Stops, because the hosting player has gone for good. That player's last requests are still read. Then
  /// the games are cancelled, and those who were only waiting for one are disconnected.
  void retire();

  std::size_t getClientCount() const { return clients_.size(); }
  /// The memory that unfinished lines take.
  std::size_t getHeldLineBytes() const;
  /// What the send queues hold.
  std::size_t getQueuedBytes() const;
  std::size_t getGameCount() const { return games_.getGameCount(); }

 private:
  std::error_code listen(const Endpoint& ownEnd);
  void accept(std::unique_ptr<Stream> socket, const Client::Handlers& handlers);
  void add(std::unique_ptr<Client> client);
  /// Ends a connection so that a new one may come in, when the house is full or too many are in their
  /// handshake: with too many, the earliest in its handshake from the address that holds the most of those;
  /// else the earliest still in its handshake after `kHandshakeGrace`, or else the one that has made no
  /// request for longest of those in no game. Never a game's member. False when none may go.
  bool makeRoom();
  /// The address that holds the most connections in their handshake; none when none is.
  const std::string* addressOfMostHandshakes() const;
  /// The connection that came first of those still in their handshake after `waited`, from the address
  /// when one is given.
  Client* earliestInHandshake(const std::string* address, Millis waited) const;
  Client* idlestInNoGame() const;
  void drop(Client& client);
  /// Once its last connection has gone.
  void forget(const std::string& address);
  void dropAll(const std::function<bool(const Client&)>& condition);

  /// One console line for each connection turned away, at most a few a second, so that whoever runs the
  /// server can tell a wrong key or an old build from a server that cannot be reached.
  void tellRefusal(const std::string& address, std::string_view why);
  /// Counts a connection with a socket out of those in their handshake.
  void endHandshake(const Client& client);
  void onClientData(Client& client, const Json& message);
  void shakeHands(Client& client, const ClientMessage& message);
  void relayToLobby(const Client& sender, const msg::GlobalMsg& line);
  /// Sends the lobby's next line to everyone in it, when its turn has come, and waits for the one after.
  void passOnLobbyChat();
  /// Frees room for `asking` in a full room of the whole server, or of an address when one is given, as
  /// `ServerLimits` tells; false when no one can pay.
  bool reclaimSendRoom(const std::string* address, const LineChannel* asking, bool forChat);
  bool reclaimLineRoom(const std::string* address, const LineChannel* asking);
  /// Whether the client draws on the room of the address, or on the whole server's when none is given,
  /// beyond what it holds for free there.
  static bool holdsRoomOf(const Client& client, const std::string* address, std::size_t held,
                          std::size_t free);

  Environment environment_;
  std::string connection_key_;
  ServerLimits limits_;
  struct Peer {
    Peer(const ServerLimits& limits, VarkonGS& server, const std::string& address)
        : lines(limits.lineRoomPerAddress, &server.lineRoom_,
                [&server, address](const LineChannel* asking, bool /*forChat*/) {
                  return server.reclaimLineRoom(&address, asking);
                }),
          sendQueues(limits.sendRoomPerAddress, &server.sendRoom_,
                     [&server, address](const LineChannel* asking, bool forChat) {
                       return server.reclaimSendRoom(&address, asking, forChat);
                     }) {}
    std::size_t connections = 0;
    std::size_t inHandshake = 0;
    LineRoom lines;
    LineRoom sendQueues;
  };
  LineRoom lineRoom_{limits_.lineRoomInAll, nullptr, [this](const LineChannel* asking, bool /*forChat*/) {
                       return reclaimLineRoom(nullptr, asking);
                     }};
  LineRoom sendRoom_{limits_.sendRoomInAll, nullptr, [this](const LineChannel* asking, bool forChat) {
                       return reclaimSendRoom(nullptr, asking, forChat);
                     }};
  /// When a search for someone to pay for a chat line last found none; chat waits a poll before the next.
  Millis chatReclaimFailedAt_{-kPollPeriod};
  /// Connections with a socket still in their handshake.
  std::size_t inHandshake_ = 0;
  /// By address; before the connections, which take their room.
  std::map<std::string, Peer> peers_;
  /// Before the games, which point to them.
  std::vector<std::unique_ptr<Client>> clients_;
  HostedGames games_;
  LobbyChat lobbyChat_;
  Timer lobbyChatTimer_;
  std::optional<gameInstanceServer> server_;
  Millis nextPhase_{0};
  Millis refusalsSince_{0};
  int refusalsTold_ = 0;
  int refusalsUntold_ = 0;
  Timer queue_timer_;
  Timer retirement_;
  Subscriptions subscriptions_;
  Lifetime lifetime_;
};

}  // namespace velmora::gs
