/// A launcher that opens nothing and remembers what it was asked to.
#pragma once

#include <string>
#include <vector>

#include "platform/system/launcher.h"

namespace velmora::fakes {

struct FakeLauncher final : platform::Launcher {
  std::vector<std::string> urls;
  std::vector<platform::Mail> mails;
  bool works = true;

  bool openUrl(const std::string& url) override {
    urls.push_back(url);
    return works;
  }

  bool composeMail(const platform::Mail& mail) override {
    mails.push_back(mail);
    return works;
  }
};

}  // namespace velmora::fakes
