/*
 * Keeps a count and its label in a group pinned to the safe area's top left. Showing it replays
 * the drop, and each addition rewrites the label and pulses it.
 */
#include "ui/extras/header.h"

#include "base/text.h"
#include "ui/animations.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace velmora::ui {
namespace {

constexpr double kInset = 8;
constexpr double kOvershoot = 12;
constexpr double kPulse = 0.15;

}  // namespace

Header::Header(const Kit& kit, platform::Scene& scene) : kit_(kit), scene_(scene) {
  const Rect& safe = kit.stage.metrics().safe;
  corner_ = scene.view.group().named("header").at(safe.left + kInset, safe.top + kInset).hide();
  pin(corner_, kTopLeft);
  label_ = newLabel(kit, corner_, "0", {.size = theme::titleFontSize, .font = theme::headerFontName});
  label_.setAnchor(0, 0);
}

void Header::Show(bool on) const {
  corner_.setVisible(on);
  // The label starts with its lower edge at the safe area's top, since the corner itself lies
  // kInset below that.
  if (on) moveTransition(kit_, scene_, label_.setY(-Height() - kInset), {.by = {0, kOvershoot}});
}

void Header::onBegin() {
  count_ = 0;
  // The bare digit stands until addToCount puts the word before it.
  label_.setText("0");
}

void Header::addToCount(int turns) {
  count_ += turns;
  label_.setText(kit_.i10l.text("turn") + " " + GroupDigits(count_));
  scaleTransition(label_, scene_, 1, kPulse);
}

}  // namespace velmora::ui
