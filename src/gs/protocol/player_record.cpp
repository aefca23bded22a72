/*
 * Converts between a `PlayerRecord` and its JSON object. The two directions are not mirror images:
 * writing adds a device name fixed at compile time, which reading leaves aside, and reading
 * accepts any shape of input, because a default stands in for what it cannot use.
 */
#include "gs/protocol/player_record.h"

#include "base/json.h"

namespace velmora::gs {
namespace {

#if defined(__ANDROID__)
constexpr const char* kDevice = "android";
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
constexpr const char* kDevice = "ios";
#else
constexpr const char* kDevice = "unknown";
#endif

}  // namespace

Json toJson(const PlayerRecord& record) {
  Json json = Json::object();
  putIfPresent(json, "email", record.email);
  json["xp"] = record.xp;
  json["win"] = record.win;
  json["play"] = record.play;
  json["rank"] = record.rank;
  json["gameName"] = record.gameName;
  json["deviceId"] = record.deviceId;
  json["deviceModel"] = record.deviceModel;
  json["clientBuildNum"] = record.clientBuildNum;
  json["targetAppStore"] = record.targetAppStore;
  json["metaDataVersion"] = record.metaDataVersion;
  json["device"] = kDevice;
  return json;
}

// A missing `gameName` comes out empty and not as `kGameKey`: the initializer below sets the
// member, so the struct's own default does not apply. Only `email` keeps the difference between
// absent and empty.
PlayerRecord readPlayerRecord(const Json& json) {
  const auto number = [&](std::string_view key) { return asInt(member(json, key)).value_or(0); };
  const auto text = [&](std::string_view key) { return asString(member(json, key)).value_or(""); };
  return {
      .email = asString(member(json, "email")),
      .xp = number("xp"),
      .win = number("win"),
      .play = number("play"),
      .rank = number("rank"),
      .gameName = text("gameName"),
      .deviceId = text("deviceId"),
      .deviceModel = text("deviceModel"),
      .clientBuildNum = number("clientBuildNum"),
      .targetAppStore = text("targetAppStore"),
      .metaDataVersion = number("metaDataVersion"),
  };
}

}  // namespace velmora::gs
