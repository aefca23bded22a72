/*
 * Checks what the program learns from its surroundings and what it hands to the desktop.
 * Environment variables come from a map and files from temporary folders, so the results do not
 * depend on the machine. Commands for the desktop are recorded instead of run, except for one
 * attempt to start a program that does not exist.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "base/files.h"
#include "platform/system/desktop_launcher.h"
#include "platform/system/device.h"
#include "platform/system/folders.h"

namespace velmora::platform {
namespace {

using testing::ElementsAre;
using Variables = std::map<std::string, std::string>;

// The returned function keeps its own copy of the map, so it may outlive a temporary argument. A
// variable that is not in the map reads as empty.
Environment environmentOf(const Variables& variables) {
  return [variables](const char* name) { return variables.contains(name) ? variables.at(name) : ""; };
}

TEST(Device, LanguageAndCountryAreReportedApart) {
  const TemporaryFolder documents;
  // `LC_ALL` beats `LANG`, and `LANGUAGE` beats it too, with the first entry of its list. That
  // entry names no country, so the country stays empty and is not borrowed from `LANG`. Encoding
  // and modifier are cut off, and "C" or nothing at all gives en/US.
  const std::pair<Variables, std::string> cases[] = {
      {{{"LANG", "pt_BR.UTF-8"}}, "pt/BR"},
      {{{"LANG", "en_GB"}, {"LC_ALL", "de_DE@euro"}}, "de/DE"},
      {{{"LANG", "en_GB"}, {"LANGUAGE", "th:en"}}, "th/"},
      {{{"LANG", "C.UTF-8"}}, "en/US"},
      {{}, "en/US"},
  };
  for (const auto& [variables, expected] : cases) {
    const Device device = detectDevice(documents.path(), environmentOf(variables));
    EXPECT_EQ(device.language + "/" + device.country, expected);
  }
}

TEST(Device, EachDocumentsFolderKeepsAnIdOfItsOwn) {
  const TemporaryFolder one;
  const TemporaryFolder other;
  const std::string id = detectDevice(one.path()).id;
  // The second call has to find the id that the first one left in the folder.
  EXPECT_EQ(detectDevice(one.path()).id, id);
  EXPECT_NE(detectDevice(other.path()).id, id);
}

TEST(Folders, DocumentsFollowTheXdgRules) {
  EXPECT_EQ(defaultDocumentsFolder(environmentOf({{"XDG_DATA_HOME", "/d"}, {"HOME", "/h"}})), "/d/velmora");
  // A relative `XDG_DATA_HOME` is ignored, and the default below `HOME` is used.
  EXPECT_EQ(defaultDocumentsFolder(environmentOf({{"XDG_DATA_HOME", "d"}, {"HOME", "/h"}})),
            "/h/.local/share/velmora");
}

TEST(Folders, ResourcesAreFoundFromTheProgram) {
  const TemporaryFolder folder;
  const Path& root = folder.path();
  writeFile(root / "tree/res/a", "");
  writeFile(root / "usr/share/velmora/res/a", "");
  // In a build tree the search climbs from the program to a `res` folder, at either depth. An
  // installed program finds its resources under `share`.
  EXPECT_EQ(findResourceFolder(root / "tree/build/bin/velmora"), root / "tree/res");
  EXPECT_EQ(findResourceFolder(root / "tree/build/debug/bin/velmora"), root / "tree/res");
  EXPECT_EQ(findResourceFolder(root / "usr/bin/velmora"), root / "usr/share/velmora/res");
  EXPECT_EQ(findResourceFolder(root / "a/b/c/velmora"), std::nullopt);
}

struct LauncherTest : testing::Test {
  std::vector<Command> commands;
  // Stands in for starting a process: it records the command and claims success.
  DesktopLauncher launcher{[this](const Command& command) {
    commands.push_back(command);
    return true;
  }};
};

TEST_F(LauncherTest, OpensWebAddressesButNoFilesOrOptions) {
  for (const char* url : {"", "--help", "/bin/sh", "file:///bin/sh", "javascript:alert(1)"}) {
    EXPECT_FALSE(launcher.openUrl(url)) << url;
  }
  // The address is one argument of a list and not part of a shell line, so `$(id)` and `;` stay
  // plain characters.
  EXPECT_TRUE(launcher.openUrl("https://a.test/?q=$(id);x"));
  // Exactly one command also shows that the refused addresses started nothing.
  EXPECT_THAT(commands, ElementsAre(Command{"xdg-open", "https://a.test/?q=$(id);x"}));
  EXPECT_FALSE(spawnDetached({"velmora-no-such-handler"}));
}

TEST_F(LauncherTest, MailIsComposedAsPlainText) {
  launcher.composeMail({.to = "help@a.test",
                        .subject = "Hello",
                        .htmlBody = "<html><div>a &lt;b&gt; &amp;lt;</div><br>c</html>",
                        .attachments = {{"/d/log.txt", "application/text"}}});
  // Tags become line breaks, one for the end of the `div` and one for the `br`. Entities are
  // decoded once, so `&amp;lt;` ends as `&lt;` and not as `<`.
  EXPECT_THAT(commands, ElementsAre(Command{"xdg-email", "--utf8", "--subject", "Hello", "--body",
                                            "a <b> &lt;\n\nc", "--attach", "/d/log.txt", "help@a.test"}));
}

}  // namespace
}  // namespace velmora::platform
