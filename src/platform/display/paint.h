/// Descriptions of what nodes show: pictures, sheets, shape styles and text styles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "base/geometry.h"

namespace velmora::platform {

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

enum class Blend { Normal, Multiply, Add };

/// A picture file. "res/bgs/a.png" and "bgs/a.png" both lie in the resource folder; an absolute path
/// stands as it is. The "@2x" twin is used on dense screens. A missing file draws nothing.
struct Picture {
  Picture() = default;
  Picture(std::string path) : file(std::move(path)) {}
  Picture(const char* path) : file(path) {}

  /// Shown only where the mask, stretched over it, is white.
  Picture maskedBy(std::string path) const;
  /// Laid on the backdrop picture in the overlay blend mode.
  Picture overlaidOn(std::string path) const;

  std::string file;
  std::string mask;
  std::string backdrop;
};

/// A picture cut into frames, which are numbered from 1.
struct Sheet {
  /// Equal cells, row by row.
  static Sheet grid(Picture picture, Size cell, int count, int columns);

  Picture picture;
  /// In pixels of the plain file.
  std::vector<Rect> frames;
};

/// The frames of a sheet that a sprite runs through, endlessly.
struct Sequence {
  std::vector<int> frames;
  /// For one pass.
  Millis time = 1000ms;
  /// Forwards, then backwards.
  bool bounce = false;
};

/// Rows of premultiplied 0xAARRGGBB pixels, top first, with no padding.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// Whether a nine-slice has anything to draw within its rim.
enum class Middle { Filled, Empty };

enum class Wrap { Repeat, Mirror };

/// A picture that fills a shape: stretched over it, or tiled when it has a tile size.
struct ImageFill {
  Picture picture;
  std::optional<Size> tile;
  Wrap wrapX = Wrap::Repeat;
  Wrap wrapY = Wrap::Repeat;
  /// Of the tiling, in degrees.
  double rotation = 0;
  /// Ripples a tiled fill as time passes; 1 is a gentle swell.
  double wobble = 0;
};

struct ShapeStyle {
  /// Tints the image fill when there is one. A transparent shape still takes touches.
  Color fill = kWhite;
  Color stroke = kBlack;
  /// The stroke straddles the edge.
  double strokeWidth = 0;
  double cornerRadius = 0;
};

enum class Align { Left, Center, Right };

/// What a node is to the layout, where its kind alone does not tell: the checks of the layout read it.
/// A text stands clear of the frame round it, a landmark shows whole, and nothing covers a landmark.
/// A nine-slice picture is a frame by itself.
enum class Part : std::uint8_t {
  Plain,
  /// The edge of the box that a text inside it keeps clear of.
  Frame,
  /// A symbol on the board that the player finds things by.
  Landmark,
  /// What stands over the board: a card, a ship at rest, a panel, the chat.
  Cover,
};

struct TextStyle {
  /// A family, or "SegoeUI-Semibold" for the chat face. Other scripts fall back by language.
  std::string font = "Kaushan Script";
  double size = 24;
  Color color = kBlack;
  /// Above 0, the text wraps in a box of this width, and the node is as wide as the box.
  double width = 0;
  Align align = Align::Left;
  bool embossed = false;
};

}  // namespace velmora::platform
