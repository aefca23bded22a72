/*
 * Opens an SDL window for a stage and drives the stage in real time. Each pass of the loop hands
 * the waiting events to the stage or the input, runs the due timers, and draws if a frame is
 * wanted and its gap has passed. It then sleeps until the next timer, draw or end. Requests to
 * draw arrive as flags in the shared `Backstage`, which a draw clears before it starts.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "platform/system/heap.h"
#include "platform/window/device_input.h"
#include "platform/window/renderer.h"

namespace velmora::platform {
namespace {

using WindowPtr = Owned<SDL_Window, SDL_DestroyWindow>;

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 348;
/// A signal does not wake every video driver, so SIGTERM is looked for at least this often.
constexpr Millis kLongestSleep = 500ms;
// Looked at only after a draw, so a window that draws nothing trims nothing.
constexpr Millis kHeapTrimPeriod = 10s;

// Reads SDL's last error, so call it straight after the call that failed.
std::runtime_error cannotOpen() {
  return std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

/// Video is left running, with its driver loaded, since that loses memory each time it is unloaded.
void startVideo(bool offscreen) {
  // The first window settles the driver and the hints for as long as video stays up.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
  tuneHeap();
  // This priority wins even over a driver named in the environment.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // A tool that draws offscreen never reads the quit event, so it must stay killable.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Otherwise each touch would arrive a second time, as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw cannotOpen();
  SDL_DisableScreenSaver();
  // Holds a reference of its own, so that destroying a window does not unload the library. Failure
  // is ignored here, since `openWindow` can do without OpenGL.
  SDL_GL_LoadLibrary(nullptr);
}

WindowPtr openWindow(const Stage& stage, const WindowOptions& options) {
  startVideo(options.offscreen);
  const Size size = stage.metrics().pixels;
  const auto open = [&](Uint32 flags) {
    return WindowPtr(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.width), static_cast<int>(size.height),
                                      flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  };
  // Drawing is flat, and a depth buffer would only take memory. Asking for OpenGL now spares the
  // renderer from opening the window a second time.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  WindowPtr window = open(SDL_WINDOW_OPENGL);
  if (!window) window = open(0);
  if (!window) throw cannotOpen();

  // SDL would enlarge a smaller window to this minimum, so an offscreen one keeps the size it was
  // given.
  if (!options.offscreen) SDL_SetWindowMinimumSize(window.get(), kMinWidth, kMinHeight);
  if (!options.icon.empty()) {
    // SDL keeps its own copy of the icon, so the surface can go at the end of the block. A picture
    // that fails to load leaves the window without an icon.
    const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(stage.resolve(options.icon).c_str()));
    if (icon) SDL_SetWindowIcon(window.get(), icon.get());
  }
  return window;
}

}  // namespace

class Window::Impl {
 public:
  Impl(Stage& stage, const WindowOptions& options)
      : stage_(stage),
        backstage_(stage.backstage()),
        window_(openWindow(stage, options)),
        renderer_(*window_, backstage_, !options.offscreen),
        input_(stage, *window_) {
    backstage_.capture = [this](Element& top, Rect area) { return renderer_.capture(top, area); };
    backstage_.needsDrawing = true;
    // On a dense display the output can have more pixels than the size the window was opened with.
    stage_.resize(renderer_.outputSize());
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  // The backstage belongs to the stage and lives on, so it must not keep a callback that holds
  // `this`.
  ~Impl() {
    backstage_.capture = nullptr;
    backstage_.windowDraws = false;
  }

  Renderer& renderer() { return renderer_; }
  const Renderer& renderer() const { return renderer_; }
  Millis now() const { return backstage_.loop.now(); }
  bool exitRequested() const { return stage_.exitRequested(); }

  void run(std::optional<Millis> end) {
    const auto running = [&] { return !stage_.exitRequested() && (!end || backstage_.loop.now() < *end); };
    while (running()) {
      step();
      // Asked again, because the step may have requested the exit or used up the time.
      if (running()) sleep(end);
    }
  }

  bool step() {
    backstage_.windowDraws = true;
    for (SDL_Event event; !stage_.exitRequested() && SDL_PollEvent(&event) != 0;) {
      backstage_.loop.dispatch([&] { handle(event); });
    }
    if (stage_.exitRequested()) return false;
    backstage_.loop.runDue();
    input_.followKeyboardOwner();
    // While suspended the request stays set, and is met after the stage resumes.
    if (!wantsDrawing() || timeToNextDraw() > 0ms) return false;
    draw();
    return true;
  }

  void draw() {
    // Taken before the work, so gaps run from start to start and drawing time counts toward them.
    lastDraw_ = backstage_.loop.now();
    // Cleared first, so that a request made while this frame is drawn survives for the next one.
    backstage_.needsDrawing = false;
    backstage_.pacedDrawing.reset();
    const std::optional<Millis> motion = renderer_.prepare();
    if (!motion) {
      motion_.cancel();
    } else {
      motionPace_ = *motion;
      // On the animations' own clock, so that the two never ask for a frame each.
      if (!motion_.active()) {
        // Reads the pace through the member, so a later draw can change it without subscribing
        // again.
        motion_ = stage_.onFrame([this](Millis) {
          backstage_.wantFrame(motionPace_);
          if (stage_.isSuspended()) motion_.cancel();
        });
      }
    }
    renderer_.present();
    backstage_.drawn.emit();
    // After a trim at 10 s, a draw at 19 s does not trim, and one at 20 s does.
    if (*lastDraw_ - lastTrim_ < kHeapTrimPeriod) return;
    lastTrim_ = *lastDraw_;
    trimHeap();
  }

 private:
  bool wantsDrawing() const {
    return (backstage_.needsDrawing || backstage_.pacedDrawing) && !stage_.isSuspended();
  }

  /// A mouse reports far more often than a screen can show, and slow motion needs fewer frames still.
  Millis timeToNextDraw() const {
    if (!lastDraw_) return 0ms;
    // Without `needsDrawing` this reads `pacedDrawing`, so call it only when `wantsDrawing` holds.
    // With a frame period of 16 ms the gap is 12 ms: after a draw at 100 ms, the answer at 105 ms
    // is 7 ms.
    const Millis gap = backstage_.needsDrawing ? stage_.framePeriod() * 3 / 4 : *backstage_.pacedDrawing;
    return *lastDraw_ + gap - backstage_.loop.now();
  }

  void sleep(std::optional<Millis> end) const {
    Millis time = std::min(kLongestSleep, backstage_.loop.timeToNextTimer().value_or(kLongestSleep));
    if (end) time = std::min(time, *end - backstage_.loop.now());
    if (wantsDrawing()) time = std::min(time, timeToNextDraw());
    // Given no event to fill, SDL leaves what woke it in the queue for `step`. With a timer due in
    // 80 ms and a draw in 7 ms, it waits 7 ms at most.
    if (time > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(time.count()));
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return stage_.requestExit();
      case SDL_WINDOWEVENT: return handle(event.window);
      default: return input_.handle(event);
    }
  }

  void handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      // The event carries window units, while the stage needs the renderer's pixels.
      case SDL_WINDOWEVENT_SIZE_CHANGED: return stage_.resize(renderer_.outputSize());
      case SDL_WINDOWEVENT_MINIMIZED: return stage_.setSuspended(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: return stage_.setSuspended(false);
      case SDL_WINDOWEVENT_FOCUS_LOST: return stage_.input().cancelTouches();
      case SDL_WINDOWEVENT_EXPOSED: backstage_.needsDrawing = true; return;
      default: return;
    }
  }

  Stage& stage_;
  Backstage& backstage_;
  // Order matters: the renderer and the input are built on the window, and are destroyed before
  // it.
  WindowPtr window_;
  Renderer renderer_;
  DeviceInput input_;
  std::optional<Millis> lastDraw_;
  Millis lastTrim_{};
  Subscription motion_;
  Millis motionPace_{0};
};

Window::Window(Stage& stage, const WindowOptions& options) : impl_(std::make_unique<Impl>(stage, options)) {}

Window::~Window() = default;

void Window::run() {
  // The first picture does not wait for the work that the first timers do.
  impl_->draw();
  impl_->run(std::nullopt);
}

bool Window::runFor(Millis span) {
  // The end is fixed on the loop's clock here, so a span of zero returns without a single step.
  impl_->run(impl_->now() + span);
  return !impl_->exitRequested();
}

bool Window::step() {
  return impl_->step();
}

void Window::draw() {
  impl_->draw();
}

void Window::finishFrame() {
  impl_->renderer().finish();
}

void Window::prepareFrame() {
  // The pace it returns is dropped and the request flags stay, so a later `step` still draws.
  impl_->renderer().prepare();
}

std::size_t Window::textureBytes() const {
  return impl_->renderer().textureBytes();
}

std::string Window::rendererName() const {
  return impl_->renderer().name();
}

}  // namespace velmora::platform
