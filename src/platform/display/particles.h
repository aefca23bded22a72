/// Drifting, glowing motes. Each is a function of time alone, so an emitter costs nothing undrawn.
///
/// An effect's file is a JSON object. A range is a list of its lowest and highest value.
///   "texture"  a picture beside the file
///   "count"    how many motes live at once
///   "area"     [width, height] within which they are born, centred on the emitter
///   "life"     range, in seconds; a mote fades in and out over it
///   "size"     range of diameters
///   "speed"    range, in units a second, in any direction
///   "drift"    [x, y] added to every mote's velocity
///   "wander"   how far a mote sways off its course
///   "color"    [r, g, b, a]
///   "additive" whether motes add their light
#pragma once

#include <optional>
#include <string>

#include "base/event_loop.h"
#include "base/files.h"
#include "base/geometry.h"

namespace velmora::platform {

struct Particle {
  Point position;
  double size = 0;
  double alpha = 0;
};

struct ParticleEffect {
  struct Range {
    double low = 0;
    double high = 0;
  };

  static std::optional<ParticleEffect> load(const Path& file);
  Particle particleAt(int index, Millis time) const;

  std::string texture;
  int count = 0;
  Size area;
  Range life;
  Range size;
  Range speed;
  Point drift;
  double wander = 0;
  Color color;
  bool additive = false;
};

}  // namespace velmora::platform
