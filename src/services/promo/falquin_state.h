/// What the cross-promotion keeps between sessions, in "falquin.json".
#pragma once

#include <string>

#include "base/files.h"

namespace velmora::services {

/// A text is empty until there is one.
struct FalquinState {
  /// A missing or damaged file gives the empty state.
  static FalquinState load(const Path& documents);
  void save(const Path& documents) const;

  bool reg = false;
  std::string imName;  ///< Safe to use as a path in the documents folder.
  std::string promoText;
  std::string storeURL;  ///< As received: check it before opening it.
  std::string targetAppBundleId;
  std::string promoDay;  ///< "01" to "31".
};

}  // namespace velmora::services
