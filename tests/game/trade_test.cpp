#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "../ui/toolkit.h"
#include "app/languages.h"
#include "app/scene_names.h"
#include "base/json.h"
#include "game/board/follow.h"
#include "game/board/sea_routes.h"
#include "platform/display/affine.h"
#include "platform/display/bitmaps.h"
#include "platform/display/metrics.h"
#include "platform/system/folders.h"
#include "staged_turn.h"

namespace velmora::game {
namespace {

using rules::TurnStep;

/// The board's picture, by which the tests tell water from land: the sea below shows where it is clear.
class BoardPicture {
 public:
  BoardPicture()
      : picture_(platform::loadBitmap(platform::findResourceFolder().value_or("res") / "bgs" / "gameBG.png")
                     .value_or(platform::Bitmap{})) {}

  Tally sea() const { return SeaRoutes::waterOf(picture_); }

  bool isWater(Point point) const {
    const long column = std::lround(point.x - 512) + picture_.width / 2;
    const long row = std::lround(point.y - 371) + picture_.height / 2;
    if (column < 0 || row < 0 || column >= picture_.width || row >= picture_.height) return false;
    return picture_.pixels.at(static_cast<std::size_t>(row * picture_.width + column)) >> 24U < 128;
  }

  /// Of the points of a grid two units apart over the area.
  double waterIn(const Rect& area) const {
    int water = 0;
    int all = 0;
    for (double y = area.top + 1; y < area.bottom(); y += 2) {
      for (double x = area.left + 1; x < area.right(); x += 2, ++all) water += isWater({x, y}) ? 1 : 0;
    }
    return all > 0 ? static_cast<double>(water) / all : 0;
  }

  /// The lower half of a hull, where a ship meets the sea, is mostly water.
  bool afloat(const Rect& hull) const {
    return waterIn({hull.left + 6, hull.top + hull.height / 2 + 4, hull.width - 12, hull.height * 3 / 8}) >
           0.7;
  }

 private:
  platform::Bitmap picture_;
};

/// The routes and berths of the board that the game reads.
const SeaRoutes& boardRoutes() {
  static const SeaRoutes routes(loadFile("paths", platform::findResourceFolder().value_or("res") / "objects"),
                                rules::consts_nevix().locations, BoardPicture().sea());
  return routes;
}

class Trade : public StagedTurn {
 protected:
  Trade() { loadShips(); }

  void loadShips() {
    for (const Seat seat : {kOwn, kNeighbour}) {
      records[seat].gold() = 0;
      records[seat].ships[0].cargo = {GP::WOOL, GP::FG2};
      records[seat].ships[0].target = kFar;
      trade.tradeResults[seat][0] = {.target = kFar, .vp = 2, .gold = 3};
    }
    trade.tradeResults[kFar] = {};
    trade.portEarnedVP[kFar] = 2;
  }

