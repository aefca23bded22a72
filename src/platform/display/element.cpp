/*
 * Works out where nodes lie, and moves them in and out of the tree. A placement is computed when
 * asked for, a group's from those of its children, and is kept until a change drops it from the
 * node and its ancestors. Removal ends a whole subtree first, hands its hooks to the graveyard,
 * and only then runs the callbacks. A node without a stage counts as removed.
 */
#include "platform/display/element.h"

#include <algorithm>
#include <utility>

#include "base/overloaded.h"
#include "platform/display/backstage.h"

namespace velmora::platform {
namespace {

std::optional<Rect> boxOf(const GroupContent& group) {
  if (group.clip) return group.clip;
  std::optional<Rect> box;
  for (const auto& child : group.children) {
    const Placement& placed = child->placement();
    // A hollow child has only an empty rectangle at its position, which would stretch the box for
    // nothing. Invisible children do count.
    if (!placed.hollow) box = box ? unite(*box, placed.bounds) : placed.bounds;
  }
  return box;
}

std::optional<Rect> boxOf(Element& element) {
  if (const auto* group = element.as<GroupContent>()) return boxOf(*group);
  if (element.as<TextContent>() && element.textBlock()) element.size = element.textBlock()->size;
  return Rect::centredOn({}, element.size);
}

void leaveParent(Element& element) {
  Element* parent = std::exchange(element.parent, nullptr);
  if (!parent) return;
  // This may drop the last reference to the element, so callers hold one of their own.
  std::erase_if(parent->as<GroupContent>()->children,
                [&](const auto& child) { return child.get() == &element; });
  parent->reshape();
}

/// Ends a subtree without calling out, so that no callback sees it half removed.
void dismantle(Element& element, std::vector<std::shared_ptr<Hooks>>& loosened) {
  element.stage = nullptr;
  element.parent = nullptr;
  // The list is emptied before the walk, so that nothing done by cancelling can change it
  // underneath.
  for (const Transition& animation : std::exchange(element.animations, {})) animation.cancel();
  if (element.hooks) {
    element.hooks->timers.cancel();
    element.hooks->subscriptions.clear();
    loosened.push_back(std::move(element.hooks));
  }
  std::visit(Overloaded{[&](GroupContent& group) {
                          for (const auto& child : std::exchange(group.children, {}))
                            dismantle(*child, loosened);
                        },
                        [](ImageContent& image) {
                          image.picture.reset();
                          image.bitmap.reset();
                        },
                        [](TextContent&) {}, [](auto& painted) { painted.picture.reset(); }},
             element.content);
}

}  // namespace

int ImageContent::frameAt(Millis now) const {
  const auto count = std::ssize(sequence.frames);
  if (count == 0) return frame;
  const auto step = (now - sequenceStart) * count / std::max(1ms, sequence.time);
  // Four bouncing frames make a cycle of six, shown as 0, 1, 2, 3, 2, 1: place 4 mirrors to 6 - 4
  // = 2. A single frame would give a cycle of zero, and a division by it, without the lower limit.
  const auto cycle = sequence.bounce ? std::max(count, 2 * count - 2) : count;
  const auto place = step % cycle;
  return sequence.frames[place < count ? place : cycle - place];
}

std::optional<Rect> ImageContent::regionAt(Millis now) const {
  if (frames.empty()) {
    if (!picture) return std::nullopt;
    return Rect{0, 0, picture->size.width, picture->size.height};
  }
  const int shown = frameAt(now);
  // Frames are numbered from one.
  if (shown < 1 || shown > std::ssize(frames)) return std::nullopt;
  return frames[shown - 1];
}

const Placement& Element::placement() {
  if (knownPlacement) return *knownPlacement;
  const auto spanned = boxOf(*this);
  const Rect box = spanned.value_or(Rect{});
  Affine toParent = Affine::rotation(rotation) * Affine::scaling(scale.x, scale.y);
  const Point pivot =
      anchor ? Point{box.left + anchor->x * box.width, box.top + anchor->y * box.height} : Point{};
  // The transform has no shift yet, so this brings the pivot exactly to the position. With a pivot
  // at x = -50, no turn or scaling and a position of 10, the origin becomes 60.
  toParent.origin = position - toParent.apply(pivot);
  return knownPlacement.emplace(
      Placement{.toParent = toParent, .box = box, .bounds = toParent.apply(box), .hollow = !spanned});
}

Affine Element::toScreen() {
  return parent ? parent->toScreen() * placement().toParent : placement().toParent;
}

const std::shared_ptr<const TextBlock>& Element::textBlock() {
  auto& text = std::get<TextContent>(content);
  if (!text.block && stage) text.block = stage->backstage().typesetter.measure(text.text, text.style);
  return text.block;
}

Hooks& Element::ensureHooks() {
  if (!hooks) hooks = std::make_unique<Hooks>(stage->loop());
  return *hooks;
}

// Looks only at the ancestors: the node itself may just have been hidden, and that has to be drawn
// too.
void Element::redraw(Millis wait) const {
  for (const Element* above = parent; above; above = above->parent) {
    if (!above->isDrawn()) return;
  }
  stage->backstage().wantFrame(wait);
}

void Element::reshape(Millis wait) {
  redraw(wait);
  // Nothing that depends on an unknown placement can be known, so the walk may stop at the first.
  for (Element* stale = this; stale && stale->knownPlacement; stale = stale->parent)
    stale->knownPlacement.reset();
}

void Element::adopt(std::shared_ptr<Element> child, bool onTop) {
  leaveParent(*child);
  child->parent = this;
  auto& children = as<GroupContent>()->children;
  children.insert(onTop ? children.end() : children.begin(), std::move(child));
  reshape();
}

void Element::remove(Farewell farewell) {
  // Leaving the parent may drop the last other reference. The backstage, too, is fetched early,
  // because dismantling clears the stage.
  const auto self = shared_from_this();
  Backstage& backstage = stage->backstage();
  leaveParent(*this);
  std::vector<std::shared_ptr<Hooks>> loosened;
  dismantle(*this, loosened);
  // A callback of these very hooks may be what called for the removal, so they must not be
  // destroyed yet.
  for (const auto& ended : loosened) backstage.graveyard.bury(ended);
  if (farewell == Farewell::Silent) return;
  for (const auto& ended : loosened) {
    for (const Callback& callback : ended->removed) callback();
  }
}

}  // namespace velmora::platform
