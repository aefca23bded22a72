/// A local network in memory, so that several apps can play each other on one virtual clock.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "gs/net/network.h"

namespace velmora::lan {

class Lan;
class Connection;

/// One device on the network. Several apps may share it, as programs share a computer.
class Host final : public gs::Network {
 public:
  Host(Lan& lan, std::string address);
  ~Host() override;

  /// Resets every connection to or from this device. Both ends notice at their next read.
  void cutConnections();
  /// Pulls the cable: nothing gets in or out, and both ends of each connection time out `kSilenceLimit`
  /// later. Plugging it back in allows new connections; the old ones stay dead.
  void setSilent(bool silent);
  /// Answers no connection, so that a dial to it waits until it gives up, while its datagrams still go
  /// out: as an address that a stranger advertises and where nothing is.
  void setDeaf(bool deaf) { deaf_ = deaf; }

  std::string getIP() override { return address_; }
  gs::Opened<gs::Listener> listen(const gs::Endpoint& ownEnd) override;
  std::unique_ptr<gs::Dialer> dial(const gs::Endpoint& peer) override;
  gs::Opened<gs::DatagramSender> openSender() override;
  gs::Opened<gs::DatagramReceiver> openReceiver(const gs::Endpoint& group) override;

  static constexpr Millis kSilenceLimit = 25s;

 private:
  class Listener;
  class Dialer;
  class Sender;
  class Receiver;

  std::optional<gs::Opened<gs::Stream>> connectTo(const gs::Endpoint& peer);
  void track(const std::shared_ptr<Connection>& connection);
  void breakConnections(std::errc error, Millis delay);
  void sendToAll(const std::optional<std::string>& group, gs::Port port, std::string_view text);

  Lan& lan_;
  std::string address_;
  bool silent_ = false;
  bool deaf_ = false;
  gs::Port nextFreePort_ = 40'000;
  std::map<gs::Port, Listener*> listeners_;
  std::vector<Receiver*> receivers_;
  std::vector<std::weak_ptr<Connection>> connections_;
};

/// It must outlive everything that uses its hosts.
class Lan {
 public:
  explicit Lan(const EventLoop& loop) : loop_(loop) {}

  /// The hosts get the addresses 10.0.0.1, 10.0.0.2 and so on.
  Host& addHost();
  /// For a server that is reached by name.
  Host& addHost(std::string address);

 private:
  friend class Host;

  const EventLoop& loop_;
  std::vector<std::unique_ptr<Host>> hosts_;
};

}  // namespace velmora::lan
