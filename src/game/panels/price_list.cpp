/*
 * Builds the price list anew each time it is opened: a table of goods on the left and two
 * paragraphs on the right. The prices are read from the rules of the running game. No handle is
 * kept between calls; an open list is found again by its name in the layer of boxes.
 */
#include "game/panels/price_list.h"

#include "game/panels/panel.h"
#include "game/places.h"
#include "ui/data_table.h"
#include "ui/layout.h"

namespace velmora::game {
namespace {

constexpr const char* kName = "tradeTable";
constexpr Size kSize{960, 648};
// It ends at x = 8, which leaves 36 units before the paragraphs that start at 44.
constexpr Rect kTable{-452, -250, 460, 548};
constexpr double kRowHeight = 42;
/// A price has one digit or two.
constexpr double kPriceWidth = 40;

void addPrices(const Display& display, const Group& panel) {
  ui::RowLayout layout{
      .columns = ui::columnsFrom(
          84, {{200, Align::Left}, {80, Align::Center, kPriceWidth}, {80, Align::Center, kPriceWidth}}),
      .height = kRowHeight};
  const auto table = platform::TableView::create(panel, {.area = kTable, .locked = true});
  ui::addHeaderRow(display.kit, table, layout,
                   {display.text("product"), display.goodsName(GP::GOLD), display.goodsName(GP::VP)});
  for (const GP good : rules::kGoods) {
    std::vector<std::string> texts{display.goodsName(good), "", ""};
    // A good earns either gold or victory points, never both here: a finished good fills the last
    // column, any other the middle one, and the remaining cell stays blank.
    texts[rules::isFinishedGood(good) ? 2 : 1] = std::to_string(display.rules.price(good));
    display.goodsIcon(ui::addDataRow(display.kit, table, layout, texts), good, kRowHeight - 4)
        .at(44, kRowHeight / 2);
    // Each row takes the stripe of its good's position.
    table.setRowColor(table.rowCount() - 1, number(good) % 2 == 0 ? theme::selectTextBoxBackgroundColor
                                                                  : theme::selectTextBoxBackgroundColor2);
  }
}

}  // namespace

void showTradeTable(const Display& display) {
  display.layers.boxes.find(kName).remove();
  const Group panel = display.layers.boxes.group().named(kName).at(ui::kCentre.x, kTallPanelY);
  makeMovable(newPanelBase(display, panel, kSize), panel);
  addTitle(display, panel, kSize, display.text("tradeTableLabel"));
  // The button holds its own handle to the panel, and removes it at once, without a fade.
  addCloseButton(display, panel, kSize, [panel] { panel.remove(); });
  addPrices(display, panel);

  const ui::LabelOptions style{.size = theme::messageTextFontSize + 8, .align = Align::Left};
  addParagraph(display, panel, display.text("nominalPriceText"), {44, -226, 400, 250}, style);
  addParagraph(display, panel, display.text("shippingCostText"), {44, 50, 400, 240}, style);
}

}  // namespace velmora::game
