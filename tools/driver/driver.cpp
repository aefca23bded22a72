/*
 * Finds nodes by walking the stage's tree, and turns gestures into input events at points on the
 * screen. Every search goes through `collect`, which passes over what takes no input or is wholly
 * cut off. A gesture on a node first gets the centre of its visible part from `centreOf`. Time
 * passes only through the stage's loop, so a gesture that lasts has to advance it between its
 * events.
 */
#include "driver/driver.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/display/element.h"

namespace velmora::driver {
namespace {

using platform::Element;
using platform::GroupContent;
using platform::TextContent;
using Phase = platform::Touch::Phase;

/// The part of the node that neither a clip nor the window's edge cuts off.
std::optional<Rect> shownArea(Element& element) {
  // Starts from the whole window and narrows on the way up to the root. A box from 0 to 100 inside
  // a clip from 60 to 200 leaves 60 to 100, so a touch lands at 80.
  std::optional<Rect> area = element.stage->metrics().full;
  for (Element* node = &element; node && area; node = node->parent) {
    if (!node->takesInput()) return std::nullopt;
    const auto* group = node->as<GroupContent>();
    // A group that does not clip sets no limit, because its children may reach outside its box.
    const bool limits = node == &element || (group && group->clip);
    if (limits) area = platform::intersect(*area, node->toScreen().apply(node->placement().box));
  }
  return area;
}

/// Adds the showing descendants that match, topmost first.
template <class Matches>
void collect(Element& parent, const Matches& matches, std::vector<Node>& found) {
  const auto* group = parent.as<GroupContent>();
  if (!group) return;
  // Later children lie on top, hence the walk from the back. The test comes before the decrement,
  // so the unsigned index never wraps: three children give 2, 1, 0.
  for (std::size_t i = group->children.size(); i-- > 0;) {
    Element& child = *group->children[i];
    if (!child.takesInput()) continue;
    if (matches(child) && shownArea(child)) found.emplace_back(child.shared_from_this());
    // Goes on below a child that did not match or is out of view, since its own children may still
    // show.
    collect(child, matches, found);
  }
}

// An empty scope finds nothing, so the result of a failed `find` can be passed on.
template <class Matches>
std::vector<Node> search(const Node& scope, const Matches& matches) {
  std::vector<Node> found;
  if (scope) collect(*scope.element(), matches, found);
  return found;
}

bool isText(Element& element) {
  return element.as<TextContent>() != nullptr;
}

/// A text as a player reads it: a no-break space is a space, and the marks that only steer line breaks
/// are not there.
std::string asRead(std::string_view text) {
  std::string read(text);
  using Mark = std::pair<std::string_view, std::string_view>;
  for (const auto& [mark, shown] : {Mark{"\u00A0", " "}, Mark{"\u2060", ""}, Mark{"\u200B", ""}}) {
    // The search resumes after what was put in. For a mark that becomes nothing that is the same
    // place, so two marks in a row both go.
    for (std::size_t at = read.find(mark); at != std::string::npos; at = read.find(mark, at + shown.size()))
      read.replace(at, mark.size(), shown);
  }
  return read;
}

// Tries the whole query first, so a text such as "3/8" is found as it stands. Only when that fails
// is the query split at its first slash, and the rest may hold further slashes.
std::vector<Node> findInside(const Node& scope, std::string_view query) {
  auto found = search(scope, [&](Element& element) {
    const auto* text = element.as<TextContent>();
    return element.name == query || (text && asRead(text->text) == query);
  });
  const auto slash = query.find('/');
  if (!found.empty() || slash == std::string_view::npos) return found;

  // Results come outer by outer, and a node inside two nested matches is listed once for each.
  for (const Node& outer : findInside(scope, query.substr(0, slash))) {
    std::ranges::copy(findInside(outer, query.substr(slash + 1)), std::back_inserter(found));
  }
  return found;
}

}  // namespace

Node Driver::find(std::string_view query) const {
  const auto found = findAll(query);
  return found.empty() ? Node() : found.front();
}

std::vector<Node> Driver::findAll(std::string_view query) const {
  return findInside(stage_.root(), query);
}

bool Driver::seesText(std::string_view fragment) const {
  const auto contains = [&](Element& element) {
    return isText(element) && asRead(element.as<TextContent>()->text).find(fragment) != std::string::npos;
  };
  return !search(stage_.root(), contains).empty();
}

std::string Driver::textOf(std::string_view query) const {
  const Node node = find(query);
  // The search covers only what is inside the node, so a node that is itself a text falls through
  // to being read directly.
  const auto inside = search(node, isText);
  return platform::asText(inside.empty() ? node : inside.front()).text();
}

std::vector<platform::Text> Driver::texts() const {
  std::vector<platform::Text> found;
  for (const Node& node : search(stage_.root(), isText)) found.push_back(platform::asText(node));
  return found;
}

std::string Driver::describe() const {
  std::string list;
  for (const Node& node : search(stage_.root(), [](Element& element) { return !element.name.empty(); })) {
    list += node.name() + ' ';
  }
  for (const auto& text : texts()) list += '"' + text.text() + "\" ";
  return list;
}

Point Driver::centreOf(const platform::NodeHandle& node) const {
  const auto area = node ? shownArea(*node.element()) : std::nullopt;
  if (!area)
    throw std::runtime_error("the node '" + node.name() + "' is not on the screen, which has: " + describe());
  return area->centre();
}

Point Driver::centreOf(std::string_view query) const {
  const Node node = find(query);
  // Checked here as well, so that the message quotes the query; an empty handle could not tell
  // what was sought.
  if (!node)
    throw std::runtime_error("'" + std::string(query) + "' is not on the screen, which has: " + describe());
  return centreOf(node);
}

void Driver::tap(Point point) {
  hold(point, 0ms);
}

void Driver::drag(Point from, Point to, Millis time) {
  constexpr int kSteps = 8;
  press(from);
  // The default 200ms gives eight moves 25ms apart. The last fraction is 8 / 8, so the finger is
  // already at `to` when it lifts.
  for (int step = 1; step <= kSteps; ++step) {
    advance(time / kSteps);
    moveTo(from + (to - from) * (static_cast<double>(step) / kSteps));
  }
  release(to);
  advance(0ms);
}

void Driver::hold(Point point, Millis time) {
  press(point);
  advance(time);
  release(point);
  // Gives the loop a turn after the release without adding time.
  advance(0ms);
}

void Driver::wheel(Point point, double notches) {
  stage_.input().wheel(point, {0, notches});
}

void Driver::press(Point point, int finger) {
  stage_.input().touch(Phase::Began, point, finger);
}

void Driver::moveTo(Point point, int finger) {
  stage_.input().touch(Phase::Moved, point, finger);
}

void Driver::release(Point point, int finger) {
  stage_.input().touch(Phase::Ended, point, finger);
}

void Driver::type(const std::string& text) {
  stage_.input().text(text);
}

void Driver::key(platform::Key key) {
  stage_.input().key({.key = key});
}

void Driver::advance(Millis time) {
  stage_.loop().advance(time);
}

bool Driver::waitUntil(const std::function<bool()>& done, Millis limit) {
  return stage_.loop().runUntil(done, limit);
}

Node Driver::waitFor(std::string_view query, Millis limit) {
  constexpr Millis kGlanceEvery = 50ms;
  // Looks before each wait, so a node already showing costs no time. Time goes in whole glances: a
  // limit of 60ms can take 100ms. The search after the loop still catches a node that appeared in
  // the last one.
  for (Millis waited = 0ms; waited < limit && !sees(query); waited += kGlanceEvery) advance(kGlanceEvery);
  return find(query);
}

}  // namespace velmora::driver
