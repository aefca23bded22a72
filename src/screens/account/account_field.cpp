/*
 * Checks the text typed into an account field and turns a failure into the stem of an alert's text
 * keys.
 */
#include "screens/account/account_field.h"

#include <fmt/core.h>

#include <regex>

namespace velmora::screens {
namespace {

constexpr std::size_t kMostBytes = 16;

}  // namespace

std::optional<std::string> AccountField::complaintAbout(std::string_view text) const {
  if (isValid(text)) return std::nullopt;
  // An empty nickname gives "userNameMissing", a bad one "userNameInvalid"; an empty text counts
  // as missing only because the check refuses it first.
  return fmt::format("user{}{}", name, text.empty() ? "Missing" : "Invalid");
}

bool isValidNickname(std::string_view text) {
  constexpr std::size_t kFewestBytes = 2;
  // Lengths are in bytes, so letters outside ASCII count more than once in UTF-8.
  return text.size() >= kFewestBytes && text.size() <= kMostBytes;
}

bool isValidMail(std::string_view text) {
  const std::regex address("[A-Za-z0-9.%+-]@[A-Za-z0-9.%+-]+\\.[A-Za-z0-9]{2}");
  return std::regex_search(text.begin(), text.end(), address);
}

bool isValidPassword(std::string_view text) {
  constexpr std::size_t kFewestBytes = 6;
  return text.size() >= kFewestBytes && text.size() <= kMostBytes;
}

}  // namespace velmora::screens
