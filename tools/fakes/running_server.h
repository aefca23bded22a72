/// A real web server for a test to talk to. Whoever includes this links cpp-httplib.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace velmora::fakes {

/// Runs a server on a free loopback port for as long as it lives.
class RunningServer {
 public:
  explicit RunningServer(httplib::Server& server)
      : server_(server),
        port_(server.bind_to_any_port("127.0.0.1")),
        thread_([&server] { server.set_keep_alive_max_count(1).listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~RunningServer() { server_.stop(); }

  std::string url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server& server_;
  int port_;
  std::jthread thread_;
};

}  // namespace velmora::fakes
