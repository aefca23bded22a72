/*
 * Builds a strip of pages that slides sideways under a row of dots. The state sits in a PagerParts
 * attached to the view, and the Pager handle looks it up on each call. Taps and swipes meet in
 * listen, which turns pages through show, while a resize goes to layOut. Pages start at number 1
 * and current starts at 0, so a page has to be shown once before one is centred.
 */
#include "ui/pager.h"

#include <cmath>
#include <vector>

#include "ui/layout.h"

namespace velmora::ui {
namespace {

constexpr Millis kSlideTime = 500ms;
constexpr Millis kDotFadeTime = 250ms;
constexpr double kDotScale = 0.5;
constexpr double kDotsAboveBottom = 42;

struct PagerParts {
  PagerParts(const Kit& itsKit, const Group& view) : kit(itsKit) {
    listen(newShield(view, platform::kTransparent), {});
    strip = view.group();
    dots = view.group().centred();
  }

  // Both dots take their x before litDots grows, so they coincide; the page's x is read after it,
  // so the first page lies one width along.
  Group addPage() {
    const auto addDot = [this](int frame) {
      const Image dot = kit.assets.NewImage(dots, "stripPoint", frame, kDotScale);
      return dot.setColor(theme::headerColor).setX(pageCount() * dot.width());
    };
    addDot(1);
    litDots.push_back(addDot(2).setAlpha(0));
    return strip.group().setX(pageCount() * pageWidth());
  }

  void layOut(const Rect& safe) const {
    int number = 0;
    for (const Node& page : strip.children()) page.setX(++number * pageWidth());
    // A slide still running would carry the strip on to an x worked out for the old width.
    strip.cancelAnimations();
    strip.at(stripX(), kCentre.y);
    dots.at(kCentre.x, safe.bottom() - kDotsAboveBottom);
  }

  bool show(int number) {
    if (number < 1 || number > pageCount()) return false;
    if (current > 0) litDots.at(current - 1).animate({.alpha = 0, .time = kDotFadeTime});
    current = number;
    litDots.at(current - 1).animate({.alpha = 1, .time = kDotFadeTime});
    strip.animate({.x = stripX(), .time = kSlideTime, .easing = platform::Easing::OutQuad});
    return true;
  }

  void listen(const Node& node, Callback onTap) {
    node.onTouch([this, onTap = std::move(onTap)](const Touch& touch) {
      if (!touch.finished()) return true;
      const double dx = touch.offset().x;
      if (std::abs(dx) >= theme::swipeThresh) {
        if (show(current + (dx < 0 ? 1 : -1))) kit.music.playEventSound(Sound::draw);
      } else if (touch.ended() && onTap) {
        onTap();
      }
      return true;
    });
  }

  int pageCount() const { return static_cast<int>(litDots.size()); }
  double pageWidth() const { return kit.stage.metrics().full.width; }
  // Page n lies at n widths, so with width 1000 and page 2 shown the strip moves 2000 left of the
  // centre and that page's origin lands on it.
  double stripX() const { return kCentre.x - current * pageWidth(); }

  Kit kit;
  Group strip;
  Group dots;
  std::vector<Image> litDots;
  int current = 0;
};

}  // namespace

Group Pager::addPage() const {
  auto* parts = attached<PagerParts>();
  return parts != nullptr ? parts->addPage() : Group();
}

void Pager::showPage(int number) const {
  if (auto* parts = attached<PagerParts>()) parts->show(number);
}

Group Pager::dots() const {
  const auto* parts = attached<PagerParts>();
  return parts != nullptr ? parts->dots : Group();
}

void Pager::listenForTap(const Node& node, Callback onTap) const {
  if (auto* parts = attached<PagerParts>()) parts->listen(node, std::move(onTap));
}

Pager newPager(const Kit& kit, const Group& parent) {
  const Group view = parent.group();
  const PagerParts* parts = view.attach<PagerParts>(kit, view).get();
  onEveryResize(view, [parts](const platform::Metrics& metrics) { parts->layOut(metrics.safe); });
  return Pager(view.element());
}

}  // namespace velmora::ui
