/*
 * Carries out what handles promise by testing the shared element before each use. Queries need
 * just an element, so they still answer after removal, while changes need a living one. A change
 * of geometry asks the element to reshape, a change of look to redraw, and one that alters neither
 * asks for nothing. Listeners, timers, subscriptions and attachments go into the element's hooks,
 * which are made when first needed and which Input reads when it delivers events.
 */
#include "platform/display/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/backstage.h"
#include "platform/display/element.h"

namespace velmora::platform {
namespace {

/// Sets a property of a living node. True when that changed it.
template <class Value>
bool assign(const std::shared_ptr<Element>& element, Value Element::*property, const Value& value) {
  // Setting the value that is already there reports no change, so callers can repeat a setter
  // without causing a redraw or reshape.
  if (!living(element) || (*element).*property == value) return false;
  (*element).*property = value;
  return true;
}

// Null for a removed or empty handle, so whatever the caller was about to store is dropped.
Hooks* hooksOf(const std::shared_ptr<Element>& element) {
  return living(element) ? &element->ensureHooks() : nullptr;
}

/// Listeners are copied before they run. The copies share one function, so that it can keep state.
template <class Listener>
Listener sharedByCopies(Listener listener) {
  // An empty listener must stay empty: wrapped, it would test true, and Input would take the node
  // for one that listens.
  if (!listener) return {};
  return [shared = std::make_shared<Listener>(std::move(listener))](const auto&... event) {
    return (*shared)(event...);
  };
}

}  // namespace

bool NodeHandle::alive() const {
  return living(element_) != nullptr;
}

Stage& NodeHandle::stage() const {
  if (!alive()) throw std::logic_error("a removed node has no stage");
  return *element_->stage;
}

Group NodeHandle::parent() const {
  // Null at the root as well as for an empty handle, which is what ends a walk up through the
  // ancestors.
  return element_ && element_->parent ? Group(element_->parent->shared_from_this()) : Group();
}

std::string NodeHandle::name() const {
  return element_ ? element_->name : std::string();
}

Point NodeHandle::position() const {
  return element_ ? element_->position : Point();
}

double NodeHandle::scaleX() const {
  return element_ ? element_->scale.x : 1;
}

double NodeHandle::scaleY() const {
  return element_ ? element_->scale.y : 1;
}

double NodeHandle::rotation() const {
  return element_ ? element_->rotation : 0;
}

double NodeHandle::alpha() const {
  return element_ ? element_->alpha : 0;
}

double NodeHandle::exposure() const {
  return element_ ? element_->exposure : 0;
}

Color NodeHandle::color() const {
  if (!element_) return kWhite;
  // A text keeps its colour in its style, where typesetting finds it; other kinds use the
  // element's own.
  const auto* text = element_->as<TextContent>();
  return text ? text->style.color : element_->color;
}

bool NodeHandle::visible() const {
  return element_ && element_->visible;
}

Part NodeHandle::part() const {
  return element_ ? element_->part : Part::Plain;
}

bool NodeHandle::showing() const {
  // The walk starts at the node itself. An empty handle skips the loop, and the test of alive()
  // then answers false.
  for (const Element* node = element_.get(); node; node = node->parent) {
    if (!node->isDrawn()) return false;
  }
  return alive();
}

Size NodeHandle::size() const {
  return element_ ? element_->placement().box.size() : Size();
}

Rect NodeHandle::bounds() const {
  return element_ ? element_->placement().bounds : Rect();
}

Rect NodeHandle::screenBounds() const {
  // Transforms the unrotated box straight to the screen. Starting from bounds() would box a
  // rotated node twice and give too large a result.
  return element_ ? element_->toScreen().apply(element_->placement().box) : Rect();
}

Point NodeHandle::toScreen(Point local) const {
  return element_ ? element_->toScreen().apply(local) : local;
}

Point NodeHandle::toLocal(Point screen) const {
  // A transform that flattens the node has no inverse, so a default Affine is applied in its
  // place.
  return element_ ? element_->toScreen().inverse().value_or(Affine()).apply(screen) : screen;
}

void NodeHandle::remove() const {
  if (alive()) element_->remove(Element::Farewell::Told);
}

void NodeHandle::toFront() const {
  // The parent adopts a child it already has, which changes the child's place among its siblings.
  // A node without a parent stays as it is.
  if (alive() && element_->parent) element_->parent->adopt(element_);
}

void NodeHandle::toBack() const {
  if (alive() && element_->parent) element_->parent->adopt(element_, false);
}

Transition NodeHandle::animate(Tween tween) const {
  // A removed node gets an empty Transition, and the tween is dropped unstarted.
  return alive() ? stage().backstage().animator.start(*element_, std::move(tween)) : Transition();
}

void NodeHandle::cancelAnimations() const {
  if (!alive()) return;
  for (const Transition& animation : element_->animations) animation.cancel();
}

void NodeHandle::after(Millis delay, Callback callback) const {
  if (Hooks* hooks = hooksOf(element_)) hooks->timers.after(delay, std::move(callback));
}

void NodeHandle::keep(Subscription subscription) const {
  if (Hooks* hooks = hooksOf(element_)) hooks->subscriptions.push_back(std::move(subscription));
}

void NodeHandle::onRemoved(Callback callback) const {
  if (Hooks* hooks = hooksOf(element_)) hooks->removed.push_back(std::move(callback));
}

void NodeHandle::takeKeyboard(KeyboardListener listener) const {
  // The owner changes first, which may run the old owner's onLost. That callback could remove this
  // node, so hooksOf tests again before the listener is stored. For a node that already owns the
  // keyboard, just the listener is replaced.
  if (alive()) stage().input().setKeyboardOwner(*this);
  if (Hooks* hooks = hooksOf(element_)) hooks->keyboard = std::move(listener);
}

bool NodeHandle::hasKeyboard() const {
  // The test of alive() must come first, since stage() throws for a removed node.
  return alive() && is(stage().input().keyboardOwner());
}

void NodeHandle::changeVisible(bool visible) const {
  // A redraw is enough, because a group's size counts hidden children too.
  if (assign(element_, &Element::visible, visible)) element_->redraw();
}

void NodeHandle::changeHitArea(bool on) const {
  // Concerns input alone, so nothing is drawn again.
  assign(element_, &Element::hitArea, on);
}

void NodeHandle::changePart(Part part) const {
  if (alive()) element_->part = part;
}

void NodeHandle::changeName(std::string name) const {
  if (alive()) element_->name = std::move(name);
}

void NodeHandle::changePosition(Point position) const {
  if (assign(element_, &Element::position, position)) element_->reshape();
}

void NodeHandle::changeAnchor(Point anchor) const {
  // The property is optional, so a first anchor of 0, 0 still counts as a change from having none.
  if (assign(element_, &Element::anchor, std::optional(anchor))) element_->reshape();
}

void NodeHandle::changeScale(double x, double y) const {
  if (assign(element_, &Element::scale, {x, y})) element_->reshape();
}

void NodeHandle::changeSize(Size size) const {
  if (assign(element_, &Element::size, size)) element_->reshape();
}

void NodeHandle::changeRotation(double degrees) const {
  if (assign(element_, &Element::rotation, degrees)) element_->reshape();
}

void NodeHandle::changeAlpha(double alpha) const {
  // Clamped before the comparison, so 1.5 on a node at 1 changes nothing.
  if (assign(element_, &Element::alpha, std::clamp(alpha, 0.0, 1.0))) element_->redraw();
}

void NodeHandle::changeColor(Color color) const {
  // Goes through setStyle, which does not compare: even the same colour has the text laid out
  // again. A removed text tests false here and is then refused by assign.
  if (const Text text = asText(*this)) {
    TextStyle style = text.style();
    style.color = color;
    text.setStyle(std::move(style));
  } else if (assign(element_, &Element::color, color)) {
    element_->redraw();
  }
}

void NodeHandle::changeBlend(Blend blend) const {
  if (assign(element_, &Element::blend, blend)) element_->redraw();
}

void NodeHandle::changeExposure(double stops) const {
  if (assign(element_, &Element::exposure, stops)) element_->redraw();
}

void NodeHandle::changePace(Millis pace) const {
  assign(element_, &Element::pace, pace);
}

void NodeHandle::listenToTouch(TouchListener listener) const {
  if (Hooks* hooks = hooksOf(element_)) hooks->touch = sharedByCopies(std::move(listener));
}

void NodeHandle::listenToTap(Callback listener) const {
  if (Hooks* hooks = hooksOf(element_)) hooks->tap = sharedByCopies(std::move(listener));
}

void NodeHandle::listenToWheel(WheelListener listener) const {
  if (Hooks* hooks = hooksOf(element_)) hooks->wheel = sharedByCopies(std::move(listener));
}

void NodeHandle::addAttachment(std::any state) const {
  if (Hooks* hooks = hooksOf(element_)) hooks->attachments.push_back(std::move(state));
}

// The type must match exactly. attach() stores a shared_ptr to State and attached() asks for the
// same, so a base class of State finds nothing. Of two states of one type, the first attached is
// found.
const std::any* NodeHandle::findAttachment(const std::type_info& type) const {
  if (!element_ || !element_->hooks) return nullptr;
  for (const std::any& state : element_->hooks->attachments) {
    if (state.type() == type) return &state;
  }
  return nullptr;
}

}  // namespace velmora::platform
