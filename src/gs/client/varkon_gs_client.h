/// The game-server client: it sends the player's requests and announces what the server says.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gs/client/client_events.h"
#include "gs/client/server_link.h"
#include "gs/discovery/seeker.h"
#include "gs/protocol/player_record.h"
#include "gs/utils.h"

namespace velmora::gs {

/// A stand-alone server's entry for the messages of its one client.
using InAppServer = std::function<void(const Json& message)>;

struct ConnectOptions {
  /// The server: an address, or one in this process.
  std::variant<Endpoint, InAppServer> server;
  std::optional<std::string> handle;
  PlayerRecord data;
  std::string key;
  bool ping = false;
};

/// Requests made before the server has confirmed the connection wait for that. Those that return a bool
/// return false when there is no server to wait for.
class VarkonGSClient {
 public:
  /// How long a server may take to confirm the client, and to answer a join or a rejoin.
  static constexpr Millis kHandshakeLimit = 10s;
  static constexpr Millis kJoinLimit = 5s;
  /// How long the client goes on trying the hosts that discovery hears before it reports that none
  /// confirmed it: past a few tries of a dead address, each of which takes the connect limit.
  static constexpr Millis kDiscoveryRetryLimit = 30s;
  /// Tries of hosts heard at once: far more than a network holds games, so that no crowd of strangers
  /// leaves the real host untried.
  static constexpr std::size_t kMostTries = 256;

  explicit VarkonGSClient(Environment environment);
  VarkonGSClient(const VarkonGSClient&) = delete;
  VarkonGSClient& operator=(const VarkonGSClient&) = delete;
  virtual ~VarkonGSClient();

  ClientEvents events;

  /// Returns at once; the outcome is an event.
  void connect(ConnectOptions options);
  /// Listens on the local network for as long as it takes, and connects on `port` to the hosts it hears,
  /// side by side, so that one that stalls keeps the others waiting for nothing. The first that confirms
  /// the client is kept and the others are closed; a host that failed is tried again only while no other is
  /// being tried. The options' server is not used. With none confirmed `kDiscoveryRetryLimit` after the
  /// first try, the last failure is reported.
  void connectToHeardHosts(ConnectOptions options, Port port);
  void stopLookingForServer() { seeker_.stop(); }
  /// Ends a connect that cannot even be tried, with a ClientError like any other.
  void failToConnect(std::error_code error);
  /// Writes what is queued and closes. It ends a search too, and forgets the game.
  virtual void disconnect();
  /// Connects again to the same server after the delay, and goes back into the game. With no server to
  /// connect to, it fails after the delay all the same.
  void reconnect(Millis delay = 3s);
  /// For a build that the server will never confirm, once the player has been told to update: the
  /// connection stays open, and neither the handshake's limit nor discovery's ends it.
  void stayUnconfirmed() {
    connectTimer_.cancel();
    discoveryRetries_.cancel();
  }
  /// True while a TCP connection is up, so never in stand-alone mode.
  bool isConnected() const;
  /// The address connected to, or being tried; none in stand-alone mode.
  std::optional<Endpoint> serverAddress() const;

  bool send(const ClientMessage& message);
  /// Handles one message from the server.
  void processMsg(const Json& message);

  bool getGames(const msg::GetGames& filter) { return send(filter); }
  bool sendGlobalMsg(std::string text) { return send(msg::GlobalMsg{std::move(text)}); }
  bool sendGameMsg(std::string text) { return send(msg::GameMsg{std::move(text)}); }

  void createGame(const GameParams& params);
  void joinGame(const GameParams& params);
  /// After a ClientError or a ClientTimeout. It ends in the game's players info, followed by its state once
  /// it has started, or else in a GameCancel or another failure.
  void rejoinGame();
  void cancelGame();
  void leaveGame();

  bool setPlayerLocation(rules::Seat seat);
  bool setAILocation(rules::Seat seat, std::optional<std::string> name = std::nullopt);
  void startGame();
  /// A move made while cut off is dropped: the game state that follows the rejoin asks for it again.
  bool submitTurnData(const rules::TurnData& move);

