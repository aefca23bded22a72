#include "game/board/city_card.h"

#include <span>
#include <vector>

#include "game/panels/panel.h"
#include "ui/button.h"
#include "ui/layout.h"

namespace velmora::game {
namespace {

constexpr Size kSize{CityCard::kSide, CityCard::kSide};
constexpr double kPlaqueY = -86;
constexpr Size kPlaque{CityCard::kSide - 8, 22};
constexpr Color kPlaqueColor = theme::darkerBlueColor.withAlpha(0.9);
/// The city's name keeps this far within the plaque's rounded ends.
constexpr double kPlaqueInset = 6;
/// The first player's token sits on the plaque's right end, and the city's name keeps left of it.
constexpr double kCityNameRight = CityCard::kTokenPlace.x - CityCard::kTokenSide / 2 - 2;
constexpr double kCityNameSize = 17;
/// Where the victory points begin, just right of their laurel.
constexpr double kVPLeft = -57;
/// Wide enough for "-9999" at full size.
constexpr double kVPWidth = 42;
constexpr double kNameRowY = -55;
/// The player's name keeps this far from the gold, and from the card's edge.
constexpr double kNameGap = 4;
/// A player's name is not set smaller than this beside the gold; a longer one takes the whole row.
constexpr double kNameSmallest = 15;
constexpr double kGoldIconX = -55;
constexpr double kGoldCountX = -42;
constexpr double kIconSide = 22;
constexpr double kVPSide = 28;
constexpr Point kLaurel{-72, kPlaqueY};
constexpr double kHeadSide = 24;
/// One size for every idle count, whatever its digits: large enough to read beside the smallest head.
constexpr double kIdleCountSize = 12;
/// A count stands a little lower than its head's centre, beside the chin.
constexpr double kBadgeDrop = 3.5;
constexpr double kHeadsY = -27.5;
/// The card's pictures are framed this wide, and nothing is drawn across the frame.
constexpr double kFrame = 7;
constexpr double kInside = CityCard::kSide / 2 - kFrame;
constexpr double kAbsentAlpha = 0.35;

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
  plaque_ = view_.rect(kPlaque, {.fill = kPlaqueColor, .cornerRadius = 11}).named("plaque").setY(kPlaqueY);
  cityName_ = display.label(view_, display.cityName(seat), cityNameStyle(0)).named("cityName");
  layOutPlaque();
}

ui::LabelOptions CityCard::cityNameStyle(double width) {
  return {.size = kCityNameSize, .color = theme::headerTextColor, .width = width, .embossed = false};
}

Rect CityCard::coverAt(const rules::Location& city) {
  const Point home = homeOf(city);
  const double left = home.x + std::min(-kSide / 2, kLaurel.x - kVPSide / 2);
  const double top = home.y + std::min(kPlaqueY - kPlaque.height / 2, kLaurel.y - kVPSide / 2);
  return {left, top, home.x + kSide / 2 - left, home.y + kSide / 2 - top};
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

/// The text on one line, centred on the card while it keeps between `left` and `right`, else centred between
/// them, and made smaller where it must.
void CityCard::fitBetween(const Text& label, const std::string& text, ui::LabelOptions style, double left,
                          double right, double y) const {
  style.width = 0;
  ui::setLabel(display_.kit, label, text, style);
  const double half = std::min(-left, right);
  if (label.width() / 2 <= half) {
    style.width = 2 * half;
    ui::setLabel(display_.kit, label, text, style);
    label.at(0, y);
    return;
  }
  style.width = right - left;
  ui::setLabel(display_.kit, label, text, style);
  label.at((left + right) / 2, y);
}

/// The city's name beside the victory points, never running into them.
void CityCard::layOutPlaque() const {
  const Text& vp = productLine_[GP::VP].count.label();
  const double left = vp && vp.visible() ? vp.bounds().right() + kNameGap : kPlaqueInset - kPlaque.width / 2;
  fitBetween(cityName_, display_.cityName(seat_), cityNameStyle(0), left, kCityNameRight, kPlaqueY);
}

/// The player's name beside the gold while it keeps a readable size there, else across the whole row with
/// the gold on the heads' row.
void CityCard::layOutName() const {
  const Text& name = playerName_.label();
  const Cell& gold = productLine_[GP::GOLD];
  gold.icon.at(kGoldIconX, kNameRowY);
  gold.count.label().at(kGoldCountX, kNameRowY);
  const double left = gold.count.label().bounds().right() + kNameGap;
  ui::LabelOptions style = nameStyle(0);
  ui::setLabel(display_.kit, name, handle_, style);
  goldWithHeads_ = name.width() * kNameSmallest / style.size > kInside - left;
  if (!goldWithHeads_) {
    fitBetween(name, handle_, style, left, kInside, kNameRowY);
    return;
  }
  // Hard by the frame, so as to leave the heads what room there is.
  gold.icon.at(-kInside + kIconSide / 2, kHeadsY);
  gold.count.label().at(-kInside + kIconSide + kGoldCountX - kGoldIconX - kIconSide / 2, kHeadsY);
  fitBetween(name, handle_, style, -kInside, kInside, kNameRowY);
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
      addCount(good, place, kIconSide, place + kToCount, digits(15, kIconSide - 2));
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
                digits(kIdleCountSize, 0, theme::fgColor, Align::Left))};
  }
}

/// One row across the card, builder first: the heads that show, each with its count to its right. While
/// the row fits at full size it takes that, else the largest size that fits; the counts keep one size. Where
/// the gold has come down to this row, the heads take the room right of it.
void CityCard::layOutHeads() const {
  constexpr double kGap = 1;
  const double from =
      goldWithHeads_ ? productLine_[GP::GOLD].count.label().bounds().right() + kGap : -kInside;

  std::vector<Kind> shown;
  for (const Kind kind : rules::kWorkerKinds) {
    if (idle_[kind] > 0) shown.push_back(kind);
  }
  const auto badgeOf = [&](Kind kind) { return idle_[kind] > 1 ? pplGrid_[kind].count.label().width() : 0; };
  double badges = 0;
  for (const Kind kind : shown) badges += badgeOf(kind);
  const double gaps = kGap * static_cast<double>(std::max<std::size_t>(shown.size(), 1) - 1);
  const double heads = kHeadSide * static_cast<double>(shown.size());
  const double scale = shown.empty() ? 1 : std::min(1.0, (kInside - from - badges - gaps) / heads);

  double left = (from + kInside - (heads * scale + badges + gaps)) / 2;
  for (const Kind kind : shown) {
    const Cell& cell = pplGrid_[kind];
    const double head = kHeadSide * scale;
    cell.icon.setScale(scale).at(left + head / 2, kHeadsY);
    cell.count.label().at(left + head, kHeadsY + kBadgeDrop);
    left += head + badgeOf(kind) + kGap;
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
  productLine_[GP::VP].count.label().setVisible(stock[GP::VP] != 0);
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
  layOutHeads();
}

}  // namespace velmora::game
