/*
 * Scrolls a clipped column by finger, wheel or call. The Scroller holds the state, and ScrollView
 * is a handle that finds it on the view's element. The offset is not stored apart: it is the
 * content's y with the sign turned. Touches go through follow(), which claims a finger once it has
 * strayed far enough, pulls the column along, and on release lets it coast or springs it back.
 * Timed scrolling goes through glide(), and the column is placed only in moveTo(), which also
 * updates a visible thumb and tells the listener.
 */
#include "platform/controls/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/controls/finger_speed.h"

namespace velmora::platform {
namespace {

/// A finger that strays less than this is still pressing whatever it came down on.
constexpr double kDragThreshold = 10;
/// How much of a pull beyond an end the column follows.
constexpr double kStretch = 0.35;
constexpr Millis kSpringBackTime = 250ms;

/// A fling goes as far as its speed would carry it in this many milliseconds.
constexpr double kFlingReach = 320;
// In units a millisecond: a fling aims between 0.1 * 320 = 32 and 6 * 320 = 1920 units away,
// before the ends limit it.
constexpr double kMinFlingSpeed = 0.1;
constexpr double kMaxFlingSpeed = 6;

constexpr double kUnitsPerNotch = 72;
constexpr Millis kWheelTime = 160ms;

/// A group that is out of view is passed over whole, so a long list is kept in bands.
constexpr std::size_t kNodesPerBand = 64;

constexpr double kThumbWidth = 5;
constexpr double kMinThumbHeight = 32;
constexpr Color kThumbColor{0.45, 0.38, 0.27, 0.8};

class Scroller {
 public:
  Scroller(const Group& view, ScrollViewOptions options) : options_(std::move(options)), view_(view) {
    const Rect inside{0, 0, options_.area.width, options_.area.height};
    view.setClip(inside);
    backdrop_ = view.rectAt(inside, {.fill = options_.background});
    // The content group is made by its member initializer, before the backdrop, and would
    // otherwise lie beneath it.
    content_.toFront();
    if (options_.locked) return;

    thumb_ = view.rect({kThumbWidth, kMinThumbHeight}, {.fill = kThumbColor, .cornerRadius = kThumbWidth / 2})
                 .setAnchor(1, 0)
                 .setX(inside.width - 2)
                 .setAlpha(0);
    backdrop_.blockInput().onWheel([this](Point notches) { turnWheel(notches.y); });
    view.interceptTouch([this](const Touch& touch) { return follow(touch); });
    view.onTouch([this](const Touch& touch) { return follow(touch); });
  }

  void setHeight(double height) {
    options_.area.height = height;
    const Rect inside{0, 0, options_.area.width, height};
    view_.setClip(inside);
    backdrop_.setSize(inside.size()).at(inside.centre());
    // A taller view lowers the largest offset, so the goal of a running glide is brought back
    // within the ends as well as the present position.
    target_ = withinEnds(target_);
    moveTo(withinEnds(offset()));
  }

  const Group& content() const { return content_; }
  double offset() const { return -content_.y(); }

  double contentHeight() const {
    if (contentHeight_) return *contentHeight_;
    // The bounds move up as the column scrolls, so the offset is added back: a bottom at 700 with
    // an offset of 300 makes a height of 1000.
    return content_.childCount() == 0 ? 0 : content_.bounds().bottom() + offset();
  }
  void setContentHeight(double height) { contentHeight_ = height; }

  double maxOffset() const {
    // Content of 1000 with a padding of 20 in an area of 400 can scroll by 620; content that fits
    // gives 0.
    return std::max(0.0, contentHeight() + options_.bottomPadding - options_.area.height);
  }

  void append(const NodeHandle& node) {
    // From the first append on, the height is tracked and no longer measured. It grows to the
    // lowest bottom edge seen, so a node must have its place before it is passed in.
    contentHeight_ = std::max(contentHeight(), node.bounds().bottom());
    if (!lastBand_ || lastBand_.childCount() >= kNodesPerBand) lastBand_ = content_.group();
    lastBand_.insert(node);
  }

  void scrollTo(double target, Millis time) {
    if (drag_ && drag_->scrolling) return;
    coasting_ = false;
    glide(withinEnds(target), time, Easing::Linear);
  }

 private:
  struct Drag {
    int finger = 0;
    bool scrolling = false;
    /// The finger's height in the view plus the offset: what of the column it holds.
    double grip = 0;
  };

  double withinEnds(double target) const { return std::clamp(target, 0.0, maxOffset()); }

  /// True once the touch is the view's own. Until then it belongs to whatever it came down on.
  bool follow(const Touch& touch) {
    // Another finger can take over until the first one is scrolling; after that it is ignored.
    if (touch.began() && (!drag_ || !drag_->scrolling || drag_->finger == touch.id)) grab(touch);
    if (!drag_ || drag_->finger != touch.id) return false;
    speed_.record(touch);
    if (touch.finished()) return release();

    const double y = view_.toLocal(touch.position).y;
    if (!drag_->scrolling && std::abs(touch.offset().y) > kDragThreshold && maxOffset() > 0) {
      glide_.cancel();
      // The grip is taken afresh here, so the column does not jump by the distance strayed before
      // the threshold.
      drag_ = Drag{touch.id, true, y + offset()};
    }
    if (drag_->scrolling) pullTo(drag_->grip - y);
    return drag_ && drag_->scrolling;
  }

  void grab(const Touch& touch) {
    // A touch that stops a coasting list is not meant for what happens to be under it.
    const bool catching = coasting_ && glide_.active() && std::abs(target_ - offset()) > kDragThreshold;
    if (catching) glide_.cancel();
    // A finger at 200 with an offset of 300 grips 500; when it moves up to 150, the offset becomes
    // 350. A catching touch counts as scrolling from the start, so the view claims it at once.
    drag_ = Drag{touch.id, catching, view_.toLocal(touch.position).y + offset()};
  }

