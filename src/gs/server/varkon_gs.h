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
#include "gs/utils.h"

namespace velmora::gs {

/// What one address, and all of them together, may hold. Players behind one router share its address.
/// Beyond its free bytes (`kFreeLineBytes`), an unfinished line takes room from its address and from the
/// whole server, and a line that finds none ends its connection. A send queue beyond its free bytes
/// (`kFreeQueuedBytes`) takes room so too, but who pays when the room is full is the one who holds it: when
/// an address's room is full, its longest queue goes, and when the whole server's is, the longest queue of
/// the address that holds the most. The asking queue goes only when it would be that one itself. Strangers
/// who never read therefore lose their own connections, and not a seated player whose queue is short.
struct ServerLimits {
  std::size_t connectionsPerAddress = 64;
  std::size_t lineRoomPerAddress = 16 * kMaxLineBytes;
  std::size_t lineRoomInAll = 64 * kMaxLineBytes;
  std::size_t sendRoomPerAddress = 16 * kMaxLineBytes;
  std::size_t sendRoomInAll = 64 * kMaxLineBytes;
};

/// One of the three `serve` functions sets it going.
class VarkonGS {
 public:
  using MessageHandler = std::function<void(const Json& message)>;

  static constexpr Millis kCleanUpPeriod = 1555ms;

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
  void drop(Client& client);
  /// Once its last connection has gone.
  void forget(const std::string& address);
  void dropAll(const std::function<bool(const Client&)>& condition);

  /// One console line for each connection turned away, at most a few a second, so that whoever runs the
  /// server can tell a wrong key or an old build from a server that cannot be reached.
  void tellRefusal(const std::string& address, std::string_view why);
  void onClientData(Client& client, const Json& message);
  void shakeHands(Client& client, const ClientMessage& message);
  void relayToLobby(const Client& sender, const msg::GlobalMsg& line);
  /// Frees room in the whole server's send room for a queue that draws on `asking` and will hold `holding`.
  bool reclaimSendRoom(const LineRoom& asking, std::size_t holding);
  /// Drops the longest queue of the address, if it is longer than `above` and holds room; false when none is.
  bool dropLongestQueue(const std::string& address, std::size_t above);

  Environment environment_;
  std::string connection_key_;
  ServerLimits limits_;
  struct Peer {
    Peer(const ServerLimits& limits, VarkonGS& server, const std::string& address)
        : lines(limits.lineRoomPerAddress, &server.lineRoom_),
          sendQueues(limits.sendRoomPerAddress, &server.sendRoom_,
                     [&server, address](const LineRoom& /*asking*/, std::size_t holding) {
                       return server.dropLongestQueue(address, holding);
                     }) {}
    std::size_t connections = 0;
    LineRoom lines;
    LineRoom sendQueues;
  };
  LineRoom lineRoom_{limits_.lineRoomInAll};
  LineRoom sendRoom_{limits_.sendRoomInAll, nullptr, [this](const LineRoom& asking, std::size_t holding) {
                       return reclaimSendRoom(asking, holding);
                     }};
  /// By address; before the connections, which take their room.
  std::map<std::string, Peer> peers_;
  /// Before the games, which point to them.
  std::vector<std::unique_ptr<Client>> clients_;
  HostedGames games_;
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
