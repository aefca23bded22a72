/*
 * Stacks rows in a scrolling column, where each row begins at the sum of the heights above it. The
 * content height doubles as the place for the next row, so inserting and deleting both have to
 * keep it exact. Deleting takes rows off the list at once, while their nodes may fade for a while
 * longer, and then restacks the rest. Headings live in a layer of their own and are placed anew
 * after every scroll and every deletion.
 */
#include "platform/controls/table_view.h"

#include <algorithm>
#include <vector>

#include "platform/controls/scroll_view.h"

namespace velmora::platform {
namespace {

/// A thinner line can fall between the pixels of a small window.
constexpr double kLineWidth = 1.5;

struct Row {
  RowStyle style;
  // The resting place in the column. The group's own y can differ from it during a slide, or while
  // a heading is pinned.
  double top = 0;
  Group group;
  Shape background;
  Group cells;
};

/// Shows the pressed colour, as a node of its own so that the row's colour can change under it.
void makePressable(const Row& row, const Rect& area) {
  const Shape pressed = row.group.rectAt(area, {.fill = row.style.pressedColor}).named("pressed").hide();
  row.background.onTouch([pressed](const Touch& touch) {
    pressed.setVisible(!touch.finished());
    return true;
  });
}

class Table {
 public:
  Table(const Group& view, const TableViewOptions& options)
      : size_(options.area.size()),
        scroll_(ScrollView::create(view, {.area = {0, 0, size_.width, size_.height},
                                          .background = options.background,
                                          .locked = options.locked,
                                          .onScroll = [this](double) { pinCategories(); }})) {
    // Once set, the height no longer follows the lowest edge of the content, so fading rows and
    // pinned headings cannot change where the next row goes.
    scroll_.setContentHeight(0);
  }

  const std::vector<Row>& rows() const { return rows_; }

  // Rows of 50, 50 and 30 get the tops 0, 50 and 100, and leave a content height of 130.
  Group insertRow(const RowStyle& style) {
    const Rect area{0, 0, size_.width, style.height};
    Row row{.style = style, .top = scroll_.contentHeight()};
    row.group = (style.isCategory ? categoryLayer_ : rowLayer_).group().setY(row.top);
    row.background = row.group.rectAt(area, {.fill = style.color});
    if (style.isCategory) {
      row.background.onTap([] {}).onTouch([](const Touch&) { return true; });
    } else {
      makePressable(row, area);
    }
    row.group.rectAt({0, style.height - kLineWidth, size_.width, kLineWidth}, {.fill = style.lineColor});
    row.cells = row.group.group();
    rows_.push_back(row);
    scroll_.setContentHeight(row.top + style.height);
    return row.cells;
  }

  // Takes the rows from `first` up to but not including `end`; an empty range changes nothing. Of
  // four rows of 50, deleting the second moves the last two to 50 and 100 and leaves a height of
  // 150.
  void deleteRows(std::size_t first, std::size_t end, Millis time) {
    end = std::min(end, rows_.size());
    if (first >= end) return;
    double top = rows_[first].top;
    // Must come before the erasing, which drops the groups from the list. All the deleted rows
    // head for the top of the first one.
    for (std::size_t index = first; index < end; ++index) fadeAway(rows_[index].group, top, time);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(first),
                rows_.begin() + static_cast<std::ptrdiff_t>(end));

    for (std::size_t index = first; index < rows_.size(); ++index) {
      slide(rows_[index], top, time);
      top += rows_[index].style.height;
    }
    scroll_.setContentHeight(top);
    // Scrolling to the present offset looks idle, but it brings the view back within the ends if
    // the column has become too short. The new content height must be set by then.
    scroll_.scrollTo(scroll_.offset(), time);
    // Comes last because it needs the new tops and height, and because `slide` has just put the
    // headings at their resting places.
    pinCategories();
  }

 private:
  static void fadeAway(const Group& group, double top, Millis time) {
    if (time <= 0ms) return group.remove();
    // Its buttons stand for something that is gone.
    group.rectAt({0, 0, group.width(), group.height()}, {.fill = kTransparent}).blockInput();
    group.animate({.y = top, .alpha = 0, .time = time, .thenRemove = true});
  }

  static void slide(Row& row, double top, Millis time) {
    row.top = top;
    // A slide still running from an earlier deletion would carry the row to an outdated place.
    row.group.cancelAnimations();
    // Headings jump, since `pinCategories` sets their y directly and an animation would work
    // against it.
    if (time <= 0ms || row.style.isCategory) {
      row.group.setY(top);
    } else {
      row.group.animate({.y = top, .time = time});
    }
  }

  /// A category row stays at the top of the view until the next one pushes it out.
  void pinCategories() const {
    // Goes from the bottom up, so that each heading knows where the next begins; the last is
    // bounded by the end of the content. With headings 30 high at 0 and 200 and an offset of 180,
    // the second stays at 200 and the first is held at 170, already pushed 10 out of view. A
    // negative offset, from a pull past the top, leaves them at their own tops.
    double nextCategory = scroll_.contentHeight();
    for (std::size_t index = rows_.size(); index-- > 0;) {
      const Row& row = rows_[index];
      if (!row.style.isCategory) continue;
      row.group.setY(std::max(row.top, std::min(scroll_.offset(), nextCategory - row.style.height)));
      nextCategory = row.top;
    }
  }

  Size size_;
  ScrollView scroll_;
  // The layers need `scroll_`, so they are declared after it. Headings go into the later layer, to
  // lie over the rows that pass beneath.
  Group rowLayer_ = scroll_.content().group();
  Group categoryLayer_ = scroll_.content().group();
  std::vector<Row> rows_;
};

// A missing index gives a row of empty handles. The count is 0 when no table is attached, so the
// pointer is used only when there is one.
Row rowOf(const TableView& view, std::size_t index) {
  return index < view.rowCount() ? view.attached<Table>()->rows()[index] : Row{};
}

}  // namespace

TableView TableView::create(const Group& parent, const TableViewOptions& options) {
  const Group view = parent.group().at(options.area.left, options.area.top);
  view.attach<Table>(view, options);
  return TableView(view.element());
}

Group TableView::insertRow(const RowStyle& style) const {
  auto* table = attached<Table>();
  return table ? table->insertRow(style) : Group();
}

std::size_t TableView::rowCount() const {
  const auto* table = attached<Table>();
  return table ? table->rows().size() : 0;
}

Group TableView::row(std::size_t index) const {
  return rowOf(*this, index).cells;
}

void TableView::setRowColor(std::size_t index, Color color) const {
  rowOf(*this, index).background.setColor(color);
}

void TableView::deleteRow(std::size_t index, Millis slideTime) const {
  if (auto* table = attached<Table>()) table->deleteRows(index, index + 1, slideTime);
}

void TableView::deleteRowsFrom(std::size_t index, Millis slideTime) const {
  if (auto* table = attached<Table>()) table->deleteRows(index, rowCount(), slideTime);
}

}  // namespace velmora::platform
