/*
 * Builds nodes inside groups and edits the tree through handles. The makers fill in a content
 * record, and one helper wraps it in an element, attaches it and returns a typed handle. A handle
 * that leads to no group still yields a node, only one without parent or stage, so that chained
 * calls have something to work on, while queries on it come back empty. Changes to the tree go
 * through the element, which keeps placements and drawing up to date.
 */
#include <algorithm>
#include <utility>

#include "platform/display/backstage.h"
#include "platform/display/element.h"
#include "platform/display/nodes.h"

namespace velmora::platform {
namespace {

GroupContent* groupOf(const Group& group) {
  return group ? group.element()->as<GroupContent>() : nullptr;
}

template <class Kind>
Kind addChild(const Group& parent, Content content, Size size = {}) {
  auto child = std::make_shared<Element>();
  child->content = std::move(content);
  child->size = size;
  // Otherwise the child keeps a null stage, which marks it as removed from the start.
  if (groupOf(parent)) {
    child->stage = &parent.stage();
    parent.element()->adopt(child);
  }
  return Kind(std::move(child));
}

Shape addShape(const Group& parent, Size size, const ShapeStyle& style, bool round) {
  const ShapeContent content{.round = round,
                             .cornerRadius = style.cornerRadius,
                             .stroke = style.stroke,
                             .strokeWidth = style.strokeWidth};
  return addChild<Shape>(parent, content, size).setColor(style.fill);
}

Image addImage(const Group& parent, ImageContent content, const Picture& picture) {
  if (parent) content.picture = parent.stage().backstage().pictures.open(picture);
  // Has to be read before the content is moved away. A missing picture or frame gives the size of
  // a default rectangle.
  const Size size = content.regionAt(0ms).value_or(Rect()).size();
  return addChild<Image>(parent, std::move(content), size);
}

Element* findIn(const GroupContent& group, std::string_view name) {
  // Goes from the last child, the topmost, to the first, and looks inside each before the next. A
  // match deep within an upper child therefore wins over a direct child below it.
  for (std::size_t i = group.children.size(); i-- > 0;) {
    Element& child = *group.children[i];
    if (child.name == name) return &child;
    const auto* inner = child.as<GroupContent>();
    if (Element* found = inner ? findIn(*inner, name) : nullptr) return found;
  }
  return nullptr;
}

bool encloses(const Element& outer, const Element& inner) {
  return &outer == &inner || (inner.parent && encloses(outer, *inner.parent));
}

}  // namespace

Group Group::group() const {
  return addChild<Group>(*this, GroupContent());
}

Image Group::image(const Picture& picture) const {
  return addImage(*this, {}, picture);
}

Image Group::image(const Picture& picture, Size size) const {
  return image(picture).setSize(size);
}

Image Group::image(const Sheet& sheet, int frame) const {
  return addImage(*this, {.frames = sheet.frames, .frame = frame}, sheet.picture);
}

Image Group::image(Bitmap bitmap, Size size) const {
  return addChild<Image>(*this, ImageContent(), size).setBitmap(std::move(bitmap));
}

Shape Group::rect(Size size, const ShapeStyle& style) const {
  return addShape(*this, size, style, false);
}

Shape Group::rectAt(Rect area, const ShapeStyle& style) const {
  return rect(area.size(), style).at(area.centre());
}

Shape Group::circle(double radius, const ShapeStyle& style) const {
  // The size is that of the box around the circle, hence the diameter.
  return addShape(*this, {2 * radius, 2 * radius}, style, true);
}

Text Group::text(std::string text, TextStyle style) const {
  return addChild<Text>(*this, TextContent{.text = std::move(text), .style = std::move(style)});
}

Node Group::emitter(const std::string& file) const {
  const auto effect = alive() ? ParticleEffect::load(stage().resolve(file)) : std::nullopt;
  if (!effect) return addChild<Node>(*this, EmitterContent());
  // The texture is named relative to the effect's own file: "puff.png" in "effects/smoke.json"
  // leads to "effects/puff.png".
  const Picture texture((Path(file).parent_path() / effect->texture).string());
  return addChild<Node>(*this, EmitterContent{*effect, stage().backstage().pictures.open(texture)},
                        effect->area)
      .setColor(effect->color)
      .setBlend(effect->additive ? Blend::Add : Blend::Normal);
}

void Group::insert(const NodeHandle& node) const {
  if (!node) return;
  // With no group to go to, the node is removed and does not stay where it was.
  if (!groupOf(*this)) return node.remove();
  // A node put inside itself or its own descendant would close a ring, and the walks up through
  // the parents would never end. Such a call changes nothing. A node that is already a child here
  // moves to the top.
  if (!encloses(*node.element(), *element())) element()->adopt(node.element());
}

void Group::insertInPlace(const NodeHandle& node) const {
  // Has to be read before the insertion changes the parent. Only the position is carried over: the
  // node takes on the scale and rotation of its new surroundings.
  const Point onScreen = node.parent().toScreen(node.position());
  insert(node);
  Node(node).at(toLocal(onScreen));
}

std::vector<Node> Group::children() const {
  const GroupContent* content = groupOf(*this);
  return content ? std::vector<Node>(content->children.begin(), content->children.end())
                 : std::vector<Node>();
}

std::size_t Group::childCount() const {
  const GroupContent* content = groupOf(*this);
  return content ? content->children.size() : 0;
}

void Group::clear() const {
  // Walks a copy, since each removal takes the child out of the group's own list.
  for (const Node& child : children()) child.remove();
}

Node Group::find(std::string_view name) const {
  const GroupContent* content = groupOf(*this);
  Element* found = content ? findIn(*content, name) : nullptr;
  return found ? Node(found->shared_from_this()) : Node();
}

Group Group::setClip(std::optional<Rect> clip) const {
  if (GroupContent* content = groupOf(*this)) {
    content->clip = clip;
    // The clip stands in for the group's box, so placements change with it. The resolution below
    // affects only the drawing, and a redraw is enough.
    element()->reshape();
  }
  return *this;
}

Group Group::setResolution(double share) const {
  if (GroupContent* content = groupOf(*this)) {
    // Keeps the share above zero: 0 becomes 0.1, and 3 becomes 1.
    content->resolution = std::clamp(share, 0.1, 1.0);
    element()->redraw();
  }
  return *this;
}

Group Group::interceptTouch(TouchListener listener) const {
  if (alive()) element()->ensureHooks().intercept = std::move(listener);
  return *this;
}

}  // namespace velmora::platform
