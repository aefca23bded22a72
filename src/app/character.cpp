/*
 * Keeps the player's counters and current game, and reports changes to User as new totals, not as
 * increments. New sets the current game aside and begins another; UpdateGameResults closes it and
 * raises the counters. The time in updateAt_ decides whether an account's record may be merged in.
 * Load and Save carry the counters, the current game and that time, but not the previous game.
 */
#include "app/character.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "app/consts.h"
#include "app/db_manager.h"
#include "app/user.h"
#include "base/json.h"

namespace velmora::app {
namespace {

// Adds in 64 bits, so the sum cannot overflow before it is clamped. A counter at the ceiling stays
// there. The new value is returned so that it can go straight into a report.
int raise(int& counter, int amount = 1) {
  const auto sum = std::clamp<std::int64_t>(std::int64_t{counter} + amount, 0, Statistics::kLargestCount);
  return counter = static_cast<int>(sum);
}

/// Reads "2026-01-31T23:59:59" as UTC, and ignores what follows the seconds.
std::optional<std::int64_t> readTimeStamp(const Json& value) {
  std::istringstream text(asString(value).value_or(""));
  std::tm time{.tm_sec = -1};
  text >> std::get_time(&time, "%Y-%m-%dT%H:%M:%S");
  // The seconds start at -1 so that a text which ends too early is caught even if the stream
  // reports no failure.
  if (text.fail() || time.tm_sec < 0) return std::nullopt;
  // Converts without the local time zone, which mktime would apply: "1970-01-02T00:00:00" gives
  // 86400 everywhere.
  return ::timegm(&time);
}

}  // namespace

void Character::New(gs::GameParams params) {
  params.name = Consts::shortGameName;
  prevGame_ = std::exchange(currGame_, std::move(params));
}

// Leaves updateAt_ alone, as submitQuit does, so neither makes the local record count as newer
// than the account's.
void Character::submitPlay() {
  user_.updateServerData({{"play", raise(stats_.play)}});
}

void Character::submitQuit() {
  user_.updateServerData({{"quit", raise(stats_.quit)}});
}

Character::Achieved Character::UpdateGameResults(int position, int score) {
  // Victory points are never below 0, so a game adds to the experience and never takes from it.
  score = std::max(score, 0);
  currGame_.score = score;
  currGame_.position = position;
  currGame_.hasEnded = true;
  updateAt_ = loop_.unixTime();

  const int players = currGame_.playerNum.value_or(Statistics::kSmallestGroup);
  GroupStatistics& group = stats_.group(players);
  // The total of plays is sent as it stands, because submitPlay raises it; the group's count is
  // raised here.
  Json changed{{"xp", raise(stats_.xp, score)},
               {"play", stats_.play},
               {groupKey(playGroupLdrName, players), raise(group.play)}};
  if (position == 1) {
    changed["win"] = raise(stats_.win);
    changed[groupKey(winGroupLdrName, players)] = raise(group.win);
  }
  // Both answers must be taken after the experience has grown and before the high score and rank
  // change below. Equalling the high score is not a new one.
  const Achieved achieved{.newHighScore = group.highScore < score,
                          .rankUp = stats_.xp >= getRankRequiredXP(stats_.rank + 1)};
  if (achieved.newHighScore) changed[groupKey(highScoreGroupLdrName, players)] = group.highScore = score;
  if (achieved.rankUp) changed["rank"] = raise(stats_.rank);

  user_.updateServerData(std::move(changed));
  return achieved;
}

void Character::UpdateFromServer(const Json& record, bool force) {
  const auto changedAt = readTimeStamp(member(record, "updatedAt"));
  // A record without a readable time is refused even when forced. With ours at 100, a record of 99
  // needs force and one of 100 does not.
  if (!changedAt || (*changedAt < updateAt_ && !force)) return;
  mergeStatistics(stats_, record);
  updateAt_ = *changedAt;
}

void Character::Load(const DBManager& db) {
  stats_ = {};
  mergeStatistics(stats_, db.get("characterStats"));
  currGame_ = gs::readGameParams(db.get("characterCurrGame"));
  // Without a stored time the record counts as changed now, so older account data is not taken
  // unless forced.
  updateAt_ = asInt64(db.get("characterUpdatedAt")).value_or(loop_.unixTime());
}

void Character::Save(DBManager& db) const {
  db.store("characterStats", toJson(stats_));
  // Nothing earns an achievement, so whatever the file held stays as it was.
  if (!db.get("characterAch").is_structured()) db.store("characterAch", Json::object());
  db.store("characterCurrGame", toJson(currGame_));
  db.store("characterUpdatedAt", updateAt_);
}

}  // namespace velmora::app
