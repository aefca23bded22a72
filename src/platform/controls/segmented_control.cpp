/*
 * Builds a row of equally wide segments from skin frames and keeps one of them highlighted. The
 * public handle holds no state: `create` attaches a `Segments` object to a new group, and the
 * other calls look it up there. All the segments must exist before the labels are evened out,
 * since the smallest label sets the size for the whole row. A touch goes through `press`, which
 * repaints first and then tells the caller, while a selection made from code only repaints.
 */
#include "platform/controls/segmented_control.h"

#include <algorithm>
#include <utility>

#include "platform/controls/fitted_text.h"

namespace velmora::platform {
namespace {

// The gap from 4 to 6 belongs to the selected twins, which are reached by adding `kToSelected`:
// the middle, 2, becomes 5.
enum Frame { kLeft = 1, kMiddle, kRight, kDivider = 7 };
/// From a frame to its selected twin.
constexpr int kToSelected = 3;
constexpr double kLabelMargin = 14;
/// From the top of the frames to their face, where the rim ends, and two pixels more.
constexpr double kRim = 13;
/// The frames have a shadow along their lower edge, so the middle of the face lies higher.
constexpr double kFaceMiddle = 0.46;
constexpr double kShrinkStep = 0.95;

class Segments {
 public:
  Segments(const Group& view, SegmentedControlOptions options) : options_(std::move(options)) {
    const int count = static_cast<int>(options_.labels.size());
    for (int number = 1; number <= count; ++number) addSegment(view, number, number == count);
    for (int number = 1; number < count; ++number) {
      view.image(options_.skin, kDivider).setAnchor(0.5, 0).setX(number * options_.segmentWidth);
    }
    evenOutLabels();
    select(options_.selected);
  }

  int selected() const { return options_.selected; }

  // A number that no segment has leaves them all unselected, and `selected` still returns it.
  void select(int selected) {
    options_.selected = selected;
    int number = 0;
    for (const Segment& segment : segments_) {
      const bool on = ++number == selected;
      // The stored frame is the unselected one, so repeated calls never add the step twice.
      for (const auto& [image, frame] : segment.pieces) image.setFrame(frame + (on ? kToSelected : 0));
      segment.label.setColor(on ? options_.selectedLabelColor : options_.labelStyle.color);
    }
  }

 private:
  struct Segment {
    std::vector<std::pair<Image, Frame>> pieces;
    Text label;
  };

  // An end cap takes at most half the segment. With a width of 100 and a frame 30 wide, a first
  // segment has its cap from 0 to 30 and its middle from 30 to 100. A lone segment with a frame 64
  // wide becomes two caps of 50 and no middle.
  void addSegment(const Group& view, int number, bool last) {
    const double width = options_.segmentWidth;
    const Group group = view.group()
                            .named("segment" + std::to_string(number))
                            .setX((number - 1) * width)
                            .setPart(Part::Frame);
    const Size frame = options_.skin.frames.at(0).size();
    const double left = number == 1 ? std::min(frame.width, width / 2) : 0;
    const double right = last ? std::min(frame.width, width / 2) : 0;

    // This reference holds only until the next `emplace_back` may move the segments, so the touch
    // handler below captures the number instead.
    Segment& segment = segments_.emplace_back();
    const auto addPiece = [&](Frame which, double from, double to) {
      if (to <= from) return;
      const Image image = group.image(options_.skin, which).setSize({to - from, frame.height});
      segment.pieces.emplace_back(image.setAnchor(0, 0).setX(from), which);
    };
    addPiece(kLeft, 0, left);
    addPiece(kMiddle, left, width - right);
    addPiece(kRight, width - right, width);

    segment.label = group.text(options_.labels[segments_.size() - 1], options_.labelStyle).setX(width / 2);
    shrinkToFit(segment.label, {width - 2 * kLabelMargin, frame.height});
    // Ink may still be wider than the room after the first fit, so the size drops by a twentieth a
    // round, as from 20 to 19, until it fits or is no more than 1.
    while (segment.label.style().size > 1 && segment.label.ink().width > width - 2 * kLabelMargin)
      segment.label.setFontSize(segment.label.style().size * kShrinkStep);

    group.onTap([] {}).onTouch([this, number](const Touch& touch) {
      if (touch.began()) press(number);
      return true;
    });
  }

  /// One size and one baseline for all, with the ink of all of them, whose Thai and Hindi marks reach far
  /// above and below the letters, clear of the frames' rims and in the middle of the face.
  void evenOutLabels() const {
    const double frameHeight = options_.skin.frames.at(0).height;
    double size = options_.labelStyle.size;
    for (const Segment& segment : segments_) size = std::min(size, segment.label.style().size);
    double top = 0;
    double bottom = 0;
    // Extents are taken from each label's middle. Both start at 0, so the span always includes
    // that middle.
    const auto measure = [&] {
      top = bottom = 0;
      for (const Segment& segment : segments_) {
        const Text& label = segment.label.setFontSize(size);
        const Rect ink = label.ink();
        top = std::min(top, ink.top - label.height() / 2);
        bottom = std::max(bottom, ink.bottom() - label.height() / 2);
      }
    };
    // The room is twice the distance from the middle of the face to the upper rim. A frame 100
    // high has its middle at 46, which leaves 2 * (46 - 13) = 66 for the ink.
    const double middle = frameHeight * kFaceMiddle;
    for (measure(); size > 1 && bottom - top > 2 * (middle - kRim); measure()) size *= kShrinkStep;
    // Centres the shared ink rather than the text boxes. Ink from -20 to 30 has its centre at 5,
    // so every label moves up by 5.
    for (const Segment& segment : segments_) segment.label.setY(middle - (top + bottom) / 2);
  }

  // Runs as the finger lands, and calls back even when the segment was already selected.
  void press(int number) {
    select(number);
    if (options_.onPress) options_.onPress(number);
  }

  SegmentedControlOptions options_;
  std::vector<Segment> segments_;
};

}  // namespace

SegmentedControl SegmentedControl::create(const Group& parent, SegmentedControlOptions options) {
  const Group view = parent.group();
  view.attach<Segments>(view, std::move(options));
  return SegmentedControl(view.element());
}

// 0, which is no segment's number, when no `Segments` is attached.
int SegmentedControl::segmentNumber() const {
  const auto* segments = attached<Segments>();
  return segments ? segments->selected() : 0;
}

void SegmentedControl::select(int segmentNumber) const {
  if (auto* segments = attached<Segments>()) segments->select(segmentNumber);
}

}  // namespace velmora::platform
