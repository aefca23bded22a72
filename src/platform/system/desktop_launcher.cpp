/*
 * Turns requests to open an address or write a mail into argument lists for xdg-open and
 * xdg-email, and starts them through spawn_, by default spawnDetached. Each text travels as an
 * argument of its own, so quotes and spaces in it need no escaping.
 */
#include "platform/system/desktop_launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/net/url.h"

namespace velmora::platform {
namespace {

/// What a piece of markup at the start of `html` reads as, and how long that piece is.
std::pair<std::string_view, std::size_t> readMarkup(std::string_view html) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kReadings{{
      {"<br>", "\n"},
      {"</div>", "\n"},
      {"&lt;", "<"},
      {"&gt;", ">"},
      {"&amp;", "&"},
      {"&quot;", "\""},
      {"&#39;", "'"},
  }};
  // Every piece is read once and never rescanned: "&amp;lt;" gives "&" and then "lt;", so the text
  // shows "&lt;" and not "<".
  for (const auto& [markup, reading] : kReadings) {
    if (html.starts_with(markup)) return {reading, markup.size()};
  }
  // Other tags vanish: "<b>" has its ">" at 2, so 3 characters go. Without a ">" the rest of the
  // text is dropped. `html` must not be empty, or size() - 1 would wrap round.
  if (html.starts_with('<')) return {"", std::min(html.find('>'), html.size() - 1) + 1};
  return {html.substr(0, 1), 1};
}

std::string plainText(std::string_view html) {
  std::string text;
  while (!html.empty()) {
    const auto [reading, length] = readMarkup(html);
    text += reading;
    html.remove_prefix(length);
  }
  return text;
}

}  // namespace

bool spawnDetached(const Command& command) {
  // posix_spawnp wants writable, null-terminated strings. The pointers lead into this copy, which
  // must stay unchanged until the call is over.
  Command words = command;
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // A browser outlives the game, and must not keep the game's ports open.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;

  // Waiting for the child keeps it from staying behind as a zombie; a thread does it so that the
  // caller need not block.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

DesktopLauncher::DesktopLauncher(std::function<bool(const Command&)> spawn) : spawn_(std::move(spawn)) {}

bool DesktopLauncher::openUrl(const std::string& url) {
  return (isWebOrStoreUrl(url) || urlScheme(url) == "mailto") && spawn_({"xdg-open", url});
}

bool DesktopLauncher::composeMail(const Mail& mail) {
  Command command{"xdg-email", "--utf8", "--subject", mail.subject, "--body", plainText(mail.htmlBody)};
  for (const MailAttachment& attachment : mail.attachments) {
    command.insert(command.end(), {"--attach", attachment.file.string()});
  }
  if (mail.to.starts_with('-')) return false;  // It would be read as an option.
  if (!mail.to.empty()) command.push_back(mail.to);
  return spawn_(command);
}

}  // namespace velmora::platform
