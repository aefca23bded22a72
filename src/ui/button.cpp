/*
 * Stacks a normal picture, a pressed picture and a face with the icon and label into one button.
 * newButton attaches the ButtonParts to the button's node and then enables it; the methods of
 * Button look the parts up there. Input switches between the two looks, plays the sound and
 * reaches the caller through report. The other factories only fill in options and end in
 * newButton, some by way of one another.
 */
#include "ui/button.h"

#include <cmath>

#include "ui/label.h"

namespace velmora::ui {
namespace {

constexpr double kDisabledAlpha = 0.7;
constexpr double kPressedDepth = 1;
/// The width of a template's ornamented end, at scale 1.
constexpr double kEndWidth = 28;
/// Between the icon and the label, so that no letter touches the icon.
constexpr double kIconGap = 6;
/// Of the plain file, as much of a template's ends as holds their ornament at any height.
constexpr double kStretchedRim = 42;

// The callbacks made in enable hold `this`, so the parts must stay at one address for as long as
// the view listens. That is why enabling waits until they are attached and is not done in the
// constructor.
struct ButtonParts {
  ButtonParts(const Kit& itsKit, const Group& button, ButtonOptions itsOptions)
      : kit(itsKit), options(std::move(itsOptions)), view(button) {
    normal = look(options.image);
    over = look(options.over).hide();
    face = view.group();
    icon = picture(face, options.overlay, options.overlayScale.value_or(options.scale));
    // Positions count from the centre, so a stretched button has to move its icon left by half of
    // what it gained. A picture 200 wide that is stretched to 300 moves it by 50, which keeps its
    // distance from the left end.
    icon.setX(options.overlayOffset - (normal ? (normal.width() - naturalWidth) / 2 : 0));
    if (!options.text.empty()) setText(options.text);
  }

  Image picture(const Group& parent, const std::string& id, double scale) const {
    return id.empty() ? Image() : kit.assets.NewImage(parent, id, 1, scale).setPart(platform::Part::Frame);
  }

  /// The button's own look, stretched to the width asked for.
  Image look(const std::string& id) {
    Image image = picture(view, id, options.scale);
    if (!image) return image;
    naturalWidth = image.width();
    const double wanted = options.width * options.scale;
    // Stretching only widens. A width of 0, or one below the picture's own, leaves the picture as
    // it is.
    if (wanted > naturalWidth)
      image.setSize({wanted, image.height()}).setBorder(kStretchedRim, options.scale);
    return image;
  }

  // Centres the label in the room between the ornamented ends, or between the icon and the right
  // end. At scale 1 a button 200 wide has its right limit at 100 - 28 = 72. Without an icon the
  // room is 144 around 0; with an icon that ends at -40 it runs from -34 to 72, so the label is
  // centred at 19 with 106 to fill.
  void setText(std::string text) {
    const double right = normal.width() / 2 - kEndWidth * options.scale;
    const bool besideIcon = icon && !options.textOnBottom;
    const double left = besideIcon ? icon.bounds().right() + kIconGap * options.scale : -right;
    // A label at the bottom sits 4 above the icon's lower edge and may use the full width between
    // the ends, as it no longer stands beside the icon.
    const double y = icon && options.textOnBottom ? icon.height() / 2 - 4 : 0;
    label.remove();
    // A new label starts at full size again, so a short text does not inherit the reduced size of
    // a long one before it.
    label = face.text(std::move(text), {.font = options.font,
                                        .size = std::round(options.size * options.scale),
                                        .color = options.textColor,
                                        .align = Align::Center,
                                        .embossed = true});
    shrinkToFit(label.at((left + right) / 2, y), {right - left, 0});
    // The box of a script face leaves more room above its capitals than below its descenders.
    label.setY(y - platform::letterMiddleDrop(label));
  }

  void showLook() const {
    // Without a pressed picture the normal one stays visible and the face does not sink, so a
    // press changes nothing on screen.
    const bool down = pressed && over;
    normal.setVisible(!down);
    over.setVisible(down);
    face.setY(down ? kPressedDepth : 0);
  }

  void enable(bool on) {
    normal.setAlpha(on ? 1 : kDisabledAlpha);
    face.setAlpha(on ? 1 : kDisabledAlpha);
    // A button disabled while held down would otherwise keep its pressed look, since no release
    // reaches it once it stops listening.
    setPressed(false);
    if (!on) return stopListening(view);
    const auto listen = options.timer ? listenForHold : listenForPress;
    listen(view, {.onPress = [this] { press(); },
                  .onLook = [this](bool down) { setPressed(down); },
                  .onRelease = [this] { report(PressEvent::Phase::Release, options.onRelease); }});
  }

  void setPressed(bool down) {
    pressed = down;
    showLook();
  }

  void press() const {
    kit.music.playEventSound(Sound::buttonSelect);
    // A long-press button still clicks when touched, but its onPress is not called.
    if (!options.timer) report(PressEvent::Phase::Press, options.onPress);
  }

