/// Keeping things in place, and the screen painted, while the window changes shape.
#pragma once

#include <functional>

#include "ui/kit.h"

namespace velmora::ui {

inline constexpr Point kCentre = platform::kCanvasCentre;
/// The cover's title, which the menu shows and the welcome keeps clear of.
inline constexpr Rect kTitleArea{kCentre.x - 320, kCentre.y - 360, 640, 200};
/// The menu's column of mode buttons: its middle lies this far below the centre, the buttons this far
/// apart, each this high.
inline constexpr double kModeButtonsBelowCentre = 80;
inline constexpr double kModeButtonSpacing = 180;
inline constexpr double kModeButtonHeight = 1.1 * 84;

// Places on the safe area, as fractions of its width and height.
inline constexpr Point kTopLeft{0, 0};
inline constexpr Point kTop{0.5, 0};
inline constexpr Point kTopRight{1, 0};
inline constexpr Point kLeft{0, 0.5};
inline constexpr Point kRight{1, 0.5};
inline constexpr Point kBottomLeft{0, 1};
inline constexpr Point kBottom{0.5, 1};

/// Runs `layOut` now, and after every resize for as long as the node lives.
void onEveryResize(const Node& node, const std::function<void(const platform::Metrics&)>& layOut);

/// From now on the node moves along with that place of the safe area when the window is resized.
void pin(const Node& node, Point place);
/// Puts the node's own corner or edge at that place of the safe area, `inset` inside it, and pins it.
void placeAt(const Node& node, Point place, double inset);

/// Keeps an image or a shape stretched over the whole screen.
void stretchOverScreen(const Node& node);
/// Keeps an image scaled up evenly when it would not cover the screen. The point `focus` of the picture, in
/// fractions of its width and height, lies at the same point of the screen, so that the picture is cut where
/// it can best be spared.
void coverScreen(const Image& image, Point focus = {0.5, 0.5});
/// Keeps a framed picture over the whole screen. Its rim of `rim` units, which holds the frame's corners and
/// whatever is drawn in them, keeps its proportions, and shrinks with a screen narrower than the picture;
/// only the plain middle and edges stretch.
void frameScreen(const Image& image, double rim);
/// A rectangle over the whole screen that lets no touch through.
Shape newShield(const Group& parent, Color color);

}  // namespace velmora::ui
