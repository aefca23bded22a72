/// Starts the connection that a game's parameters ask for, with the in-app server where one is needed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/random.h"
#include "gs/game_params.h"
#include "gs/varkon_gs_manager.h"

namespace velmora::gs {

class VarkonGS;

enum class connectResults { ClientError = 1, ClientTimeout = 2, ClientConnectOK = 3 };

/// It lives as long as the app, since a host that has left still serves its last messages to the others.
class serverMediator {
 public:
  /// `data` is the text to show for a failure.
  using Listener = std::function<void(connectResults result, const std::string& data)>;

  /// The generator seeds the games of the in-app servers.
  serverMediator(Environment environment, varkonGSManager& client, const ClientOwner& owner, Random random);
  serverMediator(const serverMediator&) = delete;
  serverMediator& operator=(const serverMediator&) = delete;
  ~serverMediator();

  /// The listener hears every result for as long as the subscription is kept, never from inside `start`.
  [[nodiscard]] Subscription SetListener(Listener listener) { return results_.on(std::move(listener)); }

  /// Ends whatever connection there was and starts afresh, so it also serves to try again.
  void start(const GameParams& params);
  /// Closes the client's connection or ends its search, and stops the in-app server.
  void disconnect();

  bool isConnected() const { return isConnected_; }

 private:
  void playAlone(const ConnectionSettings& settings);
  void hostLocalGame(const ConnectionSettings& settings);
  void report(connectResults result, const std::string& data);

  Environment environment_;
  varkonGSManager& clientInstance_;
  const ClientOwner& owner_;
  Random random_;
  std::unique_ptr<VarkonGS> serverInstance_;
  /// Stopped servers whose joiners have not all gone yet.
  std::vector<std::unique_ptr<VarkonGS>> retiredServers_;
  bool isConnected_ = false;
  Signal<connectResults, std::string> results_;
  Subscriptions subscriptions_;
};

}  // namespace velmora::gs