  void report(PressEvent::Phase phase, const Callback& callback) const {
    // onEvent, when given, gets both phases in place of the two callbacks. With `timer` it is
    // passed over, and onRelease is the one report the caller gets.
    if (options.onEvent && !options.timer) return options.onEvent({options.id, phase});
    if (callback) callback();
  }

  Kit kit;
  ButtonOptions options;
  Group view;
  Image normal;
  Image over;
  double naturalWidth = 0;
  Group face;
  Image icon;
  Text label;
  bool pressed = false;
};

// Fills each picture separately and only where it is empty, so the first factory in a chain wins:
// newLargeButton names the large pictures, and newTextButton then leaves them alone. Options that
// name just `image` still get the default `over`.
void usePicturesUnlessNamed(ButtonOptions& options, const char* image, const char* over) {
  if (options.image.empty()) options.image = image;
  if (options.over.empty()) options.over = over;
}

}  // namespace

Image Button::icon() const {
  // A handle whose node carries no parts yields an empty image here, and makes Enable and setText
  // do nothing.
  const auto* parts = attached<ButtonParts>();
  return parts != nullptr ? parts->icon : Image();
}

Button Button::Enable(bool on) const {
  if (auto* parts = attached<ButtonParts>()) parts->enable(on);
  return *this;
}

Button Button::setText(std::string text) const {
  if (auto* parts = attached<ButtonParts>()) parts->setText(std::move(text));
  return *this;
}

Button newButton(const Kit& kit, const Group& parent, ButtonOptions options) {
  const Group view = parent.group().named(options.id);
  // The node is named before the options are moved into the parts. Enable comes last because it
  // finds the parts through the node.
  view.attach<ButtonParts>(kit, view, std::move(options));
  return Button(view.element()).Enable(true);
}

Button newDefaultButton(const Kit& kit, const Group& parent, const std::string& key, Callback onRelease,
                        double scale) {
  return newTextButton(kit, parent, key, std::move(onRelease), {.scale = scale});
}

Button newTextButton(const Kit& kit, const Group& parent, const std::string& key, Callback onRelease,
                     ButtonOptions options) {
  usePicturesUnlessNamed(options, theme::ButtonImageName, theme::ButtonOverImageName);
  options.text = kit.i10l.getString(key);
  // An id that is already set stays, so a button from newTextImageButton is named by its icon and
  // not by its key. The text and onRelease in the options are always replaced.
  if (options.id.empty()) options.id = key;
  options.onRelease = std::move(onRelease);
  return newButton(kit, parent, std::move(options));
}

Button newLargeButton(const Kit& kit, const Group& parent, const std::string& key, Callback onRelease,
                      ButtonOptions options) {
  usePicturesUnlessNamed(options, theme::LargeButtonImageName, theme::LargeButtonOverImageName);
  return newTextButton(kit, parent, key, std::move(onRelease), std::move(options));
}

Button newTextImageButton(const Kit& kit, const Group& parent, const std::string& key,
                          const std::string& icon, Callback onRelease, ButtonOptions options) {
  options.overlay = icon;
  options.id = icon;
  return newLargeButton(kit, parent, key, std::move(onRelease), std::move(options));
}

Button newImageButton(const Kit& kit, const Group& parent, const std::string& image, Callback onRelease,
                      double scale) {
  return newButton(
      kit, parent,
      {.image = image, .over = image, .scale = scale, .id = image, .onRelease = std::move(onRelease)});
}

Button newRoundImageButton(const Kit& kit, const Group& parent, const std::string& icon, Callback onRelease,
                           double scale, std::optional<double> iconScale) {
  return newButton(kit, parent,
                   {.image = theme::RoundButtonImageName,
                    .over = theme::RoundButtonOverImageName,
                    .overlay = icon,
                    .scale = scale,
                    .overlayScale = iconScale,
                    .id = icon,
                    .onRelease = std::move(onRelease)});
}

Button newRectImageButton(const Kit& kit, const Group& parent, const std::string& icon, Callback onRelease,
                          ButtonOptions options) {
  // With the same picture for both looks, a press shows only in the icon, which sinks by
  // kPressedDepth.
  usePicturesUnlessNamed(options, theme::RectButtonImageName, theme::RectButtonImageName);
  return newCustomImageButton(kit, parent, icon, std::move(onRelease), std::move(options));
}

Button newCustomImageButton(const Kit& kit, const Group& parent, const std::string& icon, Callback onRelease,
                            ButtonOptions options) {
  usePicturesUnlessNamed(options, theme::ButtonImageName, theme::ButtonOverImageName);
  options.overlay = icon;
  options.id = icon;
  options.onRelease = std::move(onRelease);
  return newButton(kit, parent, std::move(options));
}

}  // namespace velmora::ui
