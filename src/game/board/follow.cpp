#include "game/board/follow.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace velmora::game {
namespace {

/// Shared by the legs of a route: a leg as long as the first takes this divided by the number of points.
constexpr Millis kVoyageTime = 600ms;

/// A route walked at one speed.
class Course {
 public:
  explicit Course(std::vector<Point> points) : points_(std::move(points)) {
    reached_.push_back(0);
    for (std::size_t i = 1; i < points_.size(); ++i)
      reached_.push_back(reached_.back() + pointDistance(points_[i - 1], points_[i]));
  }

  /// As long as the first leg takes its share of the voyage time.
  Millis duration() const {
    const double firstLeg =
        reached_[1] > 0 ? reached_[1] : length() / static_cast<double>(points_.size() - 1);
    if (firstLeg <= 0) return Millis{0};
    const std::chrono::duration<double, std::milli> perLeg =
        kVoyageTime / static_cast<double>(points_.size());
    return std::chrono::round<Millis>(perLeg * (length() / firstLeg));
  }

  /// Puts the sprite where it is after that share of the length, facing the leg it sails; the last leg
  /// keeps the facing of the one before.
  void place(double fraction, const Node& sprite, const Node& hull) const {
    const double travelled = std::clamp(fraction, 0.0, 1.0) * length();
    const auto next = std::upper_bound(reached_.begin() + 1, reached_.end() - 1, travelled);
    const auto leg = static_cast<std::size_t>(next - reached_.begin() - 1);
    const double legLength = reached_[leg + 1] - reached_[leg];
    const Point course = points_[leg + 1] - points_[leg];
    const double along = legLength > 0 ? (travelled - reached_[leg]) / legLength : 1;
    sprite.at(points_[leg] + course * along);
    if (leg + 2 < points_.size()) hull.setScale(course.x > 0 ? -1 : 1, 1);
  }

 private:
  double length() const { return reached_.back(); }

  std::vector<Point> points_;
  /// How far along the route each point lies.
  std::vector<double> reached_;
};

}  // namespace

void follow(const Display& display, const Node& sprite, const Node& hull, std::vector<Point> points,
            Callback onComplete) {
  if (points.size() < 2) return onComplete();
  const Point first = points.front();
  const auto course = std::make_shared<const Course>(std::move(points));
  const auto steer = [course, sprite, hull](double fraction) { course->place(fraction, sprite, hull); };
  const auto arrive = [hull, onComplete = std::move(onComplete)] {
    hull.setScale(1);
    onComplete();
  };
  const Tween voyage{
      .time = course->duration(), .easing = Easing::Linear, .onUpdate = steer, .onComplete = arrive};
  const auto setSail = [&display, sprite, voyage] { display.animate(sprite, voyage); };
  display.glide(sprite, first, {.easing = Easing::InOutQuad, .onComplete = setSail});
}

}  // namespace velmora::game
