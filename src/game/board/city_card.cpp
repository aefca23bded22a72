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
constexpr double kIconSide = 22;
constexpr double kHeadSide = 24;
/// Wide enough for one digit, and narrowed to fit a second.
constexpr double kBadgeWidth = 9;
/// A head's picture is clear round the face, so its count may come this far into it.
constexpr double kFaceMargin = 2;
constexpr double kGoldRowY = -30;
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
  picture_ = view_.image(pictureOf(display.cityName(seat), ".jpg"), kSize).named("picture");
  makeMovable(picture_.onTap(std::move(onTap)), view_);
  plaque_ = view_.rect(kPlaque, {.fill = kPlaqueColor, .cornerRadius = 11}).setY(kPlaqueY);
  const ui::LabelOptions style{.size = 17, .color = theme::headerTextColor, .width = 78, .embossed = false};
  display.label(view_, display.cityName(seat), style).setY(kPlaqueY);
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
  constexpr double kVPSide = 28;
  addCount(GP::GOLD, {-55, kGoldRowY}, kIconSide, {-42, kGoldRowY},
           digits(17, 26, theme::fgColor, Align::Left));
  addCount(GP::VP, {-72, kPlaqueY}, kVPSide, {-48, kPlaqueY}, digits(14, 21, theme::ColorWhite));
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
                digits(13, kBadgeWidth, theme::darkRedColor, Align::Left))};
  }
}

/// From the card's right edge leftwards, builder first: the heads that show, each with its count to its
/// right, between the gold and the card's frame. When one row of them has no room there, they go smaller
/// in two rows, the first half of them in the upper one.
void CityCard::layOutHeads() const {
  // The card's pictures are framed this wide, and nothing is drawn across the frame.
  constexpr double kFrame = 7;
  constexpr double kRight = kSide / 2 - kFrame;
  constexpr double kGap = 1;
  constexpr double kBadgeDrop = 5;
  // Two rows of these fit between the player's name and the goods.
  constexpr double kCrowdedHeadScale = 15 / kHeadSide;
  constexpr double kCrowdedCountScale = 0.8;
  constexpr double kCrowdedRowPitch = 16;

  std::vector<Kind> shown;
  for (const Kind kind : rules::kWorkerKinds) {
    if (idle_[kind] > 0) shown.push_back(kind);
  }
  const auto scaleTo = [&](double head, double count) {
    for (const Kind kind : shown) {
      pplGrid_[kind].icon.setScale(head);
      pplGrid_[kind].count.label().setScale(count);
    }
  };
  const auto widthOf = [&](Kind kind) {
    const Cell& cell = pplGrid_[kind];
    const double badge = idle_[kind] > 1 ? cell.count.label().width() - kFaceMargin : 0;
    return cell.icon.width() + badge + kGap;
  };
  const auto widthOfRow = [&](std::span<const Kind> row) {
    double sum = 0;
    for (const Kind kind : row) sum += widthOf(kind);
    return sum;
  };
  const auto layOutRow = [&](std::span<const Kind> row, double y, double drop) {
    double right = kRight;
    for (const Kind kind : row) {
      const Cell& cell = pplGrid_[kind];
      const double head = cell.icon.width();
      const double left = right - widthOf(kind);
      cell.icon.at(left + head / 2, y);
      cell.count.label().at(left + head - kFaceMargin, y + drop);
      right = left;
    }
  };

  const double room = kRight - productLine_[GP::GOLD].count.label().bounds().right() - kGap;
  scaleTo(1, 1);
  if (widthOfRow(shown) <= room) return layOutRow(shown, kGoldRowY, kBadgeDrop);
  scaleTo(kCrowdedHeadScale, kCrowdedCountScale);
  const auto upper = std::span<const Kind>(shown).first((shown.size() + 1) / 2);
  const auto lower = std::span<const Kind>(shown).subspan(upper.size());
  layOutRow(upper, kGoldRowY - kCrowdedRowPitch / 2, 0);
  layOutRow(lower, kGoldRowY + kCrowdedRowPitch / 2, 0);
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
