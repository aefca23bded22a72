/*
 * Loads a particle effect from JSON and works out any mote at any time from its slot index and the
 * clock alone. Nothing is kept between frames, so equal arguments give equal particles.
 */
#include "platform/display/particles.h"

#include <cmath>
#include <numbers>

#include "base/json.h"
#include "base/random.h"

namespace velmora::platform {
namespace {

constexpr int kMaxParticles = 2000;
constexpr double kTurn = 2 * std::numbers::pi;

// A list that is absent or too short, or an entry that is no number, yields the fallback, so
// optional members need no checks of their own.
double numberAt(const Json& list, std::size_t index, double fallback = 0) {
  return list.is_array() && index < list.size() ? asNumber(list[index]).value_or(fallback) : fallback;
}

template <class Pair>
Pair readPair(const Json& list) {
  return {numberAt(list, 0), numberAt(list, 1)};
}

double drawFrom(ParticleEffect::Range range, Random& random) {
  return std::lerp(range.low, range.high, random.fraction());
}

}  // namespace

std::optional<ParticleEffect> ParticleEffect::load(const Path& file) {
  const auto json = parseJsonObject(readFile(file).value_or(""));
  if (!json) return std::nullopt;
  const Json& color = member(*json, "color");
  ParticleEffect effect{
      .texture = asString(member(*json, "texture")).value_or(""),
      .count = asInt(member(*json, "count"), 0, kMaxParticles).value_or(0),
      .area = readPair<Size>(member(*json, "area")),
      .life = readPair<Range>(member(*json, "life")),
      .size = readPair<Range>(member(*json, "size")),
      .speed = readPair<Range>(member(*json, "speed")),
      .drift = readPair<Point>(member(*json, "drift")),
      .wander = asNumber(member(*json, "wander")).value_or(0),
      .color = {numberAt(color, 0, 1), numberAt(color, 1, 1), numberAt(color, 2, 1), numberAt(color, 3, 1)},
      .additive = isSet(member(*json, "additive"))};
  // `particleAt` divides by the life span, so both ends must be above 0. An absent "life" reads as
  // 0 to 0 and fails here too.
  if (effect.life.low <= 0 || effect.life.high <= 0) return std::nullopt;
  return effect;
}

Particle ParticleEffect::particleAt(int index, Millis time) const {
  // A slot keeps one life span, and a new mote is born in it each time that has passed.
  Random slot(static_cast<std::uint64_t>(index));
  const double span = drawFrom(life, slot);
  // The slot's own offset keeps motes from being born in step. With a span of 4 s and an offset of
  // 0.25, 10 s gives 2.75: the third life, at age 0.75.
  const double lives = std::chrono::duration<double>(time).count() / span + slot.fraction();
  const double age = lives - std::floor(lives);
  // The seed changes only with the whole part of `lives`, so every frame of one life repeats the
  // same draws.
  Random mote(slot.next() + static_cast<std::uint64_t>(lives));

  const Point birthplace{(mote.fraction() - 0.5) * area.width, (mote.fraction() - 0.5) * area.height};
  const double heading = mote.fraction() * kTurn;
  const Point velocity = Point{std::cos(heading), std::sin(heading)} * drawFrom(speed, mote) + drift;
  const Point sway{std::sin((age + mote.fraction()) * kTurn),
                   std::sin((1.5 * age + mote.fraction()) * kTurn)};
  // Alpha is 0 at both ends of a life and 1 halfway, which hides the jump to the next birthplace.
  return {.position = birthplace + velocity * (age * span) + sway * wander,
          .size = drawFrom(size, mote),
          .alpha = std::sin(age * std::numbers::pi)};
}

}  // namespace velmora::platform
