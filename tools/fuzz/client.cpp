// Fuzzes the client through its socket. The input is what a server sends, except that a line "x" cuts the
// connection. A computer player sits behind the client, so whatever the decoders let through is also used.
#include <sstream>

#include "bot/bot.h"
#include "fuzzer.h"
#include "gs/net/line_channel.h"
#include "lan/lan.h"
#include "lan/raw_peer.h"
#include "rules/codec/rules_data_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  EventLoop loop(EventLoop::Clock::Virtual);
  lan::Lan lan(loop);
  lan::Host& host = lan.addHost();
  const auto listener = host.listen({host.getIP(), gs::gameServerRemotePort}).socket;

  gs::VarkonGSClient client({loop, host});
  const bot::Bot bot(loop, client, {.game = bot::localGame(gs::GameStartAction::CREATE, 2)});
  const Subscription onPush = client.events.ClientGameMetaDataUpdate.on([](const Json& table) {
    rules::RulesData rules = rules::consts_nevix();
    mergeRulesData(rules, table);
  });
  client.connect({listener->ownEnd(), "player", bot::currentBuild(), "key", true});

  std::optional<lan::RawPeer> server;
  const auto accept = [&] {
    if (auto socket = listener->accept()) server.emplace(std::move(socket));
    return server.has_value();
  };
  std::istringstream input(std::string(data, data + size));
  for (std::string line; std::getline(input, line) && loop.runUntil(accept, 5s);) {
    if (line == "x") {
      server.reset();
    } else {
      server->say(line);
      loop.advance(gs::kPollPeriod);
    }
  }
  return 0;
}
