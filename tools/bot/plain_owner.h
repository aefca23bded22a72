/// Stands in for the app above the client manager, and notes what the manager asks of it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bot/bot.h"
#include "gs/client_owner.h"

namespace velmora::bot {

// Its public fields are both the answers and the notes: a holder can set `record` and
// `metaDataVerdict` before the manager asks, and read the count and the titles afterwards.
class PlainOwner final : public gs::ClientOwner {
 public:
  PlainOwner(std::string name, gs::ConnectionSettings settings)
      : name_(std::move(name)), settings_(std::move(settings)) {}

  gs::PlayerRecord record = currentBuild();
  // Given for whatever table arrives, since `updateMetaData` does not look at it.
  gs::MetaDataVerdict metaDataVerdict = gs::MetaDataVerdict::Refused;
  int metaDataForgotten = 0;
  // In the order shown, repeats included.
  std::vector<std::string> alertTitles;

  std::optional<std::string> handle() const override { return name_; }
  gs::PlayerRecord playerData() const override { return record; }
  gs::ConnectionSettings connectionSettings() const override { return settings_; }
  gs::MetaDataVerdict updateMetaData(const Json& /*table*/) override { return metaDataVerdict; }
  void forgetHostsMetaData() override { ++metaDataForgotten; }
  bool askForUpdateIfTooOld() override { return false; }
  // Only the title is kept; the text and the button are dropped, and nothing waits for an answer.
  void showAlert(std::string_view titleKey, std::string_view /*textKey*/,
                 std::string_view /*buttonKey*/) override {
    alertTitles.emplace_back(titleKey);
  }

 private:
  std::string name_;
  gs::ConnectionSettings settings_;
};

}  // namespace velmora::bot
