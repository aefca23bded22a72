/*
 * Builds the chat panel from a scroll area above an input field, and joins it to the client's game
 * or global chat. Incoming messages pass through writeLine, which filters them, remembers the
 * latest and lets addLine lay them out below one another at currPos_. A change of size rebuilds
 * the contents from those remembered lines. Text that the player submits goes to whichever chat
 * activate chose. A side panel also slides within its fixed slot, and isMinimized_ records where
 * it came to rest.
 */
#include "lobby/chat_view.h"

#include "app/seat_color.h"
#include "platform/controls/fitted_text.h"
#include "ui/layout.h"

namespace velmora::lobby {
namespace {

using rules::MsgType;

constexpr double kFieldHeight = 40;
constexpr double kRuleHeight = 4;
constexpr double kLineMargin = 12;
constexpr double kLineGap = 4;
/// Its digits are 10 pixels high in the smallest window.
constexpr double kSmallestSize = 15;
constexpr double kSpareAtEnd = 10;
constexpr double kHalfTurn = 180;
/// How many lines outlast a change of size.
constexpr std::size_t kLatestLines = 60;
/// Under the translucent panel, so that pale text reads over the pale chart.
constexpr Color kBacking{0.06, 0.27, 0.36, 0.8};

// Weighs the channels by how bright they look: pure red comes to 0.2126 and counts as dark, pure
// green to 0.7152 and does not.
bool isDark(Color color) {
  constexpr double kDarkestReadable = 0.45;
  return 0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b < kDarkestReadable;
}

/// The one colour that `top` laid over `bottom` comes to.
constexpr Color over(Color top, Color bottom) {
  // The lower colour shows only through what the upper leaves open: a top alpha of 0.5 over 0.8
  // gives a rest of 0.4 and an alpha of 0.9. The two alphas must not both be 0, as mix divides by
  // the result.
  const double rest = bottom.a * (1 - top.a);
  const double alpha = top.a + rest;
  const auto mix = [&](double upper, double lower) { return (upper * top.a + lower * rest) / alpha; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), alpha};
}

}  // namespace

ChatView::ChatView(const ui::Kit& kit, const app::Consts& consts, gs::VarkonGSClient& client,
                   const ui::Group& parent, ChatOptions options)
    : kit_(kit),
      consts_(consts),
      client_(client),
      options_(std::move(options)),
      view_(parent.group().at(options_.area.left, options_.area.top)),
      panel_(view_.group().named("chat").setPart(platform::Part::Cover)) {
  addScrollArea();
  addInputField();
  if (options_.isVertical) addMinButton(parent);
}

ChatView::~ChatView() {
  view_.remove();
  // The button hangs in the parent, not in view_, so it has to be removed separately.
  minButton_.remove();
}

void ChatView::writeLine(std::string text, MsgType level, std::optional<Color> color) {
  // The area is gone once the chat is switched off, and later lines are then dropped without being
  // remembered.
  if (number(level) < kit_.state.showGameMsg || !area_) return;

  const Color ink = level == MsgType::USER_MSG ? color.value_or(theme::redColor) : theme::textBoxTextColor;
  if (latestLines_.size() == kLatestLines) latestLines_.pop_front();
  latestLines_.push_back({std::move(text), ink});
  addLine(latestLines_.back());
  area_.scrollToEnd(100ms);
}

void ChatView::setArea(Rect area) {
  view_.at(area.left, area.top);
  // The exchange stores the new area even when only the position changed, and compares the old
  // size with the new one.
  if (std::exchange(options_.area, area).size() == area.size() || !area_) return;
  // Read before the clear, which takes the field and its text down.
  const auto draft = inputField_.draft();
  panel_.clear();
  addScrollArea();
  addInputField();
  if (draft) inputField_.open(draft);
  // The hidden place depends on the panel's size, so a minimized panel must move to the new one.
  if (isMinimized_) panel_.at(minimizedPlace());
  // The replay starts from the top of an empty area. It calls addLine rather than writeLine, so
  // the lines are neither filtered nor stored a second time.
  currPos_ = 0;
  for (const Line& line : latestLines_) addLine(line);
  area_.scrollToEnd();
}

