/*
 * Turns touches, the wheel and keys into calls on the listeners in the nodes' hooks. A touch is
 * matched to its finger by id, then either offered to the nodes under it or sent to the node that
 * has the finger's focus, whose ancestors may take it over. A tap is judged alongside and runs
 * last. Listeners may remove nodes or feed in more input, so a finished finger leaves the map
 * before they are called.
 */
#include "platform/display/input.h"

#include <utility>

#include "platform/display/element.h"
#include "platform/display/stage.h"

namespace velmora::platform {
namespace {

/// A finger that strays further than this from where it came down makes no tap.
constexpr double kTapSlop = 12;

/// Adds what lies under a point of the parent's coordinates. A group counts where a child does.
bool collectHits(Element& element, Point inParent, std::vector<Node>& hits) {
  if (!element.takesInput() || element.as<EmitterContent>()) return false;
  const Placement& placed = element.placement();
  // The bounds are a quick first test. The box then decides for a rotated node, whose bounds reach
  // past its edges. A transform without an inverse, as at a scale of 0, is never hit.
  const auto toLocal = placed.bounds.contains(inParent) ? placed.toParent.inverse() : std::nullopt;
  if (!toLocal) return false;
  const Point point = toLocal->apply(inParent);
  if (!placed.box.contains(point)) return false;

  bool hit = true;
  if (const auto* group = element.as<GroupContent>()) {
    hit = false;
    for (std::size_t i = group->children.size(); i-- > 0;) {
      // The siblings beneath are still asked after a hit, so the list holds every layer, with
      // children before their group.
      hit |= collectHits(*group->children[i], point, hits);
    }
  }
  if (hit) hits.emplace_back(element.shared_from_this());
  return hit;
}

/// A copy, since a listener may replace itself while it runs.
template <class Listener>
Listener listenerOf(const Node& node, Listener Hooks::*kind) {
  return node && node.element()->hooks ? (*node.element()->hooks).*kind : Listener();
}

bool tell(const Node& node, TouchListener Hooks::*kind, const Touch& touch) {
  const TouchListener listener = listenerOf(node, kind);
  return listener && listener(touch);
}

}  // namespace

void Input::touch(Touch::Phase phase, Point position, int id) {
  const bool began = phase == Touch::Phase::Began;
  if (began) {
    // The end of this finger's last touch was lost.
    touch(Touch::Phase::Cancelled, position, id);
    fingers_[id] =
        std::make_shared<Finger>(Finger{.last = {.start = position}, .tapTarget = tapTargetAt(position)});
  }
  const auto down = fingers_.find(id);
  if (down == fingers_.end()) return;

  // Holds the finger itself, because its entry may be erased below while listeners still run.
  const auto finger = down->second;
  const Touch event{.phase = phase,
                    .position = position,
                    .start = finger->last.start,
                    .id = id,
                    .time = stage_.loop().now()};
  // Stored before delivery, as moveFocus builds the loser's cancelled touch from it.
  finger->last = event;
  if (event.finished()) fingers_.erase(down);
  // Straying is final: from 100, 100 to 110, 108 is about 12.8, and coming back does not restore
  // the target.
  if (pointDistance(event.start, position) > kTapSlop) finger->tapTarget = {};

  // Settled before the listeners run: a dialog that closes on release must not let the tap through.
  const bool taps = event.ended() && finger->tapTarget && finger->tapTarget == tapTargetAt(position);
  deliver(*finger, event);
  // The target is read again after delivery: an interception has cleared it by now, and a removed
  // node has no listener to give.
  if (const Callback tap = taps ? listenerOf(finger->tapTarget, &Hooks::tap) : Callback()) tap();
}

void Input::deliver(Finger& finger, const Touch& touch) {
  if (!finger.focus) {
    offer(finger, touch);
    if (finger.focus) intercept(finger, touch);
  } else if (!intercept(finger, touch)) {
    tell(Node(*finger.focus), &Hooks::touch, touch);
  }
}

void Input::offer(Finger& finger, const Touch& touch) {
  for (const Node& node : nodesAt(touch.position)) {
    const bool handled = tell(node, &Hooks::touch, touch);
    // Handling a later phase stops that one event but wins no focus, so the next is hit-tested
    // afresh.
    if (handled && touch.began() && !finger.focus) finger.focus = node;
    if (handled || finger.focus) return;
  }
}

// Asks the nearest ancestor first. The winner's touch listener hears nothing of this touch, only
// of those that follow.
bool Input::intercept(Finger& finger, const Touch& touch) {
  for (Group above = finger.focus->parent(); above; above = above.parent()) {
    if (!tell(above, &Hooks::intercept, touch)) continue;
    finger.tapTarget = {};
    moveFocus(finger, above);
    return true;
  }
  return false;
}

void Input::moveFocus(Finger& finger, const Node& node) {
  // Focus changes hands before the loser is told, so input that its listener feeds in meets the
  // new owner.
  const std::optional<Node> loser = std::exchange(finger.focus, node);
  if (!loser || *loser == node) return;
  Touch cancelled = finger.last;
  cancelled.phase = Touch::Phase::Cancelled;
  tell(*loser, &Hooks::touch, cancelled);
}

void Input::cancelTouches() {
  // A copy, because touch() erases entries from the map.
  const auto down = fingers_;
  for (const auto& [id, finger] : down) touch(Touch::Phase::Cancelled, finger->last.position, id);
}

void Input::wheel(Point position, Point notches) {
  for (const Node& node : nodesAt(position)) {
    if (const auto listener = listenerOf(node, &Hooks::wheel)) return listener(notches);
  }
}

std::vector<Node> Input::nodesAt(Point position) const {
  std::vector<Node> hits;
  if (const Group root = stage_.root()) collectHits(*root.element(), position, hits);
  return hits;
}

Node Input::tapTargetAt(Point position) const {
  for (const Node& node : nodesAt(position)) {
    // A listener that does nothing still counts, which is how blockInput shields what lies
    // beneath.
    if (listenerOf(node, &Hooks::tap)) return node;
  }
  return {};
}

void Input::key(const KeyPress& press) {
  if (press.key == Key::Back && backKeyFirst_ && backKeyFirst_()) return stage_.backKey.emit();
  const auto onKey = keyboard().onKey;
  const bool used = onKey && onKey(press);
  if (!used && press.key == Key::Back) stage_.backKey.emit();
}

void Input::text(const std::string& typed) {
  if (const auto onText = keyboard().onText) onText(typed);
}

void Input::composition(const std::string& unfinished) {
  if (const auto onComposition = keyboard().onComposition) onComposition(unfinished);
}

void Input::setKeyboardOwner(const NodeHandle& node) {
  if (keyboardOwner_ == node) return;
  // Read while the old owner is in place but called after the change, so the callback finds the
  // keyboard already gone.
  const Callback onLost = keyboard().onLost;
  keyboardOwner_ = node;
  if (onLost) onLost();
}

bool Input::wantsText() const {
  return keyboardOwner_.showing() && keyboard().onText;
}

KeyboardListener Input::keyboard() const {
  return listenerOf(keyboardOwner_, &Hooks::keyboard);
}

}  // namespace velmora::platform
