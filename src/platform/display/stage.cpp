/*
 * Fronts the state in `Backstage`, handing calls on to its animator, typesetter, picture library
 * and input. The constructor sets the metrics and the root before it adds the layers. Resizing,
 * suspending and exiting store the new state before they emit their signal, so listeners already
 * read the new values; a call that changes nothing emits nothing.
 */
#include "platform/display/stage.h"

#include <utility>

#include "platform/display/backstage.h"
#include "platform/display/bitmaps.h"
#include "platform/display/element.h"

namespace velmora::platform {
namespace {

// Gives nothing without a capture function, a group or an area, which makes the saving methods
// return false.
std::optional<Bitmap> capture(const Backstage& backstage, const Group& group, std::optional<Rect> area) {
  if (!backstage.capture || !group || !area) return std::nullopt;
  return backstage.capture(*group.element(), *area);
}

}  // namespace

Stage::Stage(EventLoop& loop, Path resourceFolder, Size windowPixels)
    : backstage_(std::make_unique<Backstage>(*this, loop, std::move(resourceFolder))) {
  backstage_->metrics = Metrics::forWindow(windowPixels);
  backstage_->root = Group(std::make_shared<Element>());
  // The root is made here and not by a group, so its stage is set by hand, before any layer goes
  // into it.
  backstage_->root.element()->stage = this;
  // The order of creation is the stacking order: dialogs lie over scenes, and the native layer
  // over both.
  backstage_->sceneLayer = root().group();
  backstage_->dialogLayer = root().group();
  backstage_->nativeLayer = root().group();
}

Stage::~Stage() {
  // The tree is taken down here, while `backstage_` is still whole; members are destroyed only
  // after this body.
  if (Element* top = living(backstage_->root.element())) top->remove(Element::Farewell::Silent);
  backstage_->graveyard.sweep();
}

EventLoop& Stage::loop() const {
  return backstage_->loop;
}

Path Stage::resolve(const std::string& path) const {
  return backstage_->pictures.resolve(path);
}

Group Stage::root() const {
  return backstage_->root;
}

Group Stage::sceneLayer() const {
  return backstage_->sceneLayer;
}

Group Stage::dialogLayer() const {
  return backstage_->dialogLayer;
}

Group Stage::nativeLayer() const {
  return backstage_->nativeLayer;
}

const Metrics& Stage::metrics() const {
  return backstage_->metrics;
}

void Stage::resize(Size windowPixels) {
  if (windowPixels == metrics().pixels) return;
  backstage_->metrics = Metrics::forWindow(windowPixels);
  backstage_->needsDrawing = true;
  resized.emit();
}

void Stage::setFramePeriod(Millis period) {
  backstage_->animator.setPeriod(period);
}

Millis Stage::framePeriod() const {
  return backstage_->animator.period();
}

Subscription Stage::onFrame(std::function<void(Millis)> listener) {
  return backstage_->animator.onFrame(std::move(listener));
}

Subscription Stage::afterDrawing(Callback drawn) {
  Backstage& backstage = *backstage_;
  // Asks for a frame first, since an idle stage might otherwise have none coming and the listener
  // would wait on.
  backstage.wantFrame(0ms);
  // The choice is made at the time of the call: a listener registered on the clock stays there
  // even if a window begins to draw before the next frame.
  if (backstage.windowDraws) return backstage.drawn.once(std::move(drawn));
  return backstage.animator.onNextFrame([drawn = std::move(drawn)](Millis) { drawn(); });
}

void Stage::setLanguage(std::string tag) {
  backstage_->typesetter.setLanguage(std::move(tag));
}

Size Stage::measureText(const std::string& text, const TextStyle& style) const {
  return backstage_->typesetter.measure(text, style)->size;
}

const std::set<std::string>& Stage::missingPictures() const {
  return backstage_->pictures.missing();
}

// Only the part of the group that lies on the screen is saved.
bool Stage::saveJpeg(const Group& group, const Path& file) const {
  const auto bitmap = capture(*backstage_, group, intersect(group.screenBounds(), metrics().full));
  return bitmap && saveBitmap(*bitmap, PictureFormat::Jpeg, file);
}

bool Stage::saveScreenshot(const Path& pngFile) const {
  const auto bitmap = capture(*backstage_, root(), metrics().full);
  return bitmap && saveBitmap(*bitmap, PictureFormat::Png, pngFile);
}

Input& Stage::input() const {
  return backstage_->input;
}

void Stage::releaseKeyboard() const {
  input().setKeyboardOwner(Node());
}

void Stage::setCaretArea(Rect area) {
  backstage_->caretArea = area;
}

void Stage::setSuspended(bool nowSuspended) {
  // Stores the new value and compares the old one, so a repeated call neither cancels touches nor
  // emits.
  if (std::exchange(backstage_->suspended, nowSuspended) == nowSuspended) return;
  backstage_->needsDrawing = true;
  // Touches are cancelled before `suspended` is emitted, so its listeners run after the input has
  // let go of them.
  if (nowSuspended) input().cancelTouches();
  (nowSuspended ? suspended : resumed).emit();
}

bool Stage::isSuspended() const {
  return backstage_->suspended;
}

void Stage::requestExit() {
  // The flag is set before the signal goes out, so a listener that calls `requestExit` again does
  // not emit a second time.
  if (!std::exchange(backstage_->exitRequested, true)) exiting.emit();
}

bool Stage::exitRequested() const {
  return backstage_->exitRequested;
}

// Decodes the file, which costs more than `readPictureSize` with its look at the header.
bool isPictureFile(const Path& file) {
  return loadBitmap(file).has_value();
}

}  // namespace velmora::platform
