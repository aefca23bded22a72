#include "layout/layout_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "platform/display/backstage.h"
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
constexpr int kSamples = 12;

struct Seen {
  Element* element;
  /// In window pixels, within the clips round it.
  Rect area;
  /// Draw order.
  int depth;
  double alpha;
};

struct SeenText : Seen {
  std::string text;
  Rect ink;
  bool clipped;
  double digitHeight;
  std::vector<Element*> ancestors;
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

bool contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

bool containsPoint(const Rect& rect, Point point) {
  return point.x >= rect.left && point.x <= rect.right() && point.y >= rect.top && point.y <= rect.bottom();
}

std::optional<Rect> overlapOf(const Rect& a, const Rect& b) {
  const auto shared = platform::intersect(a, b);
  if (!shared || shared->width <= kTouch || shared->height <= kTouch) return std::nullopt;
  return shared;
}

Rect shrink(const Rect& rect, double share) {
  return platform::grow(rect, -share * std::min(rect.width, rect.height));
}

bool isBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

/// Draws nothing over what lies beneath it: a see-through shape that only takes touches, say.
bool isClear(const Element& element) {
  return element.color.a * element.alpha < kFaint;
}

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
    const Point corner = metrics_.toPixels({screen.left, screen.top});
    return {corner.x, corner.y, screen.width * metrics_.pixelsPerUnit,
            screen.height * metrics_.pixelsPerUnit};
  }

  void visit(Element& element, const Affine& outer, double outerAlpha, std::optional<Rect> clip) {
    if (!element.isDrawn()) return;
    const double alpha = outerAlpha * element.alpha;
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
        if (!clip || clip->width <= 0 || clip->height <= 0) return;
      }
      if (element.part == Part::Cover) {
        if (const auto shown = within(toPixels(outer, element.placement().bounds)))
          scene_.covers.push_back({&element, *shown, depth, alpha});
      }
      ancestors_.push_back(&element);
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
      const bool nineSlice = image->border > 0;
      if (nineSlice || element.part == Part::Frame) scene_.frames.push_back(seen);
      if (!isClear(element) && (!nineSlice || image->middle == platform::Middle::Filled))
        scene_.opaque.push_back(seen);
    } else if (const auto* shape = element.as<platform::ShapeContent>()) {
      if (element.part == Part::Frame) scene_.frames.push_back(seen);
      if (!isClear(element) && !shape->round) scene_.opaque.push_back(seen);
    } else if (const auto* text = element.as<platform::TextContent>()) {
      addText(element, *text, toScreen, seen, clip);
    }
  }

  void addText(Element& element, const platform::TextContent& text, const Affine& toScreen, const Seen& seen,
               const std::optional<Rect>& clip) {
    if (isBlank(text.text)) return;
    const auto& block = element.textBlock();
    if (!block) return;
    const platform::TextInk ink = typesetter_.inkOf(*block);
    if (ink.box.width <= 0 || ink.box.height <= 0) return;
    const Rect box = element.placement().box;
    const Rect inked =
        toPixels(toScreen, {box.left + ink.box.left, box.top + ink.box.top, ink.box.width, ink.box.height});
    const auto shown = clip ? platform::intersect(inked, *clip) : std::optional<Rect>(inked);
    if (!shown || shown->width <= 0 || shown->height <= 0) return;
    SeenText seenText{seen,
                      text.text,
                      inked,
                      !contains(*shown, inked),
                      ink.digitHeight * toScreen.stretch() * metrics_.pixelsPerUnit,
                      ancestors_};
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
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown = shown.substr(0, cut) + "...";
  }
  return fmt::format("\"{}\"", shown);
}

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

class Judge {
 public:
  Judge(platform::Stage& stage, const Rules& rules, Scene scene)
      : typesetter_(stage.backstage().typesetter), rules_(rules), scene_(std::move(scene)) {}

