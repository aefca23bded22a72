/// Handles to the nodes of the display tree: what every kind of node can do.
///
/// A node belongs to its parent. A handle is a cheap value to copy into members and lambdas, and is
/// always safe to use: once its node is removed it tests false, changes do nothing, queries give the
/// last values, and whatever is made inside it is born removed. An empty handle acts likewise.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "base/event_loop.h"
#include "base/geometry.h"
#include "base/signal.h"
#include "platform/display/events.h"
#include "platform/display/paint.h"
#include "platform/display/transition.h"

namespace velmora::platform {

class Group;
class Stage;
struct Element;

/// Queries and actions. The setters are in `Handle`.
class NodeHandle {
 public:
  NodeHandle() = default;
  explicit NodeHandle(std::shared_ptr<Element> element) : element_(std::move(element)) {}

  bool alive() const;
  explicit operator bool() const { return alive(); }
  bool is(const NodeHandle& other) const { return element_ == other.element_; }
  friend bool operator==(const NodeHandle& a, const NodeHandle& b) { return a.is(b); }

  /// Throws std::logic_error unless the node is alive.
  Stage& stage() const;
  Group parent() const;
  std::string name() const;

  /// Where the anchor lies in the parent.
  Point position() const;
  double x() const { return position().x; }
  double y() const { return position().y; }
  double scaleX() const;
  double scaleY() const;
  /// Degrees, clockwise.
  double rotation() const;
  double alpha() const;
  double exposure() const;
  Color color() const;
  /// The node's own flag.
  bool visible() const;
  Part part() const;
  /// Alive, and neither it nor an ancestor is hidden or at alpha 0.
  bool showing() const;

  /// Before scale and rotation. A group spans its clip, or else all its children, hidden ones too.
  Size size() const;
  /// The box round the node in its parent's coordinates, after scale and rotation.
  Rect bounds() const;
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }
  Rect screenBounds() const;
  /// A group's own coordinates are those of its children; any other node's run from its centre.
  Point toScreen(Point local = {}) const;
  Point toLocal(Point screen) const;

  /// Ends the node with its children, listeners, timers and animations. Safe in any callback.
  void remove() const;
  void toFront() const;
  void toBack() const;

  /// An animation that only the node owns; see `Transitions` for ones that pause with a scene.
  Transition animate(Tween tween) const;
  void cancelAnimations() const;

  /// A timer that ends with the node.
  void after(Millis delay, Callback callback) const;
  /// Cancels the subscription when the node is removed.
  void keep(Subscription subscription) const;
  /// Calls back right after the node, or an ancestor, has been removed.
  void onRemoved(Callback callback) const;

  /// Makes a widget's state, which the node keeps. It is destroyed on a later turn of the loop than
  /// the node's removal, so the node's listeners may capture its address and remove the node.
  template <class State, class... Args>
  std::shared_ptr<State> attach(Args&&... args) const {
    auto state = std::make_shared<State>(std::forward<Args>(args)...);
    addAttachment(state);
    return state;
  }
  /// The attached state of that type; null when there is none or the node is removed.
  template <class State>
  State* attached() const {
    const auto* state = std::any_cast<std::shared_ptr<State>>(findAttachment(typeid(std::shared_ptr<State>)));
    return state ? state->get() : nullptr;
  }

  /// Makes this node the owner of the keyboard until `Stage::releaseKeyboard` or its removal.
  void takeKeyboard(KeyboardListener listener) const;
  bool hasKeyboard() const;

  /// For the platform layer itself.
  const std::shared_ptr<Element>& element() const { return element_; }

 private:
  template <class Self>
  friend class Handle;

  void changeVisible(bool visible) const;
  void changeHitArea(bool on) const;
  void changePart(Part part) const;
  void changeName(std::string name) const;
  void changePosition(Point position) const;
  void changeAnchor(Point anchor) const;
  void changeScale(double x, double y) const;
  void changeSize(Size size) const;
  void changeRotation(double degrees) const;
  void changeAlpha(double alpha) const;
  void changeColor(Color color) const;
  void changeBlend(Blend blend) const;
  void changeExposure(double stops) const;
  void changePace(Millis pace) const;
  void listenToTouch(TouchListener listener) const;
  void listenToTap(Callback listener) const;
  void listenToWheel(WheelListener listener) const;
  void addAttachment(std::any state) const;
  const std::any* findAttachment(const std::type_info& type) const;

  std::shared_ptr<Element> element_;
};

/// Setters that chain and keep the handle's type: `auto title = view.text("Hi").at(512, 40);`
/// A widget's own handle can derive from it too.
template <class Self>
class Handle : public NodeHandle {
 public:
  using NodeHandle::NodeHandle;

  /// The name by which tests and tools find the node.
  Self named(std::string name) const { return changeName(std::move(name)), self(); }

  Self at(Point position) const { return changePosition(position), self(); }
  Self at(double x, double y) const { return at({x, y}); }
  Self setX(double x) const { return at(x, y()); }
  Self setY(double y) const { return at(x(), y); }
  Self moveBy(double dx, double dy) const { return at(x() + dx, y() + dy); }
  /// The point, from 0 to 1 across the node, that lies at its position; the centre at first. A group
  /// draws its children about its origin until it is given an anchor, and then follows their bounds.
  Self setAnchor(double x, double y) const { return changeAnchor({x, y}), self(); }
  Self setScale(double both) const { return setScale(both, both); }
  Self setScale(double x, double y) const { return changeScale(x, y), self(); }
  /// Of an image or a shape.
  Self setSize(Size size) const { return changeSize(size), self(); }
  Self setRotation(double degrees) const { return changeRotation(degrees), self(); }

  Self setVisible(bool visible) const { return changeVisible(visible), self(); }
  Self show() const { return setVisible(true); }
  Self hide() const { return setVisible(false); }
  Self setAlpha(double alpha) const { return changeAlpha(alpha), self(); }
  /// An image's tint, a shape's fill or a text's colour.
  Self setColor(Color color) const { return changeColor(color), self(); }
  Self setBlend(Blend blend) const { return changeBlend(blend), self(); }
  /// Brightens an image or a shape: each stop doubles its light.
  Self setExposure(double stops) const { return changeExposure(stops), self(); }
  /// Lets the motion that time alone brings to the node (particles, a wobbling fill, a sprite) wait this
  /// long between frames: for slow, endless motion, which would otherwise take every frame.
  Self setPace(Millis pace) const { return changePace(pace), self(); }

  /// A touch goes to the topmost listener under it, a group's after its children's, and on downwards
  /// until one handles it. A node has one listener of each kind: a new one replaces it, `{}` ends it.
  Self onTouch(TouchListener listener) const { return listenToTouch(std::move(listener)), self(); }
  /// A touch that ends where it began also taps the topmost tap listener, whoever handled the touch.
  Self onTap(Callback listener) const { return listenToTap(std::move(listener)), self(); }
  Self onWheel(WheelListener listener) const { return listenToWheel(std::move(listener)), self(); }
  Self setPart(Part part) const { return changePart(part), self(); }

  /// Swallows touches, taps and the wheel.
  Self blockInput() const {
    return onTouch([](const Touch&) { return true; }).onTap([] {}).onWheel([](Point) {});
  }
  /// A hit area takes input even while it is hidden or at alpha 0.
  Self setHitArea(bool on = true) const { return changeHitArea(on), self(); }

 protected:
  Self self() const { return static_cast<const Self&>(*this); }
};

/// A node of any kind.
class Node : public Handle<Node> {
 public:
  using Handle::Handle;
  Node(const NodeHandle& other) : Handle(other.element()) {}
};

}  // namespace velmora::platform
