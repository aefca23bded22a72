/// Hands the player over to other programs: the browser, the store, the mail composer.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::platform {

struct MailAttachment {
  std::filesystem::path file;
  std::string mimeType;
};

struct Mail {
  std::string to;
  std::string subject;
  std::string htmlBody;
  std::vector<MailAttachment> attachments;
};

/// Both calls return at once, with false when nothing could be started.
class Launcher {
 public:
  virtual ~Launcher() = default;

  virtual bool openUrl(const std::string& url) = 0;
  virtual bool composeMail(const Mail& mail) = 0;
};

}  // namespace velmora::platform