void ChatView::addLine(const Line& entry) {
  const auto& [text, ink] = entry;
  const double width = options_.area.width - 2 * kLineMargin;
  const double baseSize = theme::messageTextFontSize - (consts_.isTablet() ? 6 : 4);
  const double size = kit_.fitter.adjustFontSizeByHeight(baseSize, text, width, baseSize + 8, false);

  const ui::Group line = area_.content().group().setY(currPos_ + kLineGap);
  const ui::Text label =
      line.text(text, {.font = theme::chatFontName, .size = size, .color = ink, .width = width});
  // A long name held to its count may not fit the narrow column at the full size.
  platform::shrinkToKeepPieces(label, kSmallestSize);
  const double height = label.setAnchor(0, 0).setX(kLineMargin).height();
  if (isDark(ink)) {
    // The strip reaches half a margin beyond the text on both sides: in a panel 300 wide the text
    // spans 12 to 288 and the strip 6 to 294.
    const Rect strip{kLineMargin / 2, 1, width + kLineMargin, height - 2};
    line.rectAt(strip, {.fill = theme::bg1Color, .cornerRadius = 4}).toBack();
  }
  area_.append(line);
  currPos_ += height;
}

void ChatView::activate(bool on, ChatType type) {
  if (!on) {
    chatType_.reset();
    listening_.cancel();
    area_.remove();
    inputField_.remove();
    return;
  }
  chatType_ = type;
  if (type == ChatType::Game) {
    listening_ = client_.events.GameMsg.on([this](const gs::msg::GameMsg& line) { onGameMsg(line); });
  } else {
    listening_ = client_.events.GlobalMsg.on(
        [this](const std::string& line) { writeLine(line, MsgType::USER_MSG, theme::textBoxTextColor); });
  }
}

void ChatView::addScrollArea() {
  const double width = options_.area.width;
  // With a height of 300 the lines get 252, from 4 to 256. The second rule fills 256 to 260 and
  // the field the last 40.
  const Rect lines{0, kRuleHeight, width, options_.area.height - kFieldHeight - 2 * kRuleHeight};
  for (const double top : {0.0, lines.bottom()}) {
    panel_.rectAt({0, top, width, kRuleHeight}, {.fill = over(theme::fogColor, kBacking)});
  }
  area_ = platform::ScrollView::create(
      panel_, {.area = lines,
               .background = over(theme::transparentChatViewBackgroundColor, kBacking),
               .bounce = false,
               .bottomPadding = kSpareAtEnd});
}

void ChatView::addInputField() {
  const Size size = options_.area.size();
  inputField_ =
      ui::newInputText(panel_, {.width = size.width,
                                .height = kFieldHeight,
                                .placeholder = "( " + kit_.i10l.text("chatInputPlaceholder") + " )",
                                .font = theme::chatFontName,
                                .fontSize = theme::messageTextFontSize - 4,
                                .color = theme::chatViewTextColor,
                                .background = over(theme::transparentTextBackgroundColor, kBacking),
                                .deleteTextOnSubmit = true,
                                .onTextSubmitted = [this](const std::string& text) { send(text); }});
  inputField_.named("chatInput").at(size.width / 2, size.height - kFieldHeight / 2);
}

void ChatView::addMinButton(const ui::Group& parent) {
  // The flag changes only when a slide completes, so a press in mid-slide asks for the same
  // destination again.
  const auto toggle = [this] { slide(!isMinimized_); };
  minButton_ = ui::newRoundImageButton(kit_, parent, "go", toggle, 0.4).named("chatToggle");
  minButton_.icon().setRotation(kHalfTurn);
  ui::placeAt(minButton_, ui::kTopLeft, 4);
}

void ChatView::send(const std::string& text) {
  // Without a chosen chat there is nowhere to send the text.
  if (text.empty() || !chatType_) return;
  if (*chatType_ == ChatType::Game) {
    client_.sendGameMsg(text);
  } else {
    client_.sendGlobalMsg(text);
  }
}

void ChatView::onGameMsg(const gs::msg::GameMsg& line) {
  const Color color = line.locIndex ? app::seatColor(consts_.rules, *line.locIndex) : theme::textBoxTextColor;
  // A message without a handle still gets the colon. The bubble below does not depend on the level
  // filter in writeLine.
  writeLine(line.handle.value_or("") + ": " + line.text, MsgType::USER_MSG, color);
  if (line.locIndex && options_.showBubble) options_.showBubble(line.text, *line.locIndex);
}

Point ChatView::minimizedPlace() const {
  // A side panel leaves to the left by its own width, the strip downwards by its own height.
  return options_.isVertical ? Point{-options_.area.width, 0} : Point{0, options_.area.height};
}

void ChatView::slide(bool outOfView) {
  const Point to = outOfView ? minimizedPlace() : Point{};
  constexpr auto kEasing = platform::Easing::InOutQuad;
  minButton_.icon().animate({.rotation = outOfView ? 0 : kHalfTurn, .easing = kEasing});
  // Shown first, because a panel that slid out earlier was hidden at the end and would otherwise
  // come back unseen.
  panel_.show().animate({.x = to.x, .y = to.y, .easing = kEasing, .onComplete = [this, outOfView] {
                           isMinimized_ = outOfView;
                           panel_.setVisible(!outOfView);
                         }});
}

}  // namespace velmora::lobby