  const std::optional<std::string>& getGameId() const { return game_id_; }
  const std::optional<std::string>& getClientID() const { return clientID_; }
  /// 0 outside a started game.
  int getPlayerNum() const { return player_num_; }
  std::string getPlayerHandle() const;
  const rules::PlayersInfo& getPlayersInfo() const { return game_players_info_; }

  /// The debug print.
  void p(const Json& value) const { environment_.p(value); }

 private:
  /// What takes the client back into its game after a lost connection.
  struct Ticket {
    std::string oldGameId;
    /// One id, unless a rejoin was itself cut off: the server may then know the client by either.
    std::vector<std::string> oldClientIDs;
    int player_num = 0;
  };

  /// A host that discovery heard, being tried beside the others.
  struct Try {
    Endpoint server;
    std::unique_ptr<ServerLink> link;
    Timer handshakeLimit;
    /// The rules data that it pushed in place of a confirmation: its answer, should no other host confirm.
    std::optional<msg::MetaDataUpdate> pushed;
  };

  void open();
  ServerLink::Handlers handlersFor(int linkId);
  void opened();
  void close();
  void fail(std::error_code error, bool serverFellSilent);
  bool searchAgain(std::error_code error, bool serverFellSilent);
  void report(std::error_code error, bool serverFellSilent);

  void hear(const std::vector<std::string>& addresses);
  void startTry(const Endpoint& server);
  void onTryMessage(int linkId, const Json& message);
  void dropTry(int linkId, std::error_code error, bool serverFellSilent);
  void settleTries();
  bool takePushedAnswer();
  void adopt(int linkId);
  void write(const ClientMessage& message);
  msg::Handshook handshook() const;
  void enter(const ClientMessage& request);
  void askForGame();
  void enterGame(const std::string& gameId);
  void forgetGame();

  void on(const msg::Handshake& greeting);
  void on(const msg::ClientConfirmed& confirmation);
  void on(const msg::Pong& pong);
  void on(const msg::MetaDataUpdate& update);
  void on(const msg::GlobalMsg& line);
  void on(const msg::GameList& list);
  void on(const msg::GameCreate& created);
  void on(const msg::GameJoin& join);
  void on(const msg::GameLeave& leave);
  void on(const rules::PlayersInfo& info);
  void on(const msg::GameStart& start);
  void on(const rules::GameData& data);
  void on(const msg::GameMsg& line);
  void on(const msg::GameCancel& cancel);

  Environment environment_;
  Seeker seeker_;
  std::optional<ConnectOptions> options_;
  std::unique_ptr<ServerLink> link_;
  /// Tells the links' calls apart, so that one from a link that is gone does nothing.
  int linkId_ = 0;
  int lastLinkId_ = 0;
  bool confirmed_ = false;
  /// While discovery runs: the port of the hosts and the options to connect with.
  std::optional<std::pair<Port, ConnectOptions>> sought_;
  /// By link id, while discovery runs and no host has been chosen.
  std::map<int, Try> tries_;
  /// Hosts that failed since discovery began, and those of them heard again, to try once no other is.
  std::vector<Endpoint> failedHosts_;
  std::vector<Endpoint> heardAgain_;
  std::vector<ClientMessage> waiting_;
  std::optional<std::string> clientID_;

  /// The create or join that the server has not answered yet.
  std::optional<ClientMessage> entryRequest_;
  std::optional<Ticket> ticket_;
  std::optional<std::string> game_id_;
  int player_num_ = 0;
  rules::PlayersInfo game_players_info_;
  /// A game state is taken only when it answers a rejoin or an onlooker's seat request, and only once.
  bool stateOwed_ = false;

  Timer connectTimer_;
  /// Runs from the first try of a host that discovery heard until one confirms the client.
  Timer discoveryRetries_;
  /// What ended the last try, to be reported when the retries run out while the client searches.
  std::error_code lastError_;
  bool lastServerFellSilent_ = false;
  Timer joinTimer_;
  Timer ping_timer_;
};

}  // namespace velmora::gs
