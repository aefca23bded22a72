/// The build's fonts, colours, sizes, button pictures and folders.
#pragma once

#include <array>
#include <chrono>

#include "base/geometry.h"

namespace velmora::theme {

inline constexpr const char* fontName = "Kaushan Script";
// TextFitter measures its ratios and readable size with this face, so its estimates are tuned to
// it and fit other faces less closely.
inline constexpr const char* headerFontName = "Kaushan Script";
inline constexpr const char* chatFontName = "SegoeUI-Semibold";
/// An upright face for what a program reads, such as a path, where the script's letters would blur.
inline constexpr const char* plainFontName = "Noto Sans";

// Sizes are in content units.
inline constexpr double headerFontSize = 64;
inline constexpr double titleFontSize = 48;
inline constexpr double messageTitleFontSize = 40;
// Equal to textFontSize by value only; changing one leaves the other as it is.
inline constexpr double messageTextFontSize = 24;
inline constexpr double textFontSize = 24;
// Half of buttonHeight, 42 of 84, so a change to either alters the room around a label.
inline constexpr double buttonFontSize = 42;
inline constexpr double inputFieldHeight = 50;
inline constexpr double rectButtonSize = 64;
inline constexpr double buttonWidth = 256;
inline constexpr double buttonHeight = 84;
inline constexpr double largeButtonWidth = 400;
// 512 by 128 is four to one, while 256 by 84 is about three to one. A picture drawn for one shape
// is distorted when stretched over the other.
inline constexpr double button3Width = 512;
inline constexpr double button3Height = 128;
inline constexpr double screenEdge = 40;
/// The base distance within which a dragged piece finds its target.
inline constexpr double snapRange = 40;
/// The shortest sideways move that counts as a swipe.
inline constexpr double swipeThresh = 30;
/// The size factor of particle effects.
inline constexpr double gameScale = 1;
/// How long a dropped piece takes to return, and a help box to close.
inline constexpr std::chrono::milliseconds defaultDelay{300};

inline constexpr const char* ButtonImageName = "buttonTemplate";
inline constexpr const char* ButtonOverImageName = "buttonTemplateOver";
inline constexpr const char* LargeButtonImageName = "buttonTemplate2";
// The digit comes after "Over", so this name cannot be made by adding "Over" to "buttonTemplate2",
// as it could be for "roundButton".
inline constexpr const char* LargeButtonOverImageName = "buttonTemplateOver2";
inline constexpr const char* Button3ImageName = "buttonTemplate3";
inline constexpr const char* Button3OverImageName = "buttonTemplateOver3";
inline constexpr const char* Button4ImageName = "buttonTemplate4";
inline constexpr const char* Button4OverImageName = "buttonTemplateOver4";
inline constexpr const char* RoundButtonImageName = "roundButton";
inline constexpr const char* RoundButtonOverImageName = "roundButtonOver";
inline constexpr const char* RectButtonImageName = "rectButton";

// Folders within the resource folder.
inline constexpr const char* objectsDir = "objects/";
// Folder names keep their closing slash, so that a file name can be appended directly. Without it,
// "controls" and "box" would run together as "controlsbox".
inline constexpr const char* controlsDir = "controls/";
inline constexpr const char* moreGamesDir = "moregames/";
inline constexpr const char* bgDir = "bgs/";
inline constexpr const char* partsDir = "parts/";
inline constexpr const char* soundDir = "sound/";
inline constexpr const char* imageDir = "im/";
inline constexpr const char* effectsDir = "effects/";
// The dot belongs to the constant: soundDir, "click" and audioExt join to "sound/click.mp3".
inline constexpr const char* audioExt = ".mp3";

// Channels run from 0 to 1, not to 255. A value of 15 out of 255 is written as 0.059, and 240 as
// 0.941.
inline constexpr Color ColorBlack{0, 0, 0};
inline constexpr Color ColorBlackDim{0.059, 0.059, 0.059};
inline constexpr Color ColorWhite{1, 1, 1};
inline constexpr Color ColorWhiteDim{0.941, 0.941, 0.941};
// The fourth number is the alpha, here half.
inline constexpr Color ColorWhiteTransparent{1, 1, 1, 0.5};
// The greys are 40, 20 and 120 out of 255, so they are not declared in order of brightness.
inline constexpr Color ColorDarkGrey{0.157, 0.157, 0.157};
inline constexpr Color ColorVeryDarkGrey{0.078, 0.078, 0.078};
inline constexpr Color ColorMidGrey{0.471, 0.471, 0.471};
// Blended over white, black at 0.471 leaves 1 - 0.471 = 0.529 of each channel.
inline constexpr Color fogColor{0, 0, 0, 0.471};

inline constexpr Color darkerBlueColor{0.09, 0.196, 0.235};
inline constexpr Color darkBlueColor{0.161, 0.29, 0.357};
// An alias, as is buttonColor: a new darkBlueColor recolours headers and buttons together. The
// base colour must be declared first, since these are constants built from it.
inline constexpr Color headerColor = darkBlueColor;
inline constexpr Color buttonColor = darkBlueColor;
inline constexpr Color introGoColor{0.2, 0.373, 0.455};
// Keeps the channels of introGoColor and sets only the alpha, so the two cannot drift apart.
inline constexpr Color transparentIntroGoColor = introGoColor.withAlpha(0.51);
/// Dims whatever lies behind a dialog.
inline constexpr Color transparentOverlayColor{0.086, 0.157, 0.192, 0.863};

inline constexpr Color textBoxTextColor{0.902, 0.847, 0.572};
// Header and chat text follow textBoxTextColor. To change one alone, give it a value of its own,
// as titleColor has.
inline constexpr Color headerTextColor = textBoxTextColor;
inline constexpr Color chatViewTextColor = textBoxTextColor;
inline constexpr Color titleColor{0.891, 0.878, 0.812};
inline constexpr Color bg1Color{0.909, 0.855, 0.749};
inline constexpr Color bg2Color{0.835, 0.769, 0.651};

inline constexpr Color fgColor{0.176, 0.157, 0.157};
inline constexpr Color fgLightColor{0.376, 0.357, 0.357};
inline constexpr Color messageBoxTextColor = fgColor;
// Takes fgColor with its alpha unchanged, while the backgrounds after it set their own. Text in
// messageBoxTextColor is the same colour and would not show on it.
inline constexpr Color transparentTitleBackgroundColor = fgColor;
inline constexpr Color transparentTextBackgroundColor = fgColor.withAlpha(0.627);
inline constexpr Color transparentChatViewBackgroundColor = fgColor.withAlpha(0.427);
inline constexpr Color cellFillBackgroundColor = fgColor.withAlpha(0.4);
// The second shade lowers red and green by 0.1 and keeps blue and alpha, which makes it bluer and
// a little darker.
inline constexpr Color selectTextBoxBackgroundColor{0.727, 0.727, 0.727, 0.471};
inline constexpr Color selectTextBoxBackgroundColor2{0.627, 0.627, 0.727, 0.471};

inline constexpr Color yellowColor{0.961, 0.863, 0.4};
// At alpha 0.784, about a fifth of what lies beneath still shows through when blended.
inline constexpr Color hitTint{1, 0.157, 0.157, 0.784};
inline constexpr Color redColor{0.827, 0.059, 0};
inline constexpr Color darkRedColor{0.627, 0.059, 0};
inline constexpr Color darkGreenColor{0.09, 0.157, 0.043};
inline constexpr Color bgGreenColor{0.565, 0.78, 0.278};

// Valid indexes are 0 to 19, and operator[] does not check them. The size is written out: a 21st
// colour does not compile, but removing one without lowering the 20 leaves a default Color at the
// end. Reordering changes the colour that an index stands for.
inline constexpr std::array<Color, 20> colors{{
    {0.996, 0, 0.016},     {0, 0.498, 0.016},     {0.961, 0.753, 0},     {0.106, 0.361, 0.922},
    {1, 0.361, 0},         {0.518, 0.275, 0.902}, {0.98, 0.039, 1},      {0.314, 0.314, 0.314},
    {0.941, 0.941, 0.941}, {0.518, 0.02, 0.333},  {0, 0.706, 1},         {0.941, 0.62, 0.863},
    {0.647, 0.157, 0.157}, {0.047, 0.255, 0.047}, {0.039, 0.706, 0.039}, {0, 0, 0.996},
    {0.471, 0, 0},         {0.059, 0.059, 0.059}, {0.039, 0.039, 0.314}, {1, 0.725, 0.471},
}};

}  // namespace velmora::theme