  std::vector<Fault> run() {
    std::vector<const SeenText*> visible;
    for (const SeenText& text : scene_.texts) {
      if (!isHidden(text)) visible.push_back(&text);
    }
    for (const SeenText* text : visible) {
      checkSize(*text);
      checkFrame(*text);
      checkLines(*text);
      for (const Seen& landmark : scene_.landmarks) {
        const auto shared = overlapOf(text->area, shrink(landmark.area, kPictureRim));
        if (shared && !isHiddenBetween(*text, landmark, *shared))
          add(FaultKind::Overlap, text->text, fmt::format("over the landmark {}", nameOf(*landmark.element)));
      }
    }
    for (std::size_t i = 0; i < visible.size(); ++i) {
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
      return over.depth > text.depth && contains(over.area, text.area);
    });
  }

  /// Whether something opaque lies over the lower of the two there, and under the upper.
  bool isHiddenBetween(const Seen& a, const Seen& b, const Rect& shared) const {
    const int lower = std::min(a.depth, b.depth);
    const int upper = std::max(a.depth, b.depth);
    return std::any_of(scene_.opaque.begin(), scene_.opaque.end(), [&](const Seen& over) {
      return over.depth > lower && over.depth < upper && contains(over.area, shared);
    });
  }

  void checkSize(const SeenText& text) {
    if (text.digitHeight < rules_.floor)
      add(FaultKind::TooSmall, text.text, fmt::format("digits of {:.1f} px", text.digitHeight));
  }

  /// The frame of a text is the smallest drawn beneath it, beside it or beside an ancestor, round its middle.
  void checkFrame(const SeenText& text) {
    if (text.clipped) return;
    const Point middle{text.ink.left + text.ink.width / 2, text.ink.top + text.ink.height / 2};
    const Seen* frame = nullptr;
    for (const Seen& candidate : scene_.frames) {
      if (candidate.depth > text.depth || !containsPoint(candidate.area, middle)) continue;
      const auto& line = text.ancestors;
      if (std::find(line.begin(), line.end(), candidate.element->parent) == line.end()) continue;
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
    const auto& content = std::get<platform::TextContent>(text.element->content);
    if (content.style.width <= 0 && content.text.find('\n') == std::string::npos) return;
    const std::vector<std::string> lines = typesetter_.lines(*text.element->textBlock());
    for (std::size_t index = 1; index < lines.size(); ++index) {
      const std::string& line = lines[index];
      const std::size_t first = line.find_first_not_of(" \t\n");
      if (first == std::string::npos) continue;
      std::size_t at = first;
      if (line.compare(at, 1, "-") == 0 || line.compare(at, 1, "+") == 0) ++at;
      if (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        add(FaultKind::NumberOpensLine, text.text, fmt::format("line {} is \"{}\"", index + 1, line));
        return;
      }
    }
  }

  void checkPair(const SeenText& a, const SeenText& b) {
    const auto shared = overlapOf(a.area, b.area);
    if (!shared) return;
    if (isHiddenBetween(a, b, *shared)) return;
    add(FaultKind::Overlap, a.text,
        fmt::format("{} overlaps {} {}", where(a.area), quoted(b.text), where(b.area)));
  }

  void checkCovered(const Seen& landmark) {
    const Rect shown = shrink(landmark.area, kPictureRim);
    std::vector<const Seen*> above;
    for (const Seen& cover : scene_.covers) {
      if (cover.depth > landmark.depth && platform::intersect(cover.area, shown)) above.push_back(&cover);
    }
    if (above.empty()) return;
    int covered = 0;
    std::string by;
    for (int row = 0; row < kSamples; ++row) {
      for (int column = 0; column < kSamples; ++column) {
        const Point sample{shown.left + (column + 0.5) * shown.width / kSamples,
                           shown.top + (row + 0.5) * shown.height / kSamples};
        const auto cover = std::find_if(above.begin(), above.end(),
                                        [&](const Seen* each) { return containsPoint(each->area, sample); });
        if (cover == above.end()) continue;
        ++covered;
        const std::string name = nameOf(*(*cover)->element);
        if (by.find(name) == std::string::npos) by += (by.empty() ? "" : ", ") + name;
      }
    }
    const double share = static_cast<double>(covered) / (kSamples * kSamples);
    if (share > rules_.coveredShare)
      add(FaultKind::Covered, nameOf(*landmark.element), fmt::format("{:.0f}% under {}", share * 100, by));
  }

  platform::Typesetter& typesetter_;
  const Rules& rules_;
  Scene scene_;
  std::vector<Fault> faults_;
};

}  // namespace

std::vector<Fault> checkLayout(platform::Stage& stage, const Rules& rules) {
  return Judge(stage, rules, Walk(stage).run()).run();
}

std::string describe(const Fault& fault) {
  constexpr const char* kKinds[] = {"too small", "against its frame", "overlap", "covered",
                                    "number opens a line"};
  const bool isText = fault.kind != FaultKind::Covered;
  return fmt::format("{}: {} {}", kKinds[static_cast<int>(fault.kind)],
                     isText ? quoted(fault.subject) : fault.subject, fault.detail);
}

}  // namespace velmora::layout
