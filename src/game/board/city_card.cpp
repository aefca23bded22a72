#include "game/board/city_card.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "game/panels/panel.h"
#include "ui/button.h"
#include "ui/layout.h"

namespace velmora::game {
namespace {

constexpr Size kSize{CityCard::kSide, CityCard::kSide};
constexpr double kPlaqueY = -86;
/// Tall enough for the name's capitals and descenders to keep 2 pixels from its edges; no taller than the
/// laurel, so the card covers no more of the board.
constexpr Size kPlaque{CityCard::kSide - 8, 26};
constexpr Color kPlaqueColor = theme::darkerBlueColor.withAlpha(0.9);
/// The city's name keeps this far within the plaque's rounded ends.
constexpr double kPlaqueInset = 6;
constexpr double kPlaqueRight = kPlaque.width / 2 - kPlaqueInset;
/// The first player's token sits on the plaque's right end, and its holder's name keeps left of it.
constexpr double kCityNameRight = CityCard::kTokenPlace.x - CityCard::kTokenSide / 2 - 2;
constexpr double kCityNameSize = 17;
/// Where the victory points begin, just right of their laurel.
constexpr double kVPLeft = -57;
/// Wide enough for "-9999" at full size.
constexpr double kVPWidth = 42;
constexpr double kNameRowY = -53;
/// The player's name keeps this far from the gold, and from the card's edge.
constexpr double kNameGap = 4;
/// A player's name is not set smaller than this beside the gold; a longer one takes the whole row where
/// the heads lose nothing by the gold coming down among them, and is cut short otherwise.
constexpr double kNameSmallest = 15;
constexpr double kGoldIconX = -55;
constexpr double kGoldCountX = -42;
constexpr double kIconSide = 22;
constexpr double kVPSide = 28;
constexpr Point kLaurel{-72, kPlaqueY};
constexpr double kHeadSide = 24;
/// Every count on the card, the idle workers' too, is set at this size, whatever its digits.
constexpr double kCountSize = 15;
/// Between a head's face and its count, and between one count and the next face: as far as room allows,
/// and as near as a crowded row needs before its heads become smaller.
constexpr CityCard::HeadGaps kRoomyGaps{.toCount = 1.5, .betweenKinds = 5};
constexpr CityCard::HeadGaps kTightGaps{.toCount = 0.5, .betweenKinds = 1.5};
/// A count stands a little lower than its head's centre, beside the chin.
constexpr double kBadgeDrop = 3.5;
constexpr double kHeadsY = -27.5;
/// The card's pictures are framed this wide, and nothing is drawn across the frame.
constexpr double kFrame = 7;
constexpr double kInside = CityCard::kSide / 2 - kFrame;
/// What the heads' row draws keeps this far from the frame.
constexpr double kFrameClear = 2.25;
constexpr double kAbsentAlpha = 0.35;
/// The most that the player's name may draw from its top to its bottom: clear of the frame above.
constexpr double kNameHeight = 2 * (kNameRowY + kInside - kFrameClear);

/// How much of its width each head's picture leaves clear on its left and on its right. The row is laid
/// out by what shows, so that a count may stand in that clear margin, never on the face.
struct HeadMargins {
  double left;
  double right;
};

HeadMargins headMargins(Kind kind) {
  switch (kind) {
    case Kind::BUILDER: return {0.15, 0.15};
    case Kind::FARMER: return {0.05, 0.05};
    case Kind::SEAMAN: return {0.125, 0.125};
    case Kind::PIRATE: break;
  }
  return {0.075, 0.1};
}

double headInk(Kind kind) {
  return 1 - headMargins(kind).left - headMargins(kind).right;
}

/// Each row's raw good, then its five colours.
constexpr std::array<std::array<GP, 6>, 2> kGoodsRows{
    {{GP::CLOTH, GP::FG1, GP::FG2, GP::FG3, GP::FG4, GP::FG5},
     {GP::WOOL, GP::DYE1, GP::DYE2, GP::DYE3, GP::DYE4, GP::DYE5}}};

Point homeOf(const rules::Location& city) {
  return rules::cityCardArea(city).centre();
}

platform::Picture pictureOf(const std::string& city, const char* suffix) {
  const std::string folder = theme::bgDir;
  return platform::Picture(folder + city + suffix)
      .overlaidOn(folder + "cardGrain.jpg")
      .maskedBy(folder + "tinyBGMask.png");
}

ui::LabelOptions digits(double size, double width, Color color = theme::fgColor,
                        Align align = Align::Center) {
  return {.size = size,
          .color = color,
          .width = width,
          .align = align,
          .font = theme::chatFontName,
          .embossed = false};
}

/// Moves a text up or down so that what it draws, not its line, is centred on `y`. The faces of some
/// languages leave more room below their digits than above, and would set a count high beside its icon;
/// a script's capitals and descenders would run into the edges of a name's frame.
void centreInkOn(const Text& label, double y) {
  label.setY(y);
  label.setY(2 * y - label.inkBounds().centre().y);
}

void placeDigits(const Text& count, double x, double y) {
  count.setX(x);
  centreInkOn(count, y);
}

}  // namespace

CityCard::CityCard(const Display& display, Seat seat, Callback onTap)
    : display_(display),
      seat_(seat),
      home_(homeOf(display.rules.locations[seat])),
      view_(display.layers.cityCards.group().named(numbered("card", number(seat))).at(home_)) {
  addShadow(view_, kSize);
  picture_ = view_.image(pictureOf(display.cityName(seat), ".jpg"), kSize)
                 .named("picture")
                 .setPart(platform::Part::Cover);
  makeMovable(picture_.onTap(std::move(onTap)), view_);
  // The inner edge of the picture's frame, which the counts keep clear of.
  view_.rect({2 * kInside, 2 * kInside}, {.fill = platform::kTransparent}).setPart(platform::Part::Frame);
  plaque_ = view_.rect(kPlaque, {.fill = kPlaqueColor, .cornerRadius = kPlaque.height / 2})
                .named("plaque")
                .setY(kPlaqueY)
                .setPart(platform::Part::Frame);
  cityName_ = display.label(view_, display.cityName(seat), cityNameStyle(0)).named("cityName");
  layOutPlaque();
}

ui::LabelOptions CityCard::cityNameStyle(double width) {
  return {.size = kCityNameSize, .color = theme::headerTextColor, .width = width, .embossed = false};
}

Rect CityCard::coverAt(const rules::Location& city) {
  const Point home = homeOf(city);
  const double left = home.x + std::min(-kSide / 2, kLaurel.x - kVPSide / 2);
  const double top = home.y + std::min({kPlaqueY - kPlaque.height / 2, kLaurel.y - kVPSide / 2,
                                        kTokenPlace.y - kTokenSide / 2});
  const double right = home.x + std::max(kSide / 2, kTokenPlace.x + kTokenSide / 2);
  return {left, top, right - left, home.y + kSide / 2 - top};
}

double CityCard::seaward() const {
  return home_.y < ui::kCentre.y ? 1 : -1;
}

void CityCard::showPicture(const char* suffix) const {
  picture_.setPicture(pictureOf(display_.cityName(seat_), suffix));
}

void CityCard::showFree() {
  if (!face_) return;
  face_.remove();
  showPicture(".jpg");
  plaque_.setColor(kPlaqueColor);
  layOutPlaque();
}

void CityCard::showSeated(const std::string& handle, bool isOwn) {
  if (!face_) drawSeatedFace();
  handle_ = handle;
  layOutName();
  layOutHeads();
  plaque_.setColor(isOwn ? theme::darkRedColor : kPlaqueColor);
}

ui::LabelOptions CityCard::nameStyle(double width) {
  return {.size = 21, .width = width};
}

/// The text on one line, what it draws centred on `y` and no taller than `height`, and centred on the card
/// while it keeps between `left` and `right`, else centred between them. It is made smaller only where it
/// does not fit at its size, never below `least` nor below the digits' least height, and is cut short with
/// an ellipsis past that.
void CityCard::fitBetween(const Text& label, const std::string& text, ui::LabelOptions style, double left,
                          double right, double y, double height, double least) const {
  style.width = 0;
  ui::setLabel(display_.kit, label, text, style);
  label.at(0, y);
  const double room = right - left;
  if (const double digits = label.digitHeight(); digits > 0)
    least = std::max(least, style.size * platform::kLeastDigitHeight / digits);
  // What a text draws grows with its size, so one step nearly always fits; the next catch rounding.
  for (Rect drawn = label.inkBounds(); (drawn.width > room || drawn.height > height) && style.size > least;
       drawn = label.inkBounds()) {
    const double fitting = std::min(room / drawn.width, height / drawn.height);
    style.size = std::max(least, std::min(style.size * fitting, style.size - 0.05));
    ui::setLabel(display_.kit, label, text, style);
  }
  std::string kept = text;
  while (label.inkBounds().width > room && !kept.empty()) {
    kept.resize(label.previousIndex(kept.size()));
    while (kept.ends_with(' ')) kept.pop_back();
    ui::setLabel(display_.kit, label, kept + "\u2026", style);
  }
  const Rect drawn = label.inkBounds();
  if (drawn.left < left || drawn.right() > right) label.setX((left + right) / 2 - drawn.centre().x);
  centreInkOn(label, y);
}

/// The city's name beside the victory points, never running into them, and clear of the first player's
/// token where it rests.
void CityCard::layOutPlaque() const {
  const Text& vp = productLine_[GP::VP].count.label();
  const double left = vp && vp.visible() ? vp.bounds().right() + kNameGap : kPlaqueInset - kPlaque.width / 2;
  fitBetween(cityName_, display_.cityName(seat_), cityNameStyle(0), left,
             holdsToken_ ? kCityNameRight : kPlaqueRight, kPlaqueY, kPlaque.height - 2 * kFrameClear);
}

void CityCard::holdToken(bool holds) const {
  if (std::exchange(holdsToken_, holds) != holds && view_) layOutPlaque();
}

/// The player's name beside the gold while it keeps a readable size there. A longer name takes the whole
/// row where the gold can come down to the heads' row without making the heads smaller; elsewhere it keeps
/// its readable size beside the gold and is cut short.
void CityCard::layOutName() const {
  const Text& name = playerName_.label();
  const Cell& gold = productLine_[GP::GOLD];
  gold.icon.at(kGoldIconX, kNameRowY);
  placeDigits(gold.count.label(), kGoldCountX, kNameRowY);
  const double left = gold.count.label().bounds().right() + kNameGap;
  ui::LabelOptions style = nameStyle(0);
  ui::setLabel(display_.kit, name, handle_, style);
  const bool fitsBeside = name.inkBounds().width * kNameSmallest / style.size <= kInside - kFrameClear - left;
  goldWithHeads_ = false;
  if (fitsBeside) {
    fitBetween(name, handle_, style, left, kInside - kFrameClear, kNameRowY, kNameHeight, kNameSmallest);
    return;
  }
  // Hard by the frame, so as to leave the heads what room there is.
  gold.icon.at(-kInside + kIconSide / 2, kHeadsY);
  placeDigits(gold.count.label(), -kInside + kIconSide + kGoldCountX - kGoldIconX - kIconSide / 2, kHeadsY);
  goldWithHeads_ = fitHeads(headsFromGold()).scale >= fitHeads(-kInside + kFrameClear).scale;
  if (goldWithHeads_) {
    fitBetween(name, handle_, style, -kInside + kFrameClear, kInside - kFrameClear, kNameRowY, kNameHeight);
    return;
  }
  gold.icon.at(kGoldIconX, kNameRowY);
  placeDigits(gold.count.label(), kGoldCountX, kNameRowY);
  fitBetween(name, handle_, style, left, kInside - kFrameClear, kNameRowY, kNameHeight, kNameSmallest);
}

double CityCard::headsFromGold() const {
  return productLine_[GP::GOLD].count.label().inkBounds().right() + kRoomyGaps.betweenKinds;
}

void CityCard::drawSeatedFace() {
  showPicture("BG.jpg");
  face_ = view_.group();
  playerName_ = Counter(display_, face_, "playerName", {0, kNameRowY}, nameStyle(kSide - 20));
  addPurse();
  addGoods();
  addHeads();
  showStock({});
  showIdleWorkers({});
}

void CityCard::addCount(GP position, Point icon, double side, Point count, const ui::LabelOptions& style) {
  productLine_[position] = {
      display_.goodsIcon(face_, position, side).at(icon).named(numbered("icon", number(position))),
      Counter(display_, face_, numbered("count", number(position)), count, style)};
  placeDigits(productLine_[position].count.label(), count.x, count.y);
}

void CityCard::addPurse() {
  // Wide enough for "-9999" at full size.
  constexpr double kGoldWidth = 50;
  addCount(GP::GOLD, {kGoldIconX, kNameRowY}, kIconSide, {kGoldCountX, kNameRowY},
           digits(17, kGoldWidth, theme::fgColor, Align::Left));
  addCount(GP::VP, kLaurel, kVPSide, {kVPLeft, kPlaqueY},
           digits(14, kVPWidth, theme::ColorWhite, Align::Left));
}

void CityCard::addGoods() {
  constexpr Point kFirstGood{-2.5 * kIconSide, -3};
  constexpr double kRowPitch = 40;
  constexpr Point kToCount{0, 19};
  Point place = kFirstGood;
  for (const auto& row : kGoodsRows) {
    for (const GP good : row) {
      addCount(good, place, kIconSide, place + kToCount, digits(kCountSize, kIconSide - 2));
      place.x += kIconSide;
    }
    place = {kFirstGood.x, place.y + kRowPitch};
  }
}

void CityCard::addHeads() {
  for (const Kind kind : rules::kWorkerKinds) {
    pplGrid_[kind] = {
        display_.icon(face_, "manHead", number(kind), kHeadSide).named(numbered("head", number(kind))),
        Counter(display_, face_, numbered("idle", number(kind)), {},
                digits(kCountSize, 0, theme::fgColor, Align::Left))};
  }
}

CityCard::HeadsFit CityCard::fitHeads(double from) const {
  double faces = 0;
  double counts = 0;
  double kinds = 0;
  double numbered = 0;
  for (const Kind kind : rules::kWorkerKinds) {
    if (idle_[kind] == 0) continue;
    faces += kHeadSide * headInk(kind);
    kinds += 1;
    if (idle_[kind] > 1) {
      counts += pplGrid_[kind].count.label().inkBounds().width;
      numbered += 1;
    }
  }
  if (kinds == 0) return {1, kRoomyGaps};
  const double room = kInside - kFrameClear - from;
  const auto gapsOf = [&](const HeadGaps& gaps) {
    return numbered * gaps.toCount + (kinds - 1) * gaps.betweenKinds;
  };
  const double roomy = gapsOf(kRoomyGaps);
  const double tight = gapsOf(kTightGaps);
  if (room >= faces + counts + roomy) return {1, kRoomyGaps};
  if (room < faces + counts + tight) return {std::max(0.0, (room - counts - tight) / faces), kTightGaps};
  const double share = (room - faces - counts - tight) / (roomy - tight);
  return {1,
          {.toCount = std::lerp(kTightGaps.toCount, kRoomyGaps.toCount, share),
           .betweenKinds = std::lerp(kTightGaps.betweenKinds, kRoomyGaps.betweenKinds, share)}};
}

/// One row across the card, builder first: the heads that show, each with its count to its right, laid out
/// by what they draw. While the row fits at full size it takes that, else the gaps close and then the heads
/// take the largest size that fits; the counts keep their size. Where the gold has come down to this row,
/// the heads take the room right of it.
void CityCard::layOutHeads() const {
  const double from = goldWithHeads_ ? headsFromGold() : -kInside + kFrameClear;
  const auto [scale, gaps] = fitHeads(from);
  const double head = kHeadSide * scale;

  double width = -gaps.betweenKinds;
  for (const Kind kind : rules::kWorkerKinds) {
    if (idle_[kind] == 0) continue;
    width += head * headInk(kind) + gaps.betweenKinds;
    if (idle_[kind] > 1) width += gaps.toCount + pplGrid_[kind].count.label().inkBounds().width;
  }
  double left = (from + kInside - kFrameClear - std::max(width, 0.0)) / 2;
  for (const Kind kind : rules::kWorkerKinds) {
    if (idle_[kind] == 0) continue;
    const Cell& cell = pplGrid_[kind];
    cell.icon.setScale(scale).at(left - head * headMargins(kind).left + head / 2, kHeadsY);
    left += head * headInk(kind);
    if (idle_[kind] > 1) {
      const Text& count = cell.count.label();
      count.at(0, kHeadsY + kBadgeDrop);
      const double inkFromPlace = count.inkBounds().left;
      placeDigits(count, left + gaps.toCount - inkFromPlace, kHeadsY + kBadgeDrop);
      left += gaps.toCount + count.inkBounds().width;
    }
    left += gaps.betweenKinds;
  }
}

void CityCard::showButton(const std::string& key, Callback onRelease) {
  if (pickButton_ && pickButton_.name() == key) return;
  removeButton();
  constexpr double kOverLandmark = 46;
  pickButton_ = ui::newTextButton(display_.kit, view_, key, std::move(onRelease),
                                  {.size = theme::buttonFontSize + 8, .scale = 0.5});
  pickButton_.setY(face_ ? 0 : kOverLandmark);
}

void CityCard::removeButton() {
  pickButton_.remove();
}

void CityCard::showStock(const rules::Stock& stock) const {
  for (const GP position : rules::kPositions) {
    const Cell& cell = productLine_[position];
    cell.count.setFrom(position == GP::GOLD ? -rules::kMaxCount : 1, stock[position]);
    if (rules::isGood(position)) cell.icon.setAlpha(stock[position] > 0 ? 1 : kAbsentAlpha);
  }
  // Victory points may fall below zero; only none at all go unsaid.
  const Text& vp = productLine_[GP::VP].count.label();
  vp.setVisible(stock[GP::VP] != 0);
  // A minus sign may come from another face, which stands higher or lower.
  placeDigits(vp, kVPLeft, kPlaqueY);
  layOutPlaque();
  layOutName();
  layOutHeads();
}

void CityCard::showIdleWorkers(const rules::WorkerCounts& idle) {
  idle_ = idle;
  for (const Kind kind : rules::kWorkerKinds) {
    pplGrid_[kind].icon.setVisible(idle[kind] > 0);
    pplGrid_[kind].count.setFrom(2, idle[kind]);
  }
  layOutName();
  layOutHeads();
}

}  // namespace velmora::game
