/*
 * Finds texts that are too small, too near their frame, overlapping or broken before a number, and
 * landmarks that are covered. Walk goes down the stage's element tree once and collects what is
 * visible in window pixels, with its draw order; Judge then compares these lists and writes the
 * faults. The scene holds raw pointers to elements, which Judge uses for names, text blocks and
 * parents, so the tree must stay unchanged until it is done.
 */
#include "layout/layout_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/display/backstage.h"
#include "platform/display/bitmaps.h"
#include "platform/display/element.h"

namespace velmora::layout {
namespace {

using platform::Affine;
using platform::Element;
using platform::Part;

/// Below this a node is fading, and is looked at once it has settled.
constexpr double kFaint = 0.5;
/// Rectangles that share less than this, in pixels across, only touch.
constexpr double kTouch = 1;
/// Pictures have a little clear rim round what they show.
constexpr double kPictureRim = 0.1;
// Points per row and per column of a landmark: 144 in all, so each stands for about 0.7% of it.
constexpr int kSamples = 12;

// One element can be in several lists of the scene, for example as both a landmark and an opaque
// picture.
struct Seen {
  Element* element;
  /// In window pixels, within the clips round it.
  Rect area;
  /// Draw order.
  int depth;
  // The product of the alphas from the root down to this node.
  double alpha;
};

struct SeenText : Seen {
  std::string text;
  // All the ink, even where a clip cuts it off; the area holds only the part that shows.
  Rect ink;
  bool clipped;
  // In window pixels, so that it can be compared with the floor in the rules.
  double digitHeight;
  // The groups round the text, outermost first, without the text itself.
  std::vector<Element*> ancestors;
  /// Where the text's box begins, and how many pixels a unit of it takes, for drawing it.
  Point origin;
  double density;
};

struct Scene {
  std::vector<SeenText> texts;
  std::vector<Seen> frames;
  std::vector<Seen> landmarks;
  std::vector<Seen> covers;
  /// Whatever hides a text it lies wholly over.
  std::vector<Seen> opaque;
};

double area(const Rect& rect) {
  return rect.width * rect.height;
}

// Shared edges count as inside, so a rectangle contains itself.
bool contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

bool containsPoint(const Rect& rect, Point point) {
  return point.x >= rect.left && point.x <= rect.right() && point.y >= rect.top && point.y <= rect.bottom();
}

std::optional<Rect> overlapOf(const Rect& a, const Rect& b) {
  const auto shared = platform::intersect(a, b);
  // Both sides must exceed the limit: a strip 40 pixels long and 1 high is no overlap.
  if (!shared || shared->width <= kTouch || shared->height <= kTouch) return std::nullopt;
  return shared;
}

Rect shrink(const Rect& rect, double share) {
  // The share is taken of the shorter side: a tenth of an 80x50 rectangle is 5 pixels.
  return platform::grow(rect, -share * std::min(rect.width, rect.height));
}

bool isBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

/// Draws nothing over what lies beneath it: a see-through shape that only takes touches, say.
bool isClear(const Element& element) {
  // This is the element's own alpha, without that of its groups: a colour of 0.6 at alpha 0.7
  // gives 0.42, which is clear.
  return element.color.a * element.alpha < kFaint;
}

/// Where a part of a picture is solid, measured from the part's corner; the pictures are read once.
std::optional<Rect> opaqueWithin(const platform::PictureSource& picture, const Rect& region) {
  static std::mutex guard;
  static std::map<std::string, std::optional<platform::Bitmap>> pictures;
  static std::map<std::pair<std::string, std::array<double, 4>>, std::optional<Rect>> found;
  // Held while a picture loads as well, so that two threads cannot change the maps at once or load
  // the same picture twice.
  const std::lock_guard lock(guard);
  const std::string key =
      picture.file.string() + "|" + picture.mask.string() + "|" + picture.backdrop.string();
  // One picture can hold many regions, so the result is kept for each region, while the bitmap is
  // kept once for the picture.
  const std::pair place{key, std::array{region.left, region.top, region.width, region.height}};
  if (const auto known = found.find(place); known != found.end()) return known->second;
  auto loaded = pictures.find(key);
  // An empty result is stored too, so a picture that could not be loaded is not tried again.
  if (loaded == pictures.end()) loaded = pictures.emplace(key, platform::loadBitmap(picture, false)).first;
  std::optional<Rect> solid;
  if (const auto& bitmap = loaded->second) {
    constexpr std::uint32_t kSolid = 0x80;
    // A bitmap may have two pixels to each unit of the picture's size: 200 pixels for a width of
    // 100 give 2, while 150 give 1. The maximum keeps a size of zero from dividing.
    const int scaleX = bitmap->width / std::max(1.0, picture.size.width) >= 2 ? 2 : 1;
    const int scaleY = bitmap->height / std::max(1.0, picture.size.height) >= 2 ? 2 : 1;
    // These start beyond any pixel, so that the first solid one sets all four. A right edge still
    // at -1 means that none was found.
    int left = INT_MAX;
    int top = INT_MAX;
    int right = -1;
    int bottom = -1;
    const int fromX = static_cast<int>(region.left) * scaleX;
    const int fromY = static_cast<int>(region.top) * scaleY;
    const int toX = std::min(bitmap->width, static_cast<int>(region.right()) * scaleX);
    const int toY = std::min(bitmap->height, static_cast<int>(region.bottom()) * scaleY);
    for (int y = fromY; y < toY; ++y) {
      for (int x = fromX; x < toX; ++x) {
        // The top byte of a pixel is its opacity; below half it counts as clear.
        if (bitmap->pixels[static_cast<std::size_t>(y) * bitmap->width + x] >> 24 < kSolid) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    if (right >= 0) {
      // Right and bottom are the last solid pixels themselves, hence the 1. With a scale of 2 and
      // a region from 0, solid columns 4 to 23 give a left of 2 and a width of 10.
      solid = Rect{static_cast<double>(left - fromX) / scaleX, static_cast<double>(top - fromY) / scaleY,
                   static_cast<double>(right - left + 1) / scaleX,
                   static_cast<double>(bottom - top + 1) / scaleY};
    }
  }
  // A region without a solid pixel is remembered as empty, so it is not scanned again.
  return found.emplace(place, solid).first->second;
}

// Good for one run, which moves the scene out and leaves the depth counter where it stopped.
class Walk {
 public:
  explicit Walk(platform::Stage& stage)
      : stage_(stage), typesetter_(stage.backstage().typesetter), metrics_(stage.metrics()) {}

  Scene run() {
    visit(*stage_.root().element(), Affine{}, 1, std::nullopt);
    return std::move(scene_);
  }

 private:
  Rect toPixels(const Affine& toScreen, const Rect& local) const {
    const Rect screen = toScreen.apply(local);
    // Only the corner is converted as a position; a width or height just needs the scale.
    const Point corner = metrics_.toPixels({screen.left, screen.top});
    return {corner.x, corner.y, screen.width * metrics_.pixelsPerUnit,
            screen.height * metrics_.pixelsPerUnit};
  }

  // Visits a node before its children and the children in order, so that depth follows the
  // drawing. The clip is passed by value: a group narrows it for its own children and not for its
  // siblings.
  void visit(Element& element, const Affine& outer, double outerAlpha, std::optional<Rect> clip) {
    if (!element.isDrawn()) return;
    const double alpha = outerAlpha * element.alpha;
    // Returning here leaves out the children too, as their alpha is multiplied by this one.
    if (alpha < kFaint) return;
    const Affine toScreen = outer * element.placement().toParent;
    const Rect box = toPixels(toScreen, element.placement().box);
    const int depth = depth_++;
    const auto within = [&](const Rect& rect) -> std::optional<Rect> {
      return clip ? platform::intersect(rect, *clip) : rect;
    };

    if (auto* group = element.as<platform::GroupContent>()) {
      if (group->clip) {
        const Rect own = toPixels(toScreen, *group->clip);
        clip = within(own);
        // Nothing inside an empty clip can show, so the whole group is skipped.
        if (!clip || clip->width <= 0 || clip->height <= 0) return;
      }
      if (element.part == Part::Cover) {
        // The bounds are in the parent's coordinates, so they take the outer transform, while the
        // box and the clip take the node's own.
        if (const auto shown = within(toPixels(outer, element.placement().bounds)))
          scene_.covers.push_back({&element, *shown, depth, alpha});
      }
      if (element.part == Part::Frame) {
        if (const auto pictures = picturesOf(*group))
          scene_.frames.push_back({&element, toPixels(toScreen, *pictures), depth, alpha});
      }
      ancestors_.push_back(&element);
      // Goes over a copy, so that the loop does not depend on the group's list staying as it is.
      for (const auto& child : std::vector(group->children)) visit(*child, toScreen, alpha, clip);
      ancestors_.pop_back();
      return;
    }
    const auto shown = within(box);
    if (!shown || shown->width <= 0 || shown->height <= 0) return;
    const Seen seen{&element, *shown, depth, alpha};
    if (element.part == Part::Landmark) scene_.landmarks.push_back(seen);
    if (element.part == Part::Cover) scene_.covers.push_back(seen);
    if (const auto* image = element.as<platform::ImageContent>()) {
      // A nine-slice counts as a frame even when it is not marked as one.
      const bool nineSlice = image->border > 0;
      if (nineSlice || element.part == Part::Frame) {
        const auto edge = within(toPixels(toScreen, visibleBox(element)));
        if (edge) scene_.frames.push_back({&element, *edge, depth, alpha});
      }
      // A nine-slice without a filled middle lets what is beneath it show through, so it cannot
      // hide a text.
      if (!isClear(element) && (!nineSlice || image->middle == platform::Middle::Filled))
        scene_.opaque.push_back(seen);
    } else if (const auto* shape = element.as<platform::ShapeContent>()) {
      if (element.part == Part::Frame) scene_.frames.push_back(seen);
      // A round shape leaves the corners of its box open, so a text within the box may still show.
      if (!isClear(element) && !shape->round) scene_.opaque.push_back(seen);
    } else if (const auto* text = element.as<platform::TextContent>()) {
      addText(element, *text, toScreen, seen, clip);
    }
  }

  /// What a group's own pictures and shapes show, without its texts, which may run over them.
  std::optional<Rect> picturesOf(const platform::GroupContent& group) {
    std::optional<Rect> span;
    for (const auto& child : group.children) {
      // Nested groups are left out as well; one that is marked as a frame gets its own entry when
      // it is visited.
      if (!child->isDrawn() || child->as<platform::TextContent>() || child->as<platform::GroupContent>())
        continue;
      // The result is in the group's own coordinates, and the caller converts it to pixels.
      const Rect shown = child->placement().toParent.apply(visibleBox(*child));
      span = span ? platform::unite(*span, shown) : shown;
    }
    return span;
  }

  /// The node's box without the clear rim round its picture, in its own coordinates.
  Rect visibleBox(Element& element) {
    const Rect box = element.placement().box;
    const auto* image = element.as<platform::ImageContent>();
    if (!image || !image->picture) return box;
    // The region can depend on the time, so it is asked for at the present moment of the stage's
    // clock.
    const auto region = image->regionAt(stage_.loop().now());
    if (!region || region->width <= 0 || region->height <= 0) return box;
    const auto opaque = opaqueWithin(*image->picture, *region);
    if (!opaque) return box;
    // A nine-slice keeps its rim's thickness, times its scale; a picture stretches.
    const bool nineSlice = image->border > 0;
    // Say a region 100 wide is solid from 10 to 90 and its box is 200 wide. A stretched picture
    // has a factor of 2, so rims of 20 leave 160; a nine-slice with a scale of 1 keeps rims of 10
    // and leaves 180.
    const double across = nineSlice ? image->borderScale : box.width / region->width;
    const double down = nineSlice ? image->borderScale : box.height / region->height;
    const double left = opaque->left * across;
    const double top = opaque->top * down;
    const double right = (region->width - opaque->right()) * across;
    const double bottom = (region->height - opaque->bottom()) * down;
    // On a small box the rims could use up everything and leave a negative size, so the whole box
    // is taken.
    if (left + right >= box.width || top + bottom >= box.height) return box;
    return {box.left + left, box.top + top, box.width - left - right, box.height - top - bottom};
  }

  void addText(Element& element, const platform::TextContent& text, const Affine& toScreen, const Seen& seen,
               const std::optional<Rect>& clip) {
    if (isBlank(text.text)) return;
    const auto& block = element.textBlock();
    if (!block) return;
    // The ink is measured from the corner of the text's box, so that corner is added before
    // converting to pixels.
    const platform::TextInk ink = typesetter_.inkOf(*block);
    if (ink.box.width <= 0 || ink.box.height <= 0) return;
    const Rect box = element.placement().box;
    const Rect inked =
        toPixels(toScreen, {box.left + ink.box.left, box.top + ink.box.top, ink.box.width, ink.box.height});
    const auto shown = clip ? platform::intersect(inked, *clip) : std::optional<Rect>(inked);
    if (!shown || shown->width <= 0 || shown->height <= 0) return;
    // With a stretch of 1.5 and 2 pixels to a unit this is 3, and digits 8 units high come out at
    // 24 pixels.
    const double density = toScreen.stretch() * metrics_.pixelsPerUnit;
    const Rect corner = toPixels(toScreen, box);
    SeenText seenText{seen,
                      text.text,
                      inked,
                      !contains(*shown, inked),
                      ink.digitHeight * density,
                      ancestors_,
                      {corner.left, corner.top},
                      density};
    // Until here the area is that of the box. The checks need the visible ink, since boxes may
    // overlap where no letters do.
    seenText.area = *shown;
    scene_.texts.push_back(std::move(seenText));
  }

  platform::Stage& stage_;
  platform::Typesetter& typesetter_;
  const platform::Metrics& metrics_;
  Scene scene_;
  std::vector<Element*> ancestors_;
  int depth_ = 0;
};

std::string quoted(const std::string& text) {
  std::string shown = text;
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  constexpr std::size_t kLongest = 60;
  if (shown.size() > kLongest) {
    // Steps back over the continuation bytes of UTF-8, so that no character is cut in two: if one
    // fills bytes 59 to 61, the cut moves from 60 to 59.
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown = shown.substr(0, cut) + "...";
  }
  return fmt::format("\"{}\"", shown);
}

// Builds the path from the outermost named group down to the element, leaving out the steps
// without a name.
std::string nameOf(const Element& element) {
  std::string name;
  for (const Element* step = &element; step; step = step->parent) {
    if (step->name.empty()) continue;
    name = name.empty() ? step->name : step->name + "/" + name;
  }
  return name.empty() ? "(unnamed)" : name;
}

std::string where(const Rect& rect) {
  return fmt::format("at {:.0f},{:.0f} {:.0f}x{:.0f}", rect.left, rect.top, rect.width, rect.height);
}

// Keeps the rules by reference, so they must outlive it. It serves for one run, which moves the
// faults out.
class Judge {
 public:
  Judge(platform::Stage& stage, const Rules& rules, Scene scene)
      : typesetter_(stage.backstage().typesetter), rules_(rules), scene_(std::move(scene)) {}

  std::vector<Fault> run() {
    // The pointers lead into scene_.texts, which must not change while they are in use.
    std::vector<const SeenText*> visible;
    for (const SeenText& text : scene_.texts) {
      if (!isHidden(text)) visible.push_back(&text);
    }
    for (const SeenText* text : visible) {
      checkSize(*text);
      checkFrame(*text);
      checkLines(*text);
      for (const Seen& landmark : scene_.landmarks) {
        // A text that only crosses the outer rim of the landmark is no fault.
        const auto shared = overlapOf(text->area, shrink(landmark.area, kPictureRim));
        if (shared && !isHiddenBetween(*text, landmark, *shared))
          add(FaultKind::Overlap, text->text, fmt::format("over the landmark {}", nameOf(*landmark.element)));
      }
    }
    for (std::size_t i = 0; i < visible.size(); ++i) {
      // Starting after i judges each pair once and reports it under the text drawn first.
      for (std::size_t j = i + 1; j < visible.size(); ++j) checkPair(*visible[i], *visible[j]);
    }
    for (const Seen& landmark : scene_.landmarks) checkCovered(landmark);
    return std::move(faults_);
  }

 private:
  void add(FaultKind kind, const std::string& subject, std::string detail) {
    faults_.push_back({kind, subject, std::move(detail)});
  }

  bool isHidden(const SeenText& text) const {
    return std::any_of(scene_.opaque.begin(), scene_.opaque.end(), [&](const Seen& over) {
      // One opaque thing must cover the whole visible text; two that cover half each do not hide
      // it.
      return over.depth > text.depth && contains(over.area, text.area);
    });
  }

  /// Whether something opaque lies over the lower of the two there, and under the upper.
  bool isHiddenBetween(const Seen& a, const Seen& b, const Rect& shared) const {
    const int lower = std::min(a.depth, b.depth);
    const int upper = std::max(a.depth, b.depth);
    return std::any_of(scene_.opaque.begin(), scene_.opaque.end(), [&](const Seen& over) {
      // For depths 3 and 9 a panel at 5 separates the two, while one at 12 lies over both and does
      // not count here.
      return over.depth > lower && over.depth < upper && contains(over.area, shared);
    });
  }

  void checkSize(const SeenText& text) {
    if (text.digitHeight < rules_.floor)
      add(FaultKind::TooSmall, text.text, fmt::format("digits of {:.1f} px", text.digitHeight));
  }

  /// The frame of a text is the smallest drawn beneath it, beside it or beside an ancestor, round its middle.
  void checkFrame(const SeenText& text) {
    // A text that is cut off, as in a scrolled list, may well reach past its frame.
    if (text.clipped) return;
    const Point middle{text.ink.left + text.ink.width / 2, text.ink.top + text.ink.height / 2};
    const Seen* frame = nullptr;
    for (const Seen& candidate : scene_.frames) {
      // What is drawn after the text cannot be the frame beneath it.
      if (candidate.depth > text.depth || !containsPoint(candidate.area, middle)) continue;
      // Beside the text or one of its groups, or one of its groups itself.
      const auto& line = text.ancestors;
      // The root has no parent, and as the ancestors hold no null, it is never found beside the
      // text.
      const bool beside = std::find(line.begin(), line.end(), candidate.element->parent) != line.end();
      const bool round = std::find(line.begin(), line.end(), candidate.element) != line.end();
      if (!beside && !round) continue;
      // The smallest wins, so a label on a button is held against the button and not the panel
      // round it.
      if (!frame || area(candidate.area) < area(frame->area)) frame = &candidate;
    }
    if (!frame) return;
    const Rect inside = platform::grow(frame->area, -rules_.margin);
    if (!contains(inside, text.ink)) {
      add(FaultKind::AgainstFrame, text.text,
          fmt::format("ink {} in the frame {} {}", where(text.ink), nameOf(*frame->element),
                      where(frame->area)));
    }
  }

  void checkLines(const SeenText& text) {
    // The get cannot throw, since Walk adds only elements with text content to the texts.
    const auto& content = std::get<platform::TextContent>(text.element->content);
    // Without a width to wrap at or a newline there is no second line, so the typesetter is not
    // asked.
    if (content.style.width <= 0 && content.text.find('\n') == std::string::npos) return;
    const std::vector<std::string> lines = typesetter_.lines(*text.element->textBlock());
    // Starts at the second line, as a text may well begin with a number.
    for (std::size_t index = 1; index < lines.size(); ++index) {
      const std::string& line = lines[index];
      const std::size_t first = line.find_first_not_of(" \t\n");
      if (first == std::string::npos) continue;
      std::size_t at = first;
      // A sign belongs to its number: in "  +12" the first character found is at 2, and the digit
      // after it at 3 makes the fault.
      if (line.compare(at, 1, "-") == 0 || line.compare(at, 1, "+") == 0) ++at;
      if (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        add(FaultKind::NumberOpensLine, text.text, fmt::format("line {} is \"{}\"", index + 1, line));
        // One fault for each text is enough, however many of its lines open with a number.
        return;
      }
    }
  }

  /// Letters that lean reach over their neighbour's box without touching its letters.
  bool inkMeets(const SeenText& a, const SeenText& b, const Rect& shared) {
    // Both references stay valid although the second call may add to the map, because an
    // unordered_map does not move its elements when it grows.
    const platform::TextBitmap& first = drawn(a);
    const platform::TextBitmap& second = drawn(b);
    constexpr std::uint32_t kSolid = 0x40;
    const auto inkAt = [](const SeenText& text, const platform::TextBitmap& drawing, int x, int y) {
      // Turns a window pixel into a column of the drawing: with an origin of 100.4 and an offset
      // of -2 the drawing starts at 98, so pixel 105 is column 7.
      const int column = x - static_cast<int>(std::floor(text.origin.x + drawing.offset.x));
      const int row = y - static_cast<int>(std::floor(text.origin.y + drawing.offset.y));
      const platform::Bitmap& bitmap = drawing.bitmap;
      if (column < 0 || row < 0 || column >= bitmap.width || row >= bitmap.height) return false;
      return bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width + column] >> 24 >= kSolid;
    };
    int meeting = 0;
    // Rounds outwards so that pixels covered in part are looked at too: from 10.6 to 14.2 it takes
    // rows 10 to 14.
    for (int y = static_cast<int>(shared.top); y < static_cast<int>(std::ceil(shared.bottom())); ++y) {
      for (int x = static_cast<int>(shared.left); x < static_cast<int>(std::ceil(shared.right())); ++x) {
        if (inkAt(a, first, x, y) && inkAt(b, second, x, y)) ++meeting;
      }
    }
    // A single common pixel is still a touch; two make an overlap.
    return meeting > kTouch;
  }

  const platform::TextBitmap& drawn(const SeenText& text) {
    auto& drawing = drawings_[text.element];
    // An empty bitmap means not drawn yet. Each text is drawn once, however many neighbours it is
    // compared with.
    if (drawing.bitmap.pixels.empty())
      drawing = typesetter_.rasterise(*text.element->textBlock(), text.density);
    return drawing;
  }

  void checkPair(const SeenText& a, const SeenText& b) {
    const auto shared = overlapOf(a.area, b.area);
    // The rectangles are compared first, so that only texts whose areas overlap have to be drawn.
    if (!shared || !inkMeets(a, b, *shared)) return;
    if (isHiddenBetween(a, b, *shared)) return;
    add(FaultKind::Overlap, a.text,
        fmt::format("{} overlaps {} {}", where(a.area), quoted(b.text), where(b.area)));
  }

  // Estimates the covered share by testing a grid of points, which counts a place under several
  // covers only once.
  void checkCovered(const Seen& landmark) {
    const Rect shown = shrink(landmark.area, kPictureRim);
    std::vector<const Seen*> above;
    for (const Seen& cover : scene_.covers) {
      // A cover counts by its mark, whether or not it is opaque, but only if it is drawn after the
      // landmark.
      if (cover.depth > landmark.depth && platform::intersect(cover.area, shown)) above.push_back(&cover);
    }
    if (above.empty()) return;
    int covered = 0;
    std::string by;
    for (int row = 0; row < kSamples; ++row) {
      for (int column = 0; column < kSamples; ++column) {
        // The half puts each point in the middle of its cell: a landmark 120 wide is sampled at 5,
        // 15 and so on to 115.
        const Point sample{shown.left + (column + 0.5) * shown.width / kSamples,
                           shown.top + (row + 0.5) * shown.height / kSamples};
        // Where covers overlap, the point goes to the one drawn first, and only that one is named
        // for it.
        const auto cover = std::find_if(above.begin(), above.end(),
                                        [&](const Seen* each) { return containsPoint(each->area, sample); });
        if (cover == above.end()) continue;
        ++covered;
        const std::string name = nameOf(*(*cover)->element);
        if (by.find(name) == std::string::npos) by += (by.empty() ? "" : ", ") + name;
      }
    }
    // 36 points out of 144 make 0.25, which the fault shows as 25%.
    const double share = static_cast<double>(covered) / (kSamples * kSamples);
    if (share > rules_.coveredShare)
      add(FaultKind::Covered, nameOf(*landmark.element), fmt::format("{:.0f}% under {}", share * 100, by));
  }

  platform::Typesetter& typesetter_;
  const Rules& rules_;
  Scene scene_;
  std::vector<Fault> faults_;
  std::unordered_map<const Element*, platform::TextBitmap> drawings_;
};

}  // namespace

std::vector<Fault> checkLayout(platform::Stage& stage, const Rules& rules) {
  // The walk ends before the judging starts, since hiding and covering depend on things drawn
  // later.
  return Judge(stage, rules, Walk(stage).run()).run();
}

std::string describe(const Fault& fault) {
  // Indexed by the value of the kind, so the order must match FaultKind, and a new kind needs an
  // entry here.
  constexpr const char* kKinds[] = {"too small", "against its frame", "overlap", "covered",
                                    "number opens a line"};
  // A covered fault has an element's name as its subject, which is shown whole and without quotes.
  const bool isText = fault.kind != FaultKind::Covered;
  return fmt::format("{}: {} {}", kKinds[static_cast<int>(fault.kind)],
                     isText ? quoted(fault.subject) : fault.subject, fault.detail);
}

}  // namespace velmora::layout
