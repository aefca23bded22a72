/// The cross-promotion's own two texts, in the app's languages.
#pragma once

#include <string_view>

namespace velmora::services {

struct FalquinTexts {
  std::string_view language;
  const char* press;     ///< The parent gate's instruction.
  const char* promoCTA;  ///< The call to action.
};

/// In English for a language that the table lacks.
const FalquinTexts& falquinTexts(std::string_view language);

}  // namespace velmora::services
