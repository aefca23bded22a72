/*
 * Writes console lines, dumps JSON values for debugging and makes random ids.
 */
#include "gs/utils.h"

#include <iostream>

#include "base/crypto.h"
#include "base/json.h"

namespace velmora::gs {

void Environment::print(std::string_view line) const {
  if (console) console(line);
}

void Environment::p(const Json& value) const {
  if (isSet(value)) print(tableToString(value));
}

void printLine(std::string_view line) {
  std::cout << line << '\n' << std::flush;
}

std::string uuid() {
  constexpr std::size_t kIdBytes = 5;
  // Each byte becomes two hexadecimal digits, so 5 bytes give 10 characters.
  return toHex(secureRandomBytes(kIdBytes));
}

}  // namespace velmora::gs
