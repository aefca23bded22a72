#include "game/board/follow.h"

#include <algorithm>

namespace velmora::game {
namespace {

/// For the whole route, whatever its length: the points are evenly spaced.
constexpr Millis kVoyageTime = 600ms;

void placeAlong(const std::vector<Point>& points, double fraction, const Node& sprite, const Node& hull) {
  const double travelled = fraction * static_cast<double>(points.size() - 1);
  const std::size_t segment = std::min(static_cast<std::size_t>(travelled), points.size() - 2);
  const Point course = points[segment + 1] - points[segment];
  sprite.at(points[segment] + course * (travelled - static_cast<double>(segment)));
  if (course.x != 0) hull.setScale(course.x > 0 ? -1 : 1, 1);
}

}  // namespace

void follow(const Display& display, const Node& sprite, const Node& hull, std::vector<Point> points,
            Callback onComplete) {
  if (points.size() < 2) return onComplete();
  const Point first = points.front();
  const auto steer = [points = std::move(points), sprite, hull](double fraction) {
    placeAlong(points, fraction, sprite, hull);
  };
  const auto arrive = [hull, onComplete = std::move(onComplete)] {
    hull.setScale(1);
    onComplete();
  };
  const Tween voyage{
      .time = kVoyageTime, .easing = Easing::InOutSine, .onUpdate = steer, .onComplete = arrive};
  const auto setSail = [&display, sprite, voyage] { display.animate(sprite, voyage); };
  display.glide(sprite, first, {.easing = Easing::InOutQuad, .onComplete = setSail});
}

}  // namespace velmora::game