  void pullTo(double target) {
    const double inside = withinEnds(target);
    // A target of -100 puts the column at -35 with bounce, and at 0 without.
    moveTo(inside + (options_.bounce ? (target - inside) * kStretch : 0));
    flashThumb();
  }

  bool release() {
    const bool wasScrolling = std::exchange(drag_, std::nullopt)->scrolling;
    if (!wasScrolling) return false;
    const double speed = std::clamp(-speed_.downwards(), -kMaxFlingSpeed, kMaxFlingSpeed);
    // A column pulled past an end does not coast, however fast the finger was, but springs back.
    coasting_ = offset() == withinEnds(offset()) && std::abs(speed) >= kMinFlingSpeed;
    if (coasting_) {
      fling(speed);
    } else {
      // A slow release within the ends has its present offset as the target, so the column stays
      // where it is.
      glide(withinEnds(offset()), kSpringBackTime, Easing::OutCubic);
    }
    return true;
  }

  void fling(double speed) {
    // This easing starts at three times its mean speed, so the column leaves at the finger's.
    constexpr double kStartOverMean = 3;
    const double target = withinEnds(offset() + speed * kFlingReach);
    // From 0 at speed 2 the target is 640 and the time 3 * 640 / 2 = 960 ms. Where an end shortens
    // the way, the time shrinks with it and the starting speed holds. The speed is not 0 here,
    // since release() demands the minimum.
    glide(target, Millis(std::lround(kStartOverMean * (target - offset()) / speed)), Easing::OutCubic);
  }

  void turnWheel(double notches) {
    if (drag_ && drag_->scrolling) return;
    // Notches add to the goal of a wheel glide still under way: two of them from 0 reach 144, even
    // if the column has only got to 30 when the second comes.
    const double from = wheelGlide_.active() ? target_ : offset();
    coasting_ = false;
    glide(withinEnds(from - notches * kUnitsPerNotch), kWheelTime, Easing::OutCubic);
    wheelGlide_ = glide_;
    flashThumb();
  }

  void glide(double target, Millis time, Easing easing) {
    glide_.cancel();
    target_ = target;
    if (time <= 0ms || target == offset()) return moveTo(target);
    glide_ = view_.animate({.time = time, .easing = easing, .onUpdate = [this, from = offset()](double done) {
                              // target_ is read at each update and not captured, so setHeight()
                              // can change where a running glide ends.
                              moveTo(std::lerp(from, target_, done));
                            }});
  }

  void moveTo(double position) {
    content_.setY(-position);
    if (thumb_.showing()) placeThumb();
    if (options_.onScroll) options_.onScroll(position);
  }

  void flashThumb() {
    constexpr Millis kLinger = 900ms;
    if (maxOffset() == 0) return;
    placeThumb();
    thumb_.cancelAnimations();
    thumb_.setAlpha(1).animate({.alpha = 0, .time = 300ms, .delay = kLinger});
  }

  void placeThumb() {
    const double track = options_.area.height;
    const double range = std::max(1.0, maxOffset());
    // The thumb is to the track as the view is to the whole: a track of 400 with a range of 600
    // gives 400 * 400 / 1000 = 160. At an offset of 300 its y is then 240 * 300 / 600 = 120.
    const double height = std::max(kMinThumbHeight, track * track / (track + range));
    thumb_.setSize({kThumbWidth, height}).setY((track - height) * offset() / range);
  }

  ScrollViewOptions options_;
  Group view_;
  // Needs view_ to be declared before it, as members are initialised in that order.
  Group content_ = view_.group();
  Shape backdrop_;
  Shape thumb_;
  Group lastBand_;
  std::optional<double> contentHeight_;

  std::optional<Drag> drag_;
  FingerSpeed speed_;
  Transition glide_;
  /// The same as `glide_` while that is the wheel's, whose notches add up.
  Transition wheelGlide_;
  double target_ = 0;
  // True only after a release that began a fling, so a touch can catch a fling but not a wheel
  // turn or a spring back.
  bool coasting_ = false;
};

}  // namespace

ScrollView ScrollView::create(const Group& parent, ScrollViewOptions options) {
  const Group view = parent.group().at(options.area.left, options.area.top);
  // The scroller is attached to the view's element, where the methods below look it up. If they
  // find none, they do nothing or return an empty result.
  view.attach<Scroller>(view, std::move(options));
  return ScrollView(view.element());
}

void ScrollView::setHeight(double height) const {
  if (auto* scroller = attached<Scroller>()) scroller->setHeight(height);
}

Group ScrollView::content() const {
  const auto* scroller = attached<Scroller>();
  return scroller ? scroller->content() : Group();
}

void ScrollView::append(const NodeHandle& node) const {
  if (auto* scroller = attached<Scroller>()) scroller->append(node);
}

double ScrollView::contentHeight() const {
  const auto* scroller = attached<Scroller>();
  return scroller ? scroller->contentHeight() : 0;
}

void ScrollView::setContentHeight(double height) const {
  if (auto* scroller = attached<Scroller>()) scroller->setContentHeight(height);
}

double ScrollView::offset() const {
  return -content().y();
}

double ScrollView::maxOffset() const {
  const auto* scroller = attached<Scroller>();
  return scroller ? scroller->maxOffset() : 0;
}

void ScrollView::scrollTo(double offset, Millis time) const {
  if (auto* scroller = attached<Scroller>()) scroller->scrollTo(offset, time);
}

}  // namespace velmora::platform