  rules::TradeResults trade;
};

TEST_F(Trade, ShipsSailAndArePaidExceptThePiratesPrey) {
  trade.portEarnedGold[kOwn] = 1;
  stage(TurnStep::Traded, trade);
  const Point berth = driver.centreOf("ship2_1/hull");
  receive(rules::PiratePlaced{{kNeighbour, 0}});
  receive(rules::PostTradeResults{{5, 48}});

  ASSERT_TRUE(driver.waitFor("coin"));
  EXPECT_LT(pointDistance(driver.centreOf("ship2_1/hull"), boardRoutes().berth(kFar)), 1);
  EXPECT_TRUE(driver.sees("ship4_1/pirate"));
  EXPECT_EQ(driver.textOf("pirateHaul/count"), "0/48");
  tap("card4/picture");
  EXPECT_FALSE(driver.sees("playerCard")) << "rivals' cards stay shut during the trade";

  driver.advance(10s);
  EXPECT_TRUE(driver.sees("Kreta, ship 1 to Byzantium: 2 VP, 3 gold."));
  EXPECT_TRUE(driver.sees("Naples, ship 1 to Byzantium: 2 VP, 3 gold. The pirate takes it all!"));
  EXPECT_TRUE(driver.sees("Kreta earns 2 VP and 4 gold in all."));
  EXPECT_FALSE(driver.seesText("Naples earns"));
  EXPECT_TRUE(driver.sees("Byzantium earns 2 VP and 0 gold in all."));
  EXPECT_EQ(driver.textOf("card2/count1"), "4");
  EXPECT_EQ(driver.textOf("card4/count1"), "0");
  EXPECT_EQ(driver.textOf("vpBank/count"), "96");
  EXPECT_EQ(driver.textOf("pirateHaul/count"), "5/48");
  EXPECT_EQ(driver.centreOf("ship2_1/hull"), berth);
  EXPECT_FALSE(driver.sees("cargo1") || driver.sees("pirate"));
}

/// Whether `lower` is drawn before `upper`, and so passes under it where they meet.
bool drawnUnder(const platform::Node& lower, const platform::Node& upper) {
  const auto lineage = [](platform::Node node) {
    std::vector<platform::Node> line;
    for (; node; node = node.parent()) line.insert(line.begin(), node);
    return line;
  };
  const std::vector<platform::Node> low = lineage(lower);
  const std::vector<platform::Node> up = lineage(upper);
  const auto [branch, other] = std::ranges::mismatch(low, up);
  if (branch == low.begin() || branch == low.end() || other == up.end()) return false;
  const std::vector<platform::Node> siblings = platform::asGroup(branch[-1]).children();
  return std::ranges::find(siblings, *branch) < std::ranges::find(siblings, *other);
}

TEST_F(Trade, AShipSailsAndDocksUnderTheCityCardsAndTheLog) {
  stage(TurnStep::Traded, trade);
  const platform::Node ship = driver.find("ship2_1");
  const Point berth = ship.position();
  receive(rules::PostTradeResults{{5, 48}});
  const auto under = [&](const char* moment) {
    for (const char* cover : {"card2", "card4", "card6", "chat"}) {
      EXPECT_TRUE(drawnUnder(ship, driver.find(cover))) << moment << ", " << cover;
    }
  };
  ASSERT_TRUE(driver.waitUntil([&] { return ship.position() != berth; }));
  under("at sea");
  ASSERT_TRUE(driver.waitFor("coin"));
  under("in port");
}

TEST_F(Trade, ALaterGameSailsTheRoutesThatTheFirstGameRead) {
  driver.tap("home");
  if (driver.sees("messageBox/OKButtonText")) driver.tap("messageBox/OKButtonText");
  ASSERT_TRUE(driver.waitUntil([&] { return device.scene() == scenes::MenuScreenName; }));
  const TemporaryFolder withoutRoutes;
  const Path resources = std::exchange(device.app().consts.resources, withoutRoutes.path());
  startGame();
  loadShips();
  stage(TurnStep::Traded, trade);
  receive(rules::PostTradeResults{{5, 48}});
  ASSERT_TRUE(driver.waitFor("coin"));
  device.app().consts.resources = resources;
  EXPECT_LT(pointDistance(driver.centreOf("ship2_1/hull"), boardRoutes().berth(kFar)), 1);
}

TEST_F(Trade, TheCoinsOfAVoyageAllWaitBesideTheShipAndFlyOneByOne) {
  stage(TurnStep::Traded, trade);
  receive(rules::PostTradeResults{{5, 48}});
  ASSERT_TRUE(driver.waitFor("coin"));
  const Point beside = driver.centreOf("ship2_1/hull") + Point{100, -100};
  const auto waiting = [&] {
    return std::ranges::count_if(driver.findAll("coin"), [&](const platform::Node& coin) {
      return pointDistance(driver.centreOf(coin), beside) < 1;
    });
  };
  EXPECT_EQ(waiting(), 5) << "2 VP and 3 gold";
  driver.advance(150ms);
  EXPECT_EQ(waiting(), 4);
  driver.advance(400ms);
  EXPECT_EQ(waiting(), 0);
}

TEST_F(Trade, EndsABuildPhaseWhoseResultsWereMissedSoNoShipCanBeCaughtAtSea) {
  stage(TurnStep::Building);
  tap("playerCard/close");
  receive(trade);
  receive(rules::PostTradeResults{{5, 48}});
  driver.advance(300ms);
  driver.tap("ship2_1/hull");
  driver.advance(10s);
  EXPECT_EQ(driver.textOf("pirateHaul/count"), "5/48");
  EXPECT_FALSE(driver.sees("submitBuildAction"));
}

TEST_F(Trade, ThePirateBoardsOnlyARivalShip) {
  records[kOwn].idle[Kind::PIRATE] = 1;
  stage(TurnStep::PlacingPirate, trade);
  EXPECT_FALSE(driver.sees("card2/head4"));
  for (const char* refusing : {"ship2_1/hull", "card4/picture"}) {
    drag("pirateToken", refusing);
    EXPECT_TRUE(match().owes(rules::Move::PlacePirate)) << refusing;
  }
  drag("pirateToken", "ship4_1/hull");
  EXPECT_FALSE(match().owes(rules::Move::PlacePirate));
  EXPECT_FALSE(driver.sees("pirateToken"));
}

using Bids = StagedTurn;

TEST_F(Bids, AreToldAsSentencesAndPaid) {
  records[kOwn].gold() = 3;
  stage(TurnStep::Bidding);
  receive(rules::BidResults{{{.pLoc = kOwn, .bid = 2}, {.pLen = 1, .pLoc = kFar, .bid = 0}}});
  driver.advance(1s);
  EXPECT_TRUE(driver.sees("Kreta bid 2 gold."));
  EXPECT_TRUE(driver.sees("Byzantium bid 0 gold."));
  EXPECT_EQ(driver.textOf("card2/count1"), "1");
}

using TopBar = StagedTurn;

TEST_F(TopBar, KeepsItsStartingValuesAndRaisesTheAlarmOnlyAtAnEndCondition) {
  EXPECT_EQ(driver.textOf("vpBank/count"), "0");
  EXPECT_EQ(driver.textOf("pirateHaul/count"), "0");
  EXPECT_FALSE(driver.sees("alarm"));
  receive(rules::PostTradeResults{{48, 48}});
  receive(rules::ProduceResults{.vpBank = 1});
  driver.advance(3s);
  EXPECT_TRUE(driver.sees("pirateHaul/alarm"));
  EXPECT_FALSE(driver.sees("vpBank/alarm"));

  tap("vpBank");
  tap("vpBank");
  EXPECT_EQ(driver.findAll("tradeTable").size(), 1);
}

TEST_F(TopBar, ThePriceListStripesEachRowByItsGoodsPosition) {
  tap("vpBank");
  for (const auto& [good, stripe] : {std::pair{GP::FG1, theme::selectTextBoxBackgroundColor2},
                                     std::pair{GP::FG2, theme::selectTextBoxBackgroundColor},
                                     std::pair{GP::WOOL, theme::selectTextBoxBackgroundColor2}}) {
    const std::string name = device.core().i10l.item("prodName", number(good));
    // From the name up through its cell and the row's cells to the row, whose background comes first.
    const platform::Group row = driver.find("tradeTable/" + name).parent().parent().parent().parent();
    EXPECT_EQ(row.children().front().color(), stripe) << name;
  }
}

/// The part of each head's picture that is not clear, as shares of its frame of the sheet.
Rect headInkShare(const Path& resources, Kind kind) {
  static const std::optional<platform::Bitmap> sheet = platform::loadBitmap(resources / "parts/manHead.png");
  if (!sheet) return {0, 0, 1, 1};
  const int side = sheet->height;
  const int first = side * (number(kind) - 1);
  int left = side;
  int right = -1;
  int top = side;
  int bottom = -1;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Nearly clear pixels at the edge of the face do not count as drawn.
      if ((sheet->pixels[static_cast<std::size_t>(y * sheet->width + first + x)] >> 24) <= 40) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  return {static_cast<double>(left) / side, static_cast<double>(top) / side,
          static_cast<double>(right - left) / side, static_cast<double>(bottom - top) / side};
}

class CardFace : public StagedTurn, public testing::WithParamInterface<Size> {
 protected:
  explicit CardFace(std::string nickname = "Tester") : StagedTurn(GetParam(), std::move(nickname)) {}

