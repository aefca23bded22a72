#include "platform/controls/fitted_text.h"

#include <algorithm>
#include <cmath>

namespace velmora::platform {

void shrinkToFit(const Text& text, Size room) {
  const Size size = text.size();
  const double excess = std::max(size.width / room.width, size.height / room.height);
  if (excess > 1) text.setFontSize(std::max(1.0, std::floor(text.style().size / excess)));
}

}  // namespace velmora::platform
