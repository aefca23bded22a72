#include "platform/controls/segmented_control.h"

#include <algorithm>
#include <utility>

#include "platform/controls/fitted_text.h"

namespace velmora::platform {
namespace {

enum Frame { kLeft = 1, kMiddle, kRight, kDivider = 7 };
/// From a frame to its selected twin.
constexpr int kToSelected = 3;
constexpr double kLabelMargin = 14;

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

  void select(int selected) {
    options_.selected = selected;
    int number = 0;
    for (const Segment& segment : segments_) {
      const bool on = ++number == selected;
      for (const auto& [image, frame] : segment.pieces) image.setFrame(frame + (on ? kToSelected : 0));
      segment.label.setColor(on ? options_.selectedLabelColor : options_.labelStyle.color);
    }
  }

 private:
  struct Segment {
    std::vector<std::pair<Image, Frame>> pieces;
    Text label;
  };

  void addSegment(const Group& view, int number, bool last) {
    const double width = options_.segmentWidth;
    const Group group = view.group()
                            .named("segment" + std::to_string(number))
                            .setX((number - 1) * width)
                            .setPart(Part::Frame);
    const Size frame = options_.skin.frames.at(0).size();
    const double left = number == 1 ? std::min(frame.width, width / 2) : 0;
    const double right = last ? std::min(frame.width, width / 2) : 0;

    Segment& segment = segments_.emplace_back();
    const auto addPiece = [&](Frame which, double from, double to) {
      if (to <= from) return;
      const Image image = group.image(options_.skin, which).setSize({to - from, frame.height});
      segment.pieces.emplace_back(image.setAnchor(0, 0).setX(from), which);
    };
    addPiece(kLeft, 0, left);
    addPiece(kMiddle, left, width - right);
    addPiece(kRight, width - right, width);

    // The frames have a shadow along their lower edge, so the middle of the face lies higher.
    constexpr double kFaceMiddle = 0.46;
    segment.label = group.text(options_.labels[segments_.size() - 1], options_.labelStyle)
                        .at(width / 2, frame.height * kFaceMiddle);
    shrinkToFit(segment.label, {width - 2 * kLabelMargin, frame.height});

    group.onTap([] {}).onTouch([this, number](const Touch& touch) {
      if (touch.began()) press(number);
      return true;
    });
  }

  void evenOutLabels() const {
    double size = options_.labelStyle.size;
    for (const Segment& segment : segments_) size = std::min(size, segment.label.style().size);
    for (const Segment& segment : segments_) segment.label.setFontSize(size);
  }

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

int SegmentedControl::segmentNumber() const {
  const auto* segments = attached<Segments>();
  return segments ? segments->selected() : 0;
}

void SegmentedControl::select(int segmentNumber) const {
  if (auto* segments = attached<Segments>()) segments->select(segmentNumber);
}

}  // namespace velmora::platform
