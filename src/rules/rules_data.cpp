/*
 * Builds the table of constants that the game plays by. consts_nevix fills in ship supplies,
 * cities, tiles and goods, and the remaining fields keep the defaults of RulesData. Tiles are
 * written as plain lists and get their kind and id from their place in them, so the order of a
 * list is part of the data. gameTiles later copies out the tiles that one game offers, with their
 * ids unchanged.
 */
#include "rules/rules_data.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velmora::rules {
namespace {

// These ids are places in the lists below: WalnutExtractMill is the seventh town building and
// WalnutPlantation the fifth farm. Inserting a tile ahead of one of them means changing its id
// here, or `req` will point to the wrong tile.
constexpr TileRef kWalnutExtractMill{Kind::BUILDER, 7};
constexpr TileRef kIronworks{Kind::BUILDER, 8};
constexpr TileRef kWalnutPlantation{Kind::FARMER, 5};
constexpr TileRef kIronMine{Kind::FARMER, 6};

// Only tiles made here are marked extendedOnly, so a game without the extended rules offers no
// storage building.
Tile storage(std::string name, ProductType type, int room, int cost) {
  return {.name = std::move(name),
          .dp = DP::Storage,
          .pt = type,
          .effect = room,
          .cost = cost,
          .extendedOnly = true};
}

// clang-format off
std::vector<Tile> townBuildings() {
  // Fields left out keep the defaults of Tile: one worker place, a supply of one and ET::INC. Two
  // workers in WarpWeightedLoom therefore add 2 to the CLOTH field, whereas WalnutExtractMill,
  // being ABS, sets its field to 1 however many work there.
  return {
      {.name = "ShearingShed", .dp = DP::BonusSingular, .gp = GP::WOOL, .effect = 1, .cost = 1},
      {.name = "FullingMill", .dp = DP::BonusSingular, .gp = GP::WOOL, .effect = 1, .cost = 2},
      {.name = "MachineShears", .dp = DP::BonusMulti, .pt = ProductType::WOOL, .effect = 1, .cost = 7},
      {.name = "BackStrapLoom", .dp = DP::Mfg, .gp = GP::CLOTH, .effect = 1, .cost = 1},
      {.name = "WarpWeightedLoom", .dp = DP::Mfg, .gp = GP::CLOTH, .effect = 1, .places = 2, .cost = 3},
      {.name = "PowerLoom", .dp = DP::Mfg, .gp = GP::CLOTH, .effect = 4, .cost = 8},
      {.name = "WalnutExtractMill", .dp = DP::Mfg, .gp = GP::DYE4, .effect = 1, .et = ET::ABS, .places = 2, .cost = 4,
       .req = kWalnutPlantation},
      {.name = "Ironworks", .dp = DP::Mfg, .gp = GP::DYE5, .effect = 1, .et = ET::ABS, .cost = 5, .req = kIronMine},
      {.name = "DyeHouse", .dp = DP::Mfg, .gp = GP::FG1, .effect = 2, .cost = 1},
      {.name = "LargeDyeHouse", .dp = DP::Mfg, .gp = GP::FG1, .effect = 2, .places = 2, .cost = 4},
      {.name = "MordantBath", .dp = DP::BonusMulti, .pt = ProductType::FG, .effect = 1, .cost = 4},
      {.name = "DeepHarbor", .dp = DP::ShipTravelCostBonus, .effect = 1, .et = ET::ABS, .cost = 3},
      {.name = "Pier", .dp = DP::IncomingShipTradeBonus, .effect = 1, .et = ET::ABS, .cost = 7},
      {.name = "Tavern", .dp = DP::UnEmpCap, .effect = 3, .cost = 3},
      {.name = "TradeHouse", .dp = DP::ShipTradeBonus, .effect = 1, .et = ET::ABS, .cost = 8},
      {.name = "Oligopoly", .dp = DP::ShipSingleProductTradeBonus, .effect = 1, .et = ET::ABS, .cost = 7},
      storage("WoolStorage", ProductType::WOOL, 3, 1),
      storage("DyeStorage", ProductType::DYE, 3, 2),
      storage("ClothStorage", ProductType::CLOTH, 3, 3),
      storage("FGStorage", ProductType::FG, 3, 4),
      storage("WoolWarehouse", ProductType::WOOL, 5, 4),
      storage("DyeWarehouse", ProductType::DYE, 5, 5),
      storage("ClothWarehouse", ProductType::CLOTH, 5, 6),
      storage("FGWarehouse", ProductType::FG, 5, 7),
  };
}

std::vector<Tile> farms() {
  return {
      {.name = "SheepHerding", .dp = DP::Mfg, .gp = GP::WOOL, .effect = 1, .cost = 1, .num = 5},
      {.name = "WoadPlantation", .dp = DP::Mfg, .gp = GP::DYE1, .effect = 1, .cost = 1, .num = 4},
      {.name = "MadderPlantation", .dp = DP::Mfg, .gp = GP::DYE2, .effect = 1, .cost = 1, .num = 3},
      {.name = "WeldPlantation", .dp = DP::Mfg, .gp = GP::DYE3, .effect = 1, .cost = 2, .num = 2},
      {.name = "WalnutPlantation", .dp = DP::Mfg, .gp = GP::DYE4, .effect = 1, .et = ET::ABS, .cost = 2, .num = 2,
       .req = kWalnutExtractMill},
      {.name = "IronMine", .dp = DP::Mfg, .gp = GP::DYE5, .effect = 1, .et = ET::ABS, .cost = 2, .req = kIronworks},
  };
}

// The supply is 0 here because it depends on the number of seats and stands in
// allowedShipNumByIndexByPlayerNum.
std::vector<Tile> ships() {
  return {
      {.name = "SmallShip", .effect = 3, .cost = 3, .num = 0},
      {.name = "MediumShip", .effect = 4, .cost = 4, .num = 0},
      {.name = "LargeShip", .effect = 5, .cost = 5, .num = 0},
  };
}
// clang-format on

TileLists numberedTiles() {
  // The three lists must stand in the order in which FacilityTable keeps its kinds, since the loop
  // stamps each list with the kind it is found under.
  TileLists tiles{{townBuildings(), farms(), ships()}};
  for (const Kind kind : kFacilityKinds) {
    int id = 0;
    for (Tile& tile : tiles[kind]) {
      tile.type = kind;
      // Ids run from 1 without gaps because RulesData::tile finds a row at id - 1.
      tile.id = ++id;
    }
  }
  return tiles;
}

SeatTable<Location> cities() {
  return {{{
      {"Alexandria", {1, 0.796, 0.216}, 720, 640, 695, 563},
      {"Kreta", {0, 0.267, 0.663}, 520, 640, 593, 399},
      {"Carthage", {0.667, 0.263, 0.533}, 320, 640, 94, 348},
      {"Naples", {0, 0.349, 0.275}, 320, 220, 306, 242},
      {"Athens", {1, 0.498, 0.169}, 490, 220, 480, 316},
      {"Byzantium", {0.996, 0.576, 0.843}, 742, 220, 598, 196},
      {"Antioch", {0.337, 0.831, 0}, 920, 220, 920, 260},
      {"Kition", {0.996, 0, 0}, 920, 640, 800, 389},
  }}};
}

// `products` is read by row through GP2ProdIndex, so the two must change together: FG1 stands in
// row 8, and its price of 1 is found only while its index is 8.
void describeGoods(RulesData& rules) {
  using enum GP;
  // clang-format off
  rules.products = {{{WOOL, 1}, {CLOTH, 2},
                     {DYE1, 1}, {DYE2, 1}, {DYE3, 1}, {DYE4, 2}, {DYE5, 2},
                     {FG1, 1}, {FG2, 2}, {FG3, 3}, {FG4, 4}, {FG5, 5}}};
  // clang-format on
  rules.GP2ProdIndex = {{0, 0, 8, 9, 10, 11, 12, 2, 1, 3, 4, 5, 6, 7}};
  rules.GP2IMIndex = {{7, 15, 10, 11, 12, 13, 14, 9, 1, 2, 3, 4, 5, 6}};
  // Goods without an entry, WOOL and the dyes, need no inputs, so takeInputs grants the wanted
  // number in full. For 4 wanted FG3 with 2 DYE3 and 5 CLOTH in stock it returns 2 and leaves 0
  // and 3.
  rules.DependGP[FG1] = {DYE1, CLOTH};
  rules.DependGP[FG2] = {DYE2, CLOTH};
  rules.DependGP[FG3] = {DYE3, CLOTH};
  rules.DependGP[FG4] = {DYE4, CLOTH};
  rules.DependGP[FG5] = {DYE5, CLOTH};
  rules.DependGP[CLOTH] = {WOOL};
  // Each good stands before its inputs. A pass in this order that takes a good's inputs before
  // adding its output cannot spend what it has just made: the finished goods draw on CLOTH before
  // new CLOTH arrives.
  rules.produceOrder = {FG5, FG4, FG3, FG2, FG1, CLOTH, WOOL, DYE1, DYE2, DYE3, DYE4, DYE5};
}

}  // namespace

