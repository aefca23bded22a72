/*
 * Builds the rulebook scene: background, back button and heading, then a sheet with a web view on
 * it. Both take their place from one function, at the start and again on every resize, so they
 * stay aligned.
 */
#include "screens/rules_page.h"

#include "platform/web/web_view.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/sheet.h"

namespace velmora::screens {
namespace {

constexpr const char* kBundledRules = "rules/index.html";

/// Below the heading. On a wide screen, lines from edge to edge would be hard to read.
Rect pageArea(const Rect& safe) {
  constexpr double kWidth = 924;
  constexpr double kTop = 128;
  constexpr double kBottom = 32;
  // A safe height of 768 leaves the page 768 - 128 - 32 = 608.
  return {ui::kCentre.x - kWidth / 2, safe.top + kTop, kWidth, safe.height - kTop - kBottom};
}

}  // namespace

void RulesPage::onCreate(const platform::SceneParams& /*params*/) {
  ui::createBG(core, view);
  addBackButton();
  addHeading(core.i10l.text("rules"));

  const Rect area = pageArea(core.stage.metrics().safe);
  const ui::Sheet sheet = ui::newSheet(core, view, area);
  const auto page = platform::WebView::create(
      view, http_,
      {.area = area,
       .onError = [this](const std::string& reason) { alerts_.show({.title = "Error!", .message = reason}); },
       .onOutsideLink = [this](const std::string& url) { core.links.open(url); }});
  // Width and left edge do not depend on the metrics, so the page only needs a new top and height.
  ui::onEveryResize(page.named("page"), [page, sheet](const platform::Metrics& metrics) {
    const Rect now = pageArea(metrics.safe);
    sheet.surround(now);
    page.setY(now.top).setHeight(now.height);
  });

  if (core.consts.ruleURL.empty()) {
    page.requestResource(kBundledRules);
  } else {
    page.request(core.consts.ruleURL);
  }
}

}  // namespace velmora::screens
