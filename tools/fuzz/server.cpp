// Fuzzes the server through its sockets. Each line of the input is one step, named by its first character:
//   0 to 3  that connection sends the rest of the line. 3 has not shaken hands; the others have.
//   x       the connection named by the second character is cut, and a new one takes its number.
//   other   a second passes.
// "$G" stands for the id of the latest game, and "$0" to "$3" for each connection's first id.
// Whatever they do, a player who minds a game of its own must keep its connection.
#include <array>
#include <cstdlib>
#include <sstream>

#include "base/json.h"
#include "base/text.h"
#include "bot/bot.h"
#include "fuzzer.h"
#include "gs/net/line_channel.h"
#include "gs/protocol/codec.h"
#include "gs/server/varkon_gs.h"
#include "lan/lan.h"
#include "lan/raw_peer.h"

namespace velmora {
namespace {

constexpr const char* kKey = "key";
constexpr std::size_t kConnections = 4;

class Arena {
 public:
  Arena() {
    server_.serveDedicated({host_.getIP(), gs::gameServerRemotePort});
    for (std::size_t number = 0; number < kConnections; ++number) connect(number);
    bystander_.connect({server_.ownEnd(), "bystander", bot::currentBuild(), kKey});
    bystander_.createGame(bot::localGame(gs::GameStartAction::CREATE, 2));
    pass(1s);
  }

  void step(const std::string& line) {
    if (const auto sender = numberAt(line, 0)) {
      peers_[*sender]->say(withIds(line.substr(1)));
      pass(gs::kPollPeriod);
    } else if (const auto cut = numberAt(line, 1); cut && line[0] == 'x') {
      connect(*cut);
    } else {
      pass(1s);
    }
  }

  bool bystanderIsStillInItsGame() const { return bystander_.getGameId().has_value(); }

 private:
  static std::optional<std::size_t> numberAt(const std::string& line, std::size_t place) {
    if (place >= line.size()) return std::nullopt;
    const auto number = static_cast<std::size_t>(line[place] - '0');
    return number < kConnections ? std::optional(number) : std::nullopt;
  }

  void connect(std::size_t number) {
    peers_[number].emplace(host_, server_.ownEnd());
    if (number == kConnections - 1) return;
    const auto record = std::make_shared<const Json>(toJson(bot::currentBuild()));
    peers_[number]->say(dumpJson(gs::encodeClientMessage(gs::msg::Handshook{kKey, "player", record})));
  }

  std::string withIds(std::string line) const {
    for (std::size_t number = 0; number < kConnections; ++number) {
      line = replaceAll(line, "$" + std::to_string(number), firstIds_[number]);
    }
    return replaceAll(line, "$G", gameId_);
  }

  void pass(Millis time) {
    loop_.advance(time);
    for (std::size_t number = 0; number < kConnections; ++number) {
      while (const auto line = peers_[number]->nextLine()) hear(number, *line);
    }
  }

  /// The server must never say what a client cannot read.
  void hear(std::size_t number, const std::string& line) {
    const gs::ServerMessage message = gs::decodeServerMessage(gs::parseLine(line));
    if (std::holds_alternative<gs::msg::Unknown>(message)) std::abort();
    if (const auto* created = std::get_if<gs::msg::GameCreate>(&message)) gameId_ = created->game_id;
    const auto* confirmed = std::get_if<gs::msg::ClientConfirmed>(&message);
    if (confirmed && firstIds_[number].empty()) firstIds_[number] = confirmed->id;
  }

  EventLoop loop_{EventLoop::Clock::Virtual};
  lan::Lan lan_{loop_};
  lan::Host& host_ = lan_.addHost();
  gs::VarkonGS server_{{loop_, host_}, kKey, Random(1)};
  gs::VarkonGSClient bystander_{{loop_, host_}};
  std::array<std::optional<lan::RawPeer>, kConnections> peers_;
  std::array<std::string, kConnections> firstIds_;
  std::string gameId_;
};

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmora::Arena arena;
  std::istringstream input(std::string(data, data + size));
  for (std::string line; std::getline(input, line);) arena.step(line);
  if (!arena.bystanderIsStillInItsGame()) std::abort();
  return 0;
}