  /// In window pixels.
  double pixels(double units) const { return units * platform::Metrics::forWindow(GetParam()).pixelsPerUnit; }
  /// The size its text is set at, in window pixels.
  double fontPixels(std::string_view query) const {
    const platform::Text text = platform::asText(driver.find(query));
    return pixels(text.style().size * text.screenBounds().height / text.size().height);
  }
  /// How tall its letters or digits are drawn, in window pixels.
  double inkPixels(std::string_view query) const {
    return pixels(platform::asText(driver.find(query)).screenInk().height);
  }
  /// What a head draws on the screen.
  Rect headInk(const std::string& card, Kind kind) {
    const Rect box = driver.find(card + "/" + numbered("head", number(kind))).screenBounds();
    const Rect share = headInkShare(device.app().consts.resources, kind);
    return {box.left + share.left * box.width, box.top + share.top * box.height, share.width * box.width,
            share.height * box.height};
  }

  /// Stages the own card with `gold` and `idle`, the neighbour's in the same state but for a purse of another
  /// width, and holds what the own card's face draws apart, on the card and readable. Where `likeNeighbour`,
  /// its gold is also the size of the neighbour's; its heads and counts always are.
  void expectReadable(int gold, const rules::WorkerCounts& idle, bool likeNeighbour = true) {
    records[kOwn].gold() = gold;
    records[kOwn].idle = idle;
    // A good whose count, a 7, has no curve to reach above or below the others' digits.
    records[kOwn].stock[GP::WOOL] = 7;
    records[kNeighbour].gold() = 57;
    records[kNeighbour].idle = idle;
    stage(TurnStep::Bidding);
    const std::string what = fmt::format("{} gold, idle {} {} {} {}", gold, idle[Kind::BUILDER],
                                         idle[Kind::FARMER], idle[Kind::SEAMAN], idle[Kind::PIRATE]);
    struct Box {
      std::string name;
      Rect area;
      /// Of the heads' row, which keeps clear of the frame.
      bool inRow = false;
    };
    const auto inkOf = [&](const std::string& node) {
      return platform::asText(driver.find("card2/" + node)).screenInk();
    };
    // The goods below hold their places whatever the heads need.
    std::vector<Box> boxes{{"count1", inkOf("count1"), true}, {"playerName", inkOf("playerName")}};
    for (const GP position : rules::kPositions)
      if (position != GP::VP) {
        const std::string icon = numbered("icon", number(position));
        boxes.push_back({icon, driver.find("card2/" + icon).screenBounds()});
      }
    std::vector<std::string> heads;
    std::vector<std::string> counts;
    for (const Kind kind : rules::kWorkerKinds) {
      const std::string head = numbered("head", number(kind));
      if (idle[kind] > 0) {
        heads.push_back(head);
        boxes.push_back({head, headInk("card2", kind), true});
      }
      const std::string count = numbered("idle", number(kind));
      if (idle[kind] > 1) {
        counts.push_back(count);
        boxes.push_back({count, inkOf(count), true});
      }
    }
    // The card's pictures are framed 7 of their 148 pixels wide, and nothing may cross the frame; the
    // heads' row also keeps 2 pixels clear of it.
    const Rect card = driver.find("card2/picture").screenBounds();
    const double frame = card.width * 7 / 148;
    const double clear = 2 / pixels(1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& first = boxes[i];
      const Rect& area = first.area;
      const double margin = frame + (first.inRow ? clear : 0);
      EXPECT_TRUE(area.left >= card.left + margin && area.right() <= card.right() - margin &&
                  area.top >= card.top + frame)
          << what << ": " << first.name << " on the frame";
      // Not even a count reaches into its own head's face; what touches may cross by a rounding error.
      constexpr double kRounding = 1e-6;
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Rect overlap = platform::intersect(first.area, boxes[j].area).value_or(Rect{});
        EXPECT_FALSE(overlap.width > kRounding && overlap.height > kRounding)
            << what << ": " << boxes[j].name << " on " << first.name;
      }
    }

