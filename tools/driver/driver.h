/// Plays a stage as a person would, by touch and keys, on the loop's clock.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/stage.h"

namespace velmora::platform {
class Window;
}

namespace velmora::driver {

using platform::Node;

/// Gestures go through the real touch routing, so whatever covers a node gets its touch. A gesture on
/// a node that is not showing throws std::runtime_error, listing what is.
class Driver {
 public:
  explicit Driver(platform::Stage& stage) : stage_(stage) {}

  /// The topmost node on the screen that has this name or this text, or an empty handle. A path such
  /// as "card3/pick" looks for each step inside the one before.
  Node find(std::string_view query) const;
  /// Topmost first.
  std::vector<Node> findAll(std::string_view query) const;
  bool sees(std::string_view query) const { return find(query).alive(); }
  /// Whether any text on the screen contains the fragment.
  bool seesText(std::string_view fragment) const;
  /// The text of the node, or of the topmost text inside it.
  std::string textOf(std::string_view query) const;
  /// Every text on the screen, topmost first.
  std::vector<platform::Text> texts() const;
  /// The names and texts on the screen, for a failure's message.
  std::string describe() const;

  /// A node is touched in the middle of what shows of it.
  Point centreOf(const platform::NodeHandle& node) const;
  Point centreOf(std::string_view query) const;

  /// A tap takes no time.
  void tap(Point point);
  void tap(const platform::NodeHandle& node) { tap(centreOf(node)); }
  void tap(std::string_view query) { tap(centreOf(query)); }
  void drag(Point from, Point to, Millis time = 200ms);
  void drag(const platform::NodeHandle& from, const platform::NodeHandle& to) {
    drag(centreOf(from), centreOf(to));
  }
  void drag(std::string_view from, std::string_view to) { drag(centreOf(from), centreOf(to)); }
  void hold(Point point, Millis time);
  void hold(std::string_view query, Millis time) { hold(centreOf(query), time); }
  void wheel(Point point, double notches);

  /// The single steps of a gesture. No time passes.
  void press(Point point, int finger = 0);
  void moveTo(Point point, int finger = 0);
  void release(Point point, int finger = 0);

  void type(const std::string& text);
  void key(platform::Key key);
  void back() { key(platform::Key::Back); }

  void advance(Millis time);
  /// False when the limit ran out first.
  bool waitUntil(const std::function<bool()>& done, Millis limit = 60s);
  /// Waits until the node shows; an empty handle when the limit ran out first.
  Node waitFor(std::string_view query, Millis limit = 60s);

  /// Writes a PNG, opening an offscreen window first if the stage has none.
  bool screenshot(const Path& file);

 private:
  platform::Stage& stage_;
  std::shared_ptr<platform::Window> window_;
};

}  // namespace velmora::driver
