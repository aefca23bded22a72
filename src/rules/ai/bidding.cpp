#include "rules/ai/bidding.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace velmora::rules {
namespace {

/// Up to this turn, a seat with no other wish picks a farmer.
constexpr int kLastOpeningTurn = 3;

/// The pirate is wanted when a roll up to this stays below a chance, which grows by the step with boldness
/// and gold.
constexpr int kPirateRoll = 1500;
constexpr int kPirateChanceStep = 100;

int spareGold(const RulesData& rules, const Mind& mind, const PlayerData& data) {
  int reserve =
      mind.focusOnVP ? mind.GoldSumMinForFGFocusAfterTurnStart : mind.GoldSumMinForFGFocusBeforeTurnStart;
  if (mind.waitForFacility) reserve = rules.tile(*mind.waitForFacility).cost;
  return std::max(0, data.gold() - reserve);
}

int highestBid(const Mind& mind, int gold, int spare) {
  const int cap = std::min(spare, static_cast<int>(std::floor(mind.spendLimit * gold)));
  if (cap > 0) return std::min(cap, gold);
  const int boldness = number(mind.spendStrat);
  return gold > boldness + 1 ? boldness : std::min(1, gold);
}

/// Whether the seats that pick earlier when nobody bids could take every worker of a kind.
bool isScarce(const Auction& auction, Kind kind) {
  return auction.offer.offers(kind) && auction.offer.vals[kind] <= auction.placesAfterFirstPlayer;
}

bool outgrowsOnlyShip(const RulesData& rules, const Mind& mind, const PlayerData& data) {
  return std::ranges::count_if(data.ships, &FacilitySlot::built) <= 1 &&
         std::cmp_greater(mind.totalShippableProds(), cargoCapacity(rules, data.ships.front()));
}

std::optional<Kind> wantedWorker(const RulesData& rules, const Mind& mind, const PlayerData& data,
                                 const Auction& auction) {
  if (isScarce(auction, Kind::SEAMAN) && outgrowsOnlyShip(rules, mind, data)) return Kind::SEAMAN;

  std::optional<Kind> wanted;
  int totalNeed = 0;
  for (const Kind kind : kFacilityKinds) {
    const int need = freePlaces(rules, data, kind);
    totalNeed += need;
    if (need > 0 && isScarce(auction, kind)) wanted = kind;
  }
  // With that many places to fill, whichever worker is left will do.
  return totalNeed > auction.placesAfterFirstPlayer ? std::nullopt : wanted;
}

bool wantsPirate(const Mind& mind, int spare, Random& random) {
  const int boldness = number(mind.spendStrat);
  return random.between(1, kPirateRoll) < (boldness * boldness + spare) * kPirateChanceStep;
}

}  // namespace

int chooseBid(const RulesData& rules, Mind& mind, const PlayerData& data, const Auction& auction,
              Random& random) {
  const int spare = spareGold(rules, mind, data);
  const bool hasChoice = auction.offer.numTypes > 1;

  std::optional<Kind> wanted = hasChoice ? wantedWorker(rules, mind, data, auction) : std::nullopt;
  if (!wanted && auction.offer.offers(Kind::PIRATE) && wantsPirate(mind, spare, random))
    wanted = Kind::PIRATE;

  mind.biddedForType = wanted;
  if (!wanted && hasChoice && auction.turn <= kLastOpeningTurn) mind.biddedForType = Kind::FARMER;

  const int cap = highestBid(mind, data.gold(), spare);
  return wanted && cap > 0 ? random.between(1, cap) : 0;
}

std::optional<Kind> choosePick(const RulesData& rules, const Mind& mind, const PlayerData& data,
                               const WorkerOfferView& offer) {
  if (mind.biddedForType && offer.offers(*mind.biddedForType)) return mind.biddedForType;

  std::optional<Kind> best;
  int greatestNeed = 0;
  for (const Kind kind : kWorkerKinds) {
    const int need = freePlaces(rules, data, kind);
    if (offer.offers(kind) && need > greatestNeed) {
      best = kind;
      greatestNeed = need;
    }
  }
  if (best) return best;
  // With no place to fill, the first kind still offered from the pirate down to the builder.
  const auto offered = std::find_if(kWorkerKinds.rbegin(), kWorkerKinds.rend(),
                                    [&](const Kind kind) { return offer.offers(kind); });
  if (offered != kWorkerKinds.rend()) return *offered;
  return std::nullopt;
}

}  // namespace velmora::rules