    // Every head and every count of one card at one size, the same on a card in the same state.
    if (likeNeighbour) {
      EXPECT_DOUBLE_EQ(fontPixels("card2/count1"), fontPixels("card4/count1")) << what << ": gold";
    }
    for (const std::string& head : heads) {
      const double side = pixels(driver.find("card2/" + head).screenBounds().width);
      EXPECT_DOUBLE_EQ(side, pixels(driver.find("card2/" + heads.front()).screenBounds().width)) << what;
      EXPECT_NEAR(side, pixels(driver.find("card4/" + head).screenBounds().width), 1e-9) << what;
      // The smallest window in question, with every worker idle in two digits, still leaves them this large.
      EXPECT_GE(side, 18) << what << ": " << head;
    }
    // The idle counts are drawn at least as tall as the goods' counts, and never below 10 pixels.
    const double goods = inkPixels("card2/count9");
    for (const std::string& count : counts) {
      const double size = fontPixels("card2/" + count);
      EXPECT_DOUBLE_EQ(size, fontPixels("card2/" + counts.front())) << what;
      EXPECT_DOUBLE_EQ(size, fontPixels("card4/" + count)) << what;
      EXPECT_GE(inkPixels("card2/" + count), goods - 1e-6) << what << ": " << count;
      EXPECT_GE(inkPixels("card2/" + count), 10) << what << ": " << count;
    }
  }
};

TEST_P(CardFace, KeepsTheGoldTheIdleHeadsAndTheirCountsApartAndOnTheCard) {
  struct Case {
    int gold;
    rules::WorkerCounts idle;
  };
  for (const auto& [gold, idle] :
       {Case{13, {{1, 0, 0, 1}}}, Case{22, {{2, 1, 2, 0}}}, Case{104, {{2, 0, 0, 3}}},
        Case{9, {{1, 1, 1, 1}}}, Case{104, {{3, 2, 4, 1}}}, Case{57, {{12, 3, 2, 1}}},
        Case{999, {{12, 10, 11, 99}}}, Case{999, {{1, 99, 1, 99}}}, Case{-99, {{0, 10, 0, 88}}},
        Case{-9999, {{99, 99, 99, 99}}}}) {
    expectReadable(gold, idle);
  }
}

TEST_P(CardFace, SetsTheCountsOfAFewIdleKindsAtTheirFullSizeWithTheHeads) {
  expectReadable(22, {{2, 0, 0, 3}});
  EXPECT_NEAR(pixels(driver.find("card2/head1").screenBounds().width), pixels(24), 1e-9);
}

/// The longest nickname the game accepts.
class LongName : public CardFace {
 protected:
  LongName() : CardFace("Konstantinopolis") {}
};

TEST_P(LongName, KeepsItsSizeAndTheHeadsTheirsAndIsCutShortWhereTheGoldCannotComeDown) {
  struct Case {
    int gold;
    rules::WorkerCounts idle;
  };
  for (const auto& [gold, idle] :
       {Case{7, {{1, 0, 0, 1}}}, Case{-999, {{2, 1, 2, 0}}}, Case{-9999, {{2, 0, 0, 3}}},
        Case{104, {{1, 1, 1, 1}}}, Case{57, {{2, 1, 2, 1}}}, Case{999, {{12, 10, 11, 99}}}}) {
    expectReadable(gold, idle, false);
    // Capitals as tall as the gold's digits, or nearly.
    EXPECT_GE(fontPixels("card2/playerName"), 0.85 * fontPixels("card2/count1")) << gold;
    const std::string name = driver.textOf("card2/playerName");
    EXPECT_TRUE(
        name == "Konstantinopolis" ||
        (name.ends_with("\u2026") &&
         std::string_view("Konstantinopolis").starts_with(std::string_view(name).substr(0, name.size() - 3))))
        << gold << ": " << name;
  }
  // Where the heads have room for the gold, it comes down to them and the name is whole.
  expectReadable(7, {{1, 0, 0, 1}}, false);
  EXPECT_EQ(driver.textOf("card2/playerName"), "Konstantinopolis");
}

INSTANTIATE_TEST_SUITE_P(, LongName, testing::Values(Size{1280, 720}, Size{1024, 768}, Size{2560, 1080}),
                         [](const auto& each) {
                           return fmt::format("{}x{}", each.param.width, each.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(, CardFace, testing::Values(Size{1280, 720}, Size{1024, 768}, Size{2560, 1080}),
                         [](const auto& each) {
                           return fmt::format("{}x{}", each.param.width, each.param.height);
                         });

class Plaque : public testing::TestWithParam<std::string_view> {};

TEST_P(Plaque, KeepsTheVictoryPointsClearOfTheCityNameOnEveryCard) {
  harness::World world;
  harness::DeviceOptions options{.framePeriod = 20ms};
  options.facts.language = std::string(GetParam());
  options.facts.country = "ES";
  Device& device = world.addDevice(options);
  driver::Driver& driver = device.driver;
  harness::createGame(device, {.players = 8});
  device.tapWhenReady("card2/pick");
  for (const int seat : {1, 3, 4, 5, 6, 7, 8}) device.tapWhenReady(fmt::format("card{}/setAI", seat));
  driver.waitFor("bidRow");
  rules::Records records = matchOf(device)->replica.players;
  for (const int vp : {1, 88, 157, 1234, 9999, -5, -999, -9999}) {
    for (auto& [seat, record] : records) record.stock[GP::VP] = vp;
    device.app().gs.events.GameData.emit(
        rules::GameState{.start = {.turn = 28, .fptLoc = Seat{6}, .qwn = 50},
                         .players = records,
                         .detail = rules::TurnDetail{.step = TurnStep::Bidding, .awaited = {Seat{2}}}});
    driver.advance(3s);
    for (const Seat seat : rules::kSeats) {
      const std::string card = numbered("card", number(seat));
      const Rect count = driver.find(card + "/count2").screenBounds();
      const Rect name = driver.find(card + "/cityName").screenBounds();
      const Rect face = driver.find(card + "/picture").screenBounds();
      EXPECT_EQ(driver.textOf(card + "/count2"), std::to_string(vp));
      // Their boxes hold the letters' side bearings, so that boxes that only touch leave a gap between them.
      EXPECT_LE(count.right(), name.left) << card << " at " << vp;
      EXPECT_TRUE(name.left >= face.left && name.right() <= face.right()) << card << " at " << vp;
      // The points and the gold stand level with their icons, in every face.
      for (const int position : {1, 2}) {
        const double digits =
            platform::asText(driver.find(fmt::format("{}/count{}", card, position))).screenInk().centre().y;
        EXPECT_NEAR(digits, driver.centreOf(fmt::format("{}/icon{}", card, position)).y, 1)
            << card << " at " << vp << ", position " << position;
      }
      // A name is set below its full size only where it fills the plaque right of the points, up to 6
      // within the plaque's end or to the token on the first player's card.
      const platform::Text cityName = platform::asText(driver.find(card + "/cityName"));
      if (seat != Seat{6} && cityName.style().size < 17) {
        const double room = driver.find(card + "/plaque").screenBounds().right() - 6 - (count.right() + 4);
        EXPECT_GE(cityName.screenInk().width, room - 1) << card << " at " << vp;
      }
      // Nor below digits of 9.5 pixels in this window: past that it is cut short.
      const double scale = cityName.screenBounds().height / cityName.size().height;
      EXPECT_GE(cityName.digitHeight() * scale * platform::Metrics::forWindow({1280, 720}).pixelsPerUnit, 9.5)
          << card << " at " << vp;
      const std::string shown = cityName.text();
      const std::string& whole = matchOf(device)->rules.locations[seat].city;
      EXPECT_TRUE(shown == whole ||
                  (shown.ends_with("\u2026") && whole.starts_with(shown.substr(0, shown.size() - 3))))
          << card << " at " << vp << ": " << shown;
    }
    // Nor does the first player's token cover the name of its holder's city.
    const Rect token = driver.find("card6/fptIcon").screenBounds();
    EXPECT_LE(driver.find("card6/cityName").screenBounds().right(), token.left) << vp;
  }
}

INSTANTIATE_TEST_SUITE_P(, Plaque, testing::ValuesIn([] {
                           std::vector<std::string_view> ids;
                           for (const app::Language& language : app::supportLangs) ids.push_back(language.id);
                           return ids;
                         }()),
                         [](const auto& each) { return std::string(each.param); });

using CountFlight = StagedTurn;

TEST_F(CountFlight, EndsOnTheRecordsCurrentValue) {
  records[kOwn].stock[GP::WOOL] = 0;
  stage(TurnStep::WorkersLimited);
  tap("card2/picture");
  rules::Production production;
  production.made[GP::WOOL] = 4;
  receive(rules::ProduceResults{{{kOwn, production}}, 100});
  receive(rules::PhaseStarted{rules::TurnPhase::Build});
  driver.advance(400ms);
  EXPECT_EQ(driver.textOf("playerCard/count9"), "0");
  EXPECT_EQ(driver.textOf("card2/count9"), "4");

  driver.drag("goods9", "cell3_1");
  driver.advance(3s);
  EXPECT_EQ(driver.textOf("playerCard/count9"), "3");
}

TEST_F(CountFlight, TheTurnGoesOnWhenTheFirstPlayersCardIsClosedUnderIt) {
  stage(TurnStep::Produced);
  tap("card4/picture");
  receive(rules::NewTurn{.start = {.turn = 3, .fptLoc = kNeighbour, .qwn = 40}});
  ASSERT_TRUE(driver.waitFor("flight"));
  driver.tap("playerCard/close");
  EXPECT_TRUE(driver.waitFor("bidRow", 2s));
  EXPECT_EQ(match().replica.find(kNeighbour)->gold(), records[kNeighbour].gold() + 1);
}

using Voyage = ui::Toolkit;

TEST_F(Voyage, SailsAtTheSpeedOfItsFirstLeg) {
  const rules::RulesData rules = rules::consts_nevix();
  const Display display(ui::Kit(core), scene, rules);
  const Group ship = view.group();
  const Node hull = ship.rect({10, 10});
  // A leg takes a third of 600 ms for every 10 units, once the ship lies at the first point.
  follow(display, ship, hull, {{0, 0}, {10, 0}, {40, 0}}, count);
  driver.advance(platform::kDefaultTweenTime + 400ms);
  EXPECT_NEAR(ship.x(), 20, 1);
  EXPECT_EQ(hull.scaleX(), -1) << "it faces east";
  driver.advance(350ms);
  EXPECT_EQ(calls, 0);
  driver.advance(100ms);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ship.position(), Point(40, 0));
  EXPECT_EQ(hull.scaleX(), 1);
}

using SeatRefresh = StagedTurn;

TEST_F(SeatRefresh, AfterTheFirstTurnOnlyTheBuildResultsReplaceAndShowWholeSeats) {
  stage(TurnStep::Produced);
  rules::Records sent = records;
  sent[kNeighbour].ships[1] = {.id = 2, .home = kNeighbour};
  receive(rules::NewTurn{.start = {.turn = 3, .fptLoc = kNeighbour, .qwn = 40}, .players = sent});
  driver.advance(3s);
  EXPECT_FALSE(driver.sees("ship4_2"));
  EXPECT_FALSE(match().replica.find(kNeighbour)->ships[1].built());

  receive(rules::BuildResults{.players = sent});
  driver.advance(1s);
  EXPECT_TRUE(driver.sees("ship4_2"));
}

TEST(SeaRoutes, EveryRouteRunsOverWaterFromItsOwnBerthToItsTargetsAndEachBerthTakesAWholeShip) {
  const rules::RulesData rules = rules::consts_nevix();
  const BoardPicture board;
  const SeaRoutes routes(loadFile("paths", platform::findResourceFolder().value_or("res") / "objects"),
                         rules.locations, board.sea());
  const auto portOf = [&](Seat seat) { return Point{rules.locations[seat].rx, rules.locations[seat].ry}; };
  // Carthage's, pushed out from under the log, lies furthest from its port.
  constexpr double kFarthestBerth = 210;
  for (const Seat from : rules::kSeats) {
    EXPECT_LT(pointDistance(routes.berth(from), portOf(from)), kFarthestBerth) << number(from);
    EXPECT_TRUE(board.afloat(Rect::centredOn(routes.berth(from), {64, 64}))) << number(from);
    for (const Seat to : rules::kSeats) {
      if (from == to) continue;
      const std::vector<Point> points = routes.between(from, to);
      ASSERT_GE(points.size(), 2);
      EXPECT_EQ(points.front(), routes.berth(from));
      EXPECT_EQ(points.back(), routes.berth(to));
      // Nor does any run under the log's column.
      EXPECT_TRUE(std::ranges::all_of(points, [](Point point) { return point.x > 240; }))
          << number(from) << " to " << number(to);
      for (std::size_t step = 1; step < points.size(); ++step) {
        const Point middle = (points[step - 1] + points[step]) * 0.5;
        EXPECT_TRUE(board.isWater(points[step]) && board.isWater(middle))
            << number(from) << " to " << number(to) << " at " << middle.x << ", " << middle.y;
      }
    }
  }
  // Kition's port takes a whole ship; Carthage's ships dock, and its symbol stands, east of the log.
  EXPECT_EQ(routes.berth(Seat{8}), portOf(Seat{8}));
  EXPECT_GT(routes.berth(Seat{3}).x - 64 / 2, 240);
  EXPECT_GT(routes.landmark(Seat{3}).x - 43 / 2.0, 240);
}

class Markers : public testing::TestWithParam<Size> {};

/// Every city's symbol, and the ships of eight seats, three each, fully laden and with the pirate aboard:
/// at rest, and docked in each port in turn.
TEST_P(Markers, NoSymbolIsHiddenAndEveryShipLiesOnWaterNearItsPort) {
  harness::World world;
  Device& device = world.addDevice({.window = GetParam(), .framePeriod = 20ms});
  driver::Driver& driver = device.driver;
  harness::createGame(device, {.players = 8});
  device.tapWhenReady("card2/pick");
  for (const int seat : {1, 3, 4, 5, 6, 7, 8}) device.tapWhenReady(fmt::format("card{}/setAI", seat));
  driver.waitFor("bidRow");
  const BoardPicture board;
  std::vector<std::pair<std::string, Rect>> cards;
  for (const Seat seat : rules::kSeats) {
    const std::string card = numbered("card", number(seat));
    for (const char* part : {"/picture", "/plaque", "/icon2"})
      cards.emplace_back(card + part, driver.find(card + part).screenBounds());
  }
  // What lies over the board for as long as the game lasts, whatever the window.
  std::vector<std::pair<std::string, Rect>> fixed = cards;
  for (const char* part : {"hud", "chat", "chatToggle"})
    fixed.emplace_back(part, driver.find(part).screenBounds());
  fixed.emplace_back("the top bar's buttons", platform::asGroup(driver.find("home").parent()).screenBounds());
  const auto expectClear = [&](const std::string& mark, const Rect& area,
                               const std::vector<std::pair<std::string, Rect>>& covers) {
    for (const auto& [part, cover] : covers) EXPECT_FALSE(area.overlaps(cover)) << mark << " under " << part;
  };

  rules::Records records = matchOf(device)->replica.players;
  for (auto& [seat, record] : records) {
    for (std::size_t cell = 0; cell < rules::kShipCells; ++cell) {
      record.ships[cell] = {.id = static_cast<int>(cell + 1), .home = seat};
      // Small, medium and large: three, four and five pieces.
      std::fill_n(record.ships[cell].cargo.begin(), cell + 3, GP::WOOL);
    }
    record.ships[0].target = Seat{static_cast<std::uint8_t>(number(seat) % 8 + 1)};
  }
  int turn = 5;
  const auto stageTrade = [&](const rules::TradeResults& trade) {
    rules::GameState state{.start = {.turn = turn++, .fptLoc = Seat{1}, .qwn = 50},
                           .players = records,
                           .trade = trade,
                           .detail = rules::TurnDetail{.step = TurnStep::Traded, .awaited = {Seat{2}}}};
    state.sailedCargo = rules::payTradeAhead(state.players, trade);
    device.app().gs.events.GameData.emit(state);
    driver.advance(3s);
  };
  rules::TradeResults none;
  for (const Seat each : rules::kSeats) none.tradeResults[each] = {};
  stageTrade(none);
  for (const Seat seat : rules::kSeats) {
    for (std::size_t cell = 0; cell < rules::kShipCells; ++cell)
      device.app().gs.events.GameData.emit(rules::PiratePlaced{{seat, cell}});
  }
  driver.advance(3s);

  // Each ship at rest, and all that it carries.
  std::vector<std::pair<std::string, Rect>> atRest = fixed;
  rules::SeatTable<std::vector<Point>> resting;
  for (const Seat seat : rules::kSeats) {
    for (std::size_t cell = 0; cell < rules::kShipCells; ++cell) {
      const std::string ship = numbered("ship", number(seat), cell);
      std::vector<std::string> parts{"/hull", "/targetSign", "/pirate"};
      for (std::size_t piece = 0; piece < cell + 3; ++piece) parts.push_back("/" + numbered("cargo", piece));
      for (const std::string& part : parts) {
        ASSERT_TRUE(driver.sees(ship + part)) << ship + part;
        atRest.emplace_back(ship + part, driver.find(ship + part).screenBounds());
      }
      const Rect hull = driver.find(ship + "/hull").screenBounds();
      EXPECT_TRUE(board.afloat(hull)) << ship << " at rest";
      expectClear(ship + " at rest", hull, fixed);
      resting[seat].push_back(hull.centre());
    }
  }
  for (const Seat seat : rules::kSeats) {
    const std::string symbol = numbered("symbol", number(seat));
    expectClear(symbol, driver.find(symbol).screenBounds(), atRest);
  }
  std::vector<std::pair<std::string, Rect>> symbols;
  for (const Seat seat : rules::kSeats) {
    const std::string symbol = numbered("symbol", number(seat));
    symbols.emplace_back(symbol, driver.find(symbol).screenBounds());
  }
  atRest.insert(atRest.end(), symbols.begin(), symbols.end());

  // Nor does a speech bubble from any seat cover a symbol, or a ship that the local player may drag.
  for (const Seat seat : rules::kSeats) {
    device.app().gs.events.GameMsg.emit({.text = "Wool for sale", .locIndex = seat});
    driver.advance(100ms);
    const Rect bubble = driver.find("bubble").screenBounds();
    for (const auto& [part, area] : atRest) {
      if (!part.starts_with("symbol") && !part.starts_with("ship2_")) continue;
      EXPECT_FALSE(bubble.overlaps(area))
          << "the bubble of " << numbered("card", number(seat)) << " over " << part;
    }
    driver.advance(5s);
  }

  // Each seat's first ship in turn sails to the next seat with the pirate aboard.
  rules::SeatTable<Point> docks;
  for (const Seat seat : rules::kSeats) {
    rules::TradeResults trade = none;
    trade.tradeResults[seat][0] = {.target = *records[seat].ships[0].target, .vp = 1};
    stageTrade(trade);
    device.app().gs.events.GameData.emit(rules::PiratePlaced{{seat, 0}});
    device.app().gs.events.GameData.emit(rules::PostTradeResults{{0, 48}});
    const std::string ship = fmt::format("ship{}_1", number(seat));
    ASSERT_TRUE(driver.waitFor("coin")) << ship;
    const Seat port = *records[seat].ships[0].target;
    const std::string where = " in the port of " + numbered("card", number(port));
    for (const char* mark : {"/hull", "/targetSign", "/pirate"}) {
      ASSERT_TRUE(driver.sees(ship + mark)) << ship + mark;
      expectClear(ship + mark + where, driver.find(ship + mark).screenBounds(), fixed);
      expectClear(ship + mark + where, driver.find(ship + mark).screenBounds(), symbols);
    }
    const Rect hull = driver.find(ship + "/hull").screenBounds();
    EXPECT_TRUE(board.afloat(hull)) << ship << where;
    docks[port] = hull.centre();
    driver.advance(5s);
  }
  // Near is as far as Byzantium's harbour, out of its narrow strait, reaches.
  constexpr double kFarthestRest = 180;
  for (const Seat seat : rules::kSeats) {
    for (const Point ship : resting[seat])
      EXPECT_LT(pointDistance(ship, docks[seat]), kFarthestRest) << number(seat);
  }

  // Nor does the first player's token, on any card, cover another card's laurel or plaque.
  for (const Seat holder : rules::kSeats) {
    device.app().gs.events.GameData.emit(
        rules::GameState{.start = {.turn = turn++, .fptLoc = holder, .qwn = 50},
                         .players = records,
                         .detail = rules::TurnDetail{.step = TurnStep::Bidding, .awaited = {Seat{2}}}});
    driver.advance(3s);
    const std::string card = numbered("card", number(holder));
    const Rect token = driver.find(card + "/fptIcon").screenBounds();
    for (const auto& [part, cover] : cards) {
      if (part.starts_with(card + "/")) continue;
      EXPECT_FALSE(token.overlaps(cover)) << card << "'s token over " << part;
    }
    for (const Seat seat : rules::kSeats) {
      const std::string symbol = numbered("symbol", number(seat));
      EXPECT_FALSE(token.overlaps(driver.find(symbol).screenBounds())) << card << "'s token over " << symbol;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Markers, testing::Values(Size{1024, 768}, Size{1280, 720}, Size{2560, 1080}),
                         [](const auto& each) {
                           return fmt::format("{}x{}", each.param.width, each.param.height);
                         });

}  // namespace
}  // namespace velmora::game
