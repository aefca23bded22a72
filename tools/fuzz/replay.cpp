// Runs a fuzz target over the files of a folder, in builds without libFuzzer.
#include <fmt/core.h>

#include <cstdio>

#include "base/files.h"
#include "fuzzer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: {} FOLDER\n", argv[0]);
    return 2;
  }
  int replayed = 0;
  for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
    fmt::print(stderr, "{}\n", file.path().string());
    const std::string input = velmora::readFile(file).value();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    ++replayed;
  }
  return replayed > 0 ? 0 : 1;
}
