/// The entry that each fuzz target defines, and its way of reporting a broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

/// Nothing catches the exception, so the run ends with its text.
inline void expect(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(promise);
}
