// Fuzzes the reader of the remote configuration. The input is "data.txt", which must never come to name a
// file outside the documents folder, or an address that the app may not talk to.
#include <cstdlib>

#include "base/files.h"
#include "base/json.h"
#include "fuzzer.h"
#include "platform/net/url.h"
#include "services/remote_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  const auto config = parseJsonObject(std::string(data, data + size));
  if (!config) return 0;

  app::AppState state;
  app::Consts consts;
  for (const services::Offer& offer : services::applyRemoteConfig(*config, state, consts)) {
    const Path picture = (Path("/documents") / offer.promo.im).lexically_normal();
    if (picture.parent_path() != "/documents" || picture.extension() == ".json") std::abort();
    dumpJson(toJson(offer.promo));
  }
  for (const auto& address : {consts.ruleURL, consts.userDB_cloudAddress, state.publisherURL.value_or("")}) {
    if (!address.empty() && !platform::isServiceUrl(address)) std::abort();
  }
  return 0;
}
