#include "game/board/city_card.h"

#include "game/panels/panel.h"
#include "ui/button.h"
#include "ui/layout.h"

namespace velmora::game {
namespace {

constexpr Size kSize{CityCard::kSide, CityCard::kSide};
constexpr double kPlaqueY = -86;
constexpr Size kPlaque{CityCard::kSide - 8, 22};
constexpr Color kPlaqueColor = theme::darkerBlueColor.withAlpha(0.9);
constexpr double kIconSide = 22;
constexpr double kGoldRowY = -30;
constexpr double kAbsentAlpha = 0.35;

/// The two rows stand a little further apart than the rules place them, which uncovers the ports.
Point homeOf(const rules::Location& city) {
  return {city.x, city.y + (city.y < ui::kCentre.y ? -50 : 20)};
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
  picture_ = view_.image(pictureOf(display.cityName(seat), ".jpg"), kSize).named("picture");
  makeMovable(picture_.onTap(std::move(onTap)), view_);
  plaque_ = view_.rect(kPlaque, {.fill = kPlaqueColor, .cornerRadius = 11}).setY(kPlaqueY);
  city_ = display.label(view_, display.cityName(seat),
                        {.size = 17, .color = theme::headerTextColor, .width = 78, .embossed = false});
  city_.setY(kPlaqueY);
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
}

void CityCard::showSeated(const std::string& handle, bool isOwn) {
  if (!face_) drawSeatedFace();
  playerName_.set(handle);
  plaque_.setColor(isOwn ? theme::darkRedColor : kPlaqueColor);
}

void CityCard::drawSeatedFace() {
  showPicture("BG.jpg");
  face_ = view_.group();
  playerName_ = Counter(display_, face_, "playerName", {0, -55}, {.size = 21, .width = kSide - 20});
  const auto addCell = [&](GP position, Point icon, double side, Point count, const ui::LabelOptions& style) {
    productLine_[position] = {display_.goodsIcon(face_, position, side).at(icon),
                              Counter(display_, face_, numbered("count", number(position)), count, style)};
  };
  addCell(GP::GOLD, {-55, kGoldRowY}, kIconSide, {-42, kGoldRowY},
          digits(17, 26, theme::fgColor, Align::Left));
  addCell(GP::VP, {-72, kPlaqueY}, 28, {-48, kPlaqueY}, digits(14, 21, theme::ColorWhite));
  Point place{0, -3};
  for (const auto& row : kGoodsRows) {
    place.x = -2.5 * kIconSide;
    for (const GP good : row) {
      addCell(good, place, kIconSide, place + Point{0, 19}, digits(15, kIconSide - 2));
      place.x += kIconSide;
    }
    place.y += 40;
  }
  for (const Kind kind : rules::kWorkerKinds) {
    const Point head{76.0 - 22 * number(kind), kGoldRowY};
    heads_[kind] = {
        display_.icon(face_, "manHead", number(kind), 26).at(head).named(numbered("head", number(kind))),
        Counter(display_, face_, numbered("idle", number(kind)), head + Point{9, 10},
                digits(13, 16, theme::darkRedColor))};
  }
  showStock({});
  showIdleWorkers({});
}

void CityCard::showButton(const std::string& key, Callback onRelease) {
  if (button_ && button_.name() == key) return;
  removeButton();
  constexpr double kOverLandmark = 46;
  button_ = ui::newTextButton(display_.kit, view_, key, std::move(onRelease),
                              {.size = theme::buttonFontSize + 8, .scale = 0.5});
  button_.setY(face_ ? 0 : kOverLandmark);
}

void CityCard::removeButton() {
  button_.remove();
}

void CityCard::showStock(const rules::Stock& stock) const {
  for (const GP position : rules::kPositions) {
    const Cell& cell = productLine_[position];
    cell.count.setFrom(position == GP::GOLD ? -rules::kMaxCount : 1, stock[position]);
    if (rules::isGood(position)) cell.icon.setAlpha(stock[position] > 0 ? 1 : kAbsentAlpha);
  }
}

void CityCard::showIdleWorkers(const rules::WorkerCounts& idle) const {
  for (const Kind kind : rules::kWorkerKinds) {
    heads_[kind].icon.setVisible(idle[kind] > 0);
    heads_[kind].count.setFrom(2, idle[kind]);
  }
}

}  // namespace velmora::game
