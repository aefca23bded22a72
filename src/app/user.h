/// The local player's account: who they are, and the flows that register and log them in.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/settings.h"
#include "app/statistics.h"
#include "app/user_database.h"
#include "base/lifetime.h"

namespace velmora::app {

class DBManager;

class User {
 public:
  /// What the player types in the account popups.
  struct Identity {
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> password;  ///< Never stored.
  };
  using StatisticsSource = std::function<const Statistics&()>;

  User(const Settings& settings, UserDatabase& database, StatisticsSource statistics);

  const std::optional<std::string>& name() const { return identity_.name; }
  const std::optional<std::string>& email() const { return identity_.email; }
  void SetName(std::optional<std::string> name) { identity_.name = std::move(name); }
  void SetEMail(std::optional<std::string> email) { identity_.email = std::move(email); }
  void SetPassword(std::optional<std::string> password) { identity_.password = std::move(password); }
  /// All three at once, so that a failed flow can put them back.
  const Identity& identity() const { return identity_; }
  void setIdentity(Identity identity) { identity_ = std::move(identity); }

  /// Launches, and returns after a long absence.
  int playCount() const { return playCount_; }
  void countPlay() { ++playCount_; }
  /// True on every `period`th play. A period of 0 or less never comes round.
  bool isPlayMultipleOf(int period) const { return period > 0 && playCount_ % period == 0; }

  bool isRegistered() const { return isReg_.value_or(false); }
  /// True for an account that has only a nickname.
  bool isRegisteredAnonimously() const { return !identity_.email && !fbAuthData_ && !twAuthData_; }
  bool isLoggedIn() const { return loggedIn_; }
  bool declinedFullRegistr() const { return declineReg_; }
  void SetDeclineFullReg() { declineReg_ = true; }

  void SetIconRemoteURL(std::string address) { iconURL_ = std::move(address); }
  bool hasPostedToFacebook() const { return postedToFacebook_; }
  bool hasPostedToTwitter() const { return postedToTwitter_; }
  void setPostedToFacebook() { postedToFacebook_ = true; }
  void setPostedToTwitter() { postedToTwitter_ = true; }

  /// A named account that turns out to be unregistered is registered at once.
  void SetRegistered(bool flag);
  void Register(const Json& extraFields, ReplyCallback ok, ReplyCallback fail);
  /// Writes the name, the password and the e-mail address to the account.
  void UpdateRegistration(ReplyCallback ok, ReplyCallback fail);
  /// Logs a registered account in, and calls nothing for any other.
  void SilentLogin(ReplyCallback ok, ReplyCallback fail = {});
  /// Links this device to the one account that has this name and e-mail address.
  void CheckIfCanLogin(ReplyCallback ok, ReplyCallback fail);
  /// Sends nothing, and fails at once, unless logged in.
  void updateServerData(Json fields, ReplyCallback ok = {}, ReplyCallback fail = {});
  void sendPasswordReminder(const std::string& email, ReplyCallback callback);

  void Load(const DBManager& db);
  void Save(DBManager& db) const;

 private:
  void Login(ReplyCallback ok, ReplyCallback fail, bool force);
  void updateFromServer(const Json& answer);
  const std::string& passwordOrDefault();
  /// `fields` with the name and the stored authorisation data; nothing when there is none.
  std::optional<Json> withAuthData(Json fields) const;
  ReplyCallback whenSignedUp(ReplyCallback ok, ReplyCallback fail);
  ReplyCallback whenLoggedIn(ReplyCallback ok, ReplyCallback fail);

  const Settings& settings_;
  UserDatabase& database_;
  StatisticsSource statistics_;

  Identity identity_;
  UserSession session_;
  int playCount_ = 0;
  /// Unknown until the first log-in of the process, which falls back on the stored flag.
  std::optional<bool> isReg_;
  bool storedIsReg_ = false;
  bool loggedIn_ = false;
  bool declineReg_ = false;
  bool tutorialShown_ = false;
  bool postedToFacebook_ = false;
  bool postedToTwitter_ = false;
  std::optional<std::string> parseInstallID_;
  std::optional<std::string> iconURL_;
  // Only the service understands these, so they stay as JSON text.
  std::optional<std::string> fbAuthData_;
  std::optional<std::string> twAuthData_;
  Lifetime lifetime_;
};

}  // namespace velmora::app