Rect cityCardArea(const Location& city) {
  constexpr double kUpperShift = -50;
  constexpr double kLowerShift = 20;
  // The board's middle is at 371, so a card at y 220 is centred on 170 and one at 640 on 660. With
  // a side of 148 the lower card ends at 734, still inside the board's 742.
  const double shift = city.y < kBoard.height / 2 ? kUpperShift : kLowerShift;
  return Rect::centredOn({city.x, city.y + shift}, {kCityCardSide, kCityCardSide});
}

// The first entry of the ship table is empty because a game needs at least two seats. For two
// seats, {1, 1, 0} gives each one small ship, one medium and no large.
RulesData consts_nevix() {
  RulesData rules;
  rules.allowedShipNumByIndexByPlayerNum = {
      {{{}, {1, 1, 0}, {1, 0, 1}, {1, 2, 0}, {1, 1, 1}, {1, 0, 2}, {0, 2, 1}, {0, 1, 2}}}};
  rules.locations = cities();
  rules.tiles = numberedTiles();
  describeGoods(rules);
  return rules;
}

// The copies keep the ids they have in the full table, even where tiles before them are left out.
TileLists gameTiles(const RulesData& rules, bool extendedRules) {
  TileLists offered;
  for (const Kind kind : kFacilityKinds) {
    std::ranges::copy_if(rules.tiles[kind], std::back_inserter(offered[kind]),
                         [&](const Tile& tile) { return extendedRules || !tile.extendedOnly; });
  }
  return offered;
}

}  // namespace velmora::rules
