/*
 * Fills a Device from uname, a stored id and the locale variables; what cannot be found out keeps
 * the default set in the struct.
 */
#include "platform/system/device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>

#include "base/crypto.h"
#include "base/files.h"

namespace velmora::platform {
namespace {

constexpr std::size_t kIdLength = 32;

std::string storedDeviceId(const std::filesystem::path& documents) {
  const std::filesystem::path file = documents / "device-id";
  std::string id = readFile(file).value_or("");
  const auto isHexDigit = [](unsigned char c) { return std::isxdigit(c) != 0; };
  // A missing file reads as empty and fails the length test, as does a damaged one, so both get a
  // new id. Sixteen random bytes make the 32 hex digits.
  if (id.size() != kIdLength || !std::ranges::all_of(id, isHexDigit)) {
    id = toHex(secureRandomBytes(kIdLength / 2));
    writeFile(file, id);  // On a read-only disk the id lasts for this run only.
  }
  return id;
}

/// The locale that messages are wanted in, cut down to "pt_BR"; empty when none is chosen.
std::string messageLocale(const Environment& environment) {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = environment(variable);
    // LANGUAGE may hold a list, of which the first entry counts: "pt_BR:en" gives "pt_BR".
    // "de_DE.UTF-8" gives "de_DE".
    std::string locale = value.substr(0, value.find_first_of(".@:"));
    // "C" ends the search rather than passing it on to the next variable, and the device keeps its
    // default locale. "C.UTF-8" has been cut to "C" by now.
    if (locale == "C" || locale == "POSIX") return {};
    if (!locale.empty()) return locale;
  }
  return {};
}

void readLocale(const Environment& environment, Device& device) {
  const std::string locale = messageLocale(environment);
  if (locale.empty()) return;
  const std::size_t separator = locale.find('_');
  device.localeId = locale;
  device.language = locale.substr(0, separator);
  // "pt_BR" splits into "pt" and "BR"; a bare "pt" clears the default country.
  device.country = separator == std::string::npos ? "" : locale.substr(separator + 1);
}

}  // namespace

Device detectDevice(const std::filesystem::path& documents, const Environment& environment) {
  Device device;
  if (utsname system{}; uname(&system) == 0) {
    device.platformName = system.sysname;
    device.platformVersion = system.release;
    device.modelSpecific = system.machine;
    device.name = system.nodename;
  }
  device.id = storedDeviceId(documents);
  readLocale(environment, device);
  return device;
}

}  // namespace velmora::platform
