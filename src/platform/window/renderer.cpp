/*
 * Paints the display tree into draw lists and hands these to SDL as raw triangles. `prepare` ages
 * the textures, paints, and paints again if new pictures had to be made; `present` submits the
 * result and shows it, so it needs a `prepare` before it. `capture` takes the same path for any
 * element but reads the pixels back instead of showing them, which replaces the prepared frame.
 * Whether the renderer takes blend modes for premultiplied colours is found out once, and decides
 * how vertices, textures and blending are treated everywhere.
 */
#include "platform/window/renderer.h"

#include <cmath>
#include <stdexcept>

#include "platform/window/painter.h"

namespace velmora::platform {
namespace {

/// Deep teal, for whatever a scene built for a smaller window leaves uncovered.
constexpr SDL_Color kBackdrop{0x17, 0x32, 0x3C, 0xFF};

// Colour and alpha share their factors, so that alpha in a target adds up as the colours do and
// the target can itself be drawn as a premultiplied texture.
SDL_BlendMode premultipliedMode(SDL_BlendFactor source, SDL_BlendFactor destination) {
  return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                    SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode overMode() {
  return premultipliedMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Renderer* createRenderer(SDL_Window& window, bool vsync) {
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  return renderer;
}

SDL_Rect toSdl(const Rect& rect) {
  const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
  return {whole(rect.left), whole(rect.top), whole(rect.width), whole(rect.height)};
}

// Works in place, so on a renderer without premultiplied blending a list may be submitted only
// once for each time it is painted.
void straighten(std::span<Vertex> vertices) {
  for (Vertex& vertex : vertices) {
    const Ink ink = vertex.ink;
    vertex.ink = {unmultiply(ink.r, ink.a), unmultiply(ink.g, ink.a), unmultiply(ink.b, ink.a), ink.a};
  }
}

}  // namespace

// The members are initialised in the order the class declares them: the blend mode is tried on the
// finished renderer, and the uploader needs both. They are destroyed in reverse, so that the
// textures go before the renderer they belong to.
Renderer::Renderer(SDL_Window& window, Backstage& backstage, bool vsync)
    : backstage_(backstage),
      renderer_(createRenderer(window, vsync)),
      premultiplied_(SDL_SetRenderDrawBlendMode(renderer_.get(), overMode()) == 0),
      uploader_(*renderer_, premultiplied_),
      textures_(uploader_) {}

std::optional<Millis> Renderer::prepare() {
  return prepare(*backstage_.root.element(), backstage_.metrics.full);
}

std::optional<Millis> Renderer::prepare(Element& top, Rect area) {
  // Ageing comes once, before the painting and not inside it, as it may drop textures that the
  // draw list already points to.
  textures_.age(backstage_.loop.now());
  const auto paint = [&] {
    // A second pass starts from nothing, and its offscreen groups get the same places, and so the
    // same targets, again.
    list_.clear();
    offscreensUsed_ = 0;
    Painter painter(backstage_, textures_, list_,
                    [this](Size pixels) -> Offscreen& { return offscreen(pixels); });
    painter.paint(top, area);
    return painter.motion();
  };
  auto motion = paint();
  // Pictures drawn for the first time are made all at once, and then the frame is painted with them.
  if (textures_.makeWanted()) motion = paint();
  return motion;
}

Offscreen& Renderer::offscreen(Size pixels) {
  if (offscreensUsed_ == offscreens_.size()) offscreens_.emplace_back();
  // Growing a deque at its end leaves references to its elements valid, so one handed out earlier
  // in the frame can still be drawn into.
  Offscreen& offscreen = offscreens_[offscreensUsed_];
  offscreen.list.clear();
  offscreen.target = &textures_.target(offscreensUsed_++, pixels);
  return offscreen;
}

void Renderer::present() {
  submit();
  SDL_RenderPresent(renderer_.get());
}

void Renderer::finish() {
  // Reading a pixel back cannot be done before the frame is.
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

std::optional<Bitmap> Renderer::capture(Element& top, Rect area) {
  const Size output = outputSize();
  // Only the size of this rectangle counts: an area of 100 by 50 units at 2 pixels to the unit
  // becomes 200 by 100 pixels, cut to what the output can hold.
  SDL_Rect size = toSdl(Rect::centredOn({}, area.size() * backstage_.metrics.pixelsPerUnit));
  size = {0, 0, std::min(size.w, static_cast<int>(output.width)),
          std::min(size.h, static_cast<int>(output.height))};
  if (size.w <= 0 || size.h <= 0) return std::nullopt;
  // Drawn in the corner of the back buffer, which the next frame clears before it is shown. A target of
  // its own would outlive the capture, as the renderer keeps a framebuffer, and its texture, for each size.
  prepare(top, area);
  // The pixels are read before any present, as the back buffer's content is not defined after one.
  submit();
  Bitmap bitmap{size.w, size.h, std::vector<std::uint32_t>(static_cast<std::size_t>(size.w) * size.h)};
  if (SDL_RenderReadPixels(renderer_.get(), &size, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                           size.w * static_cast<int>(sizeof(std::uint32_t))) != 0)
    return std::nullopt;
  return bitmap;
}

void Renderer::submit() {
  // Offscreen targets are filled first because the main list draws from them. The target set on
  // entry is put back afterwards.
  SDL_Texture* destination = SDL_GetRenderTarget(renderer_.get());
  for (std::size_t i = 0; i < offscreensUsed_; ++i) {
    Offscreen& offscreen = offscreens_[i];
    if (!offscreen.target->handle ||
        SDL_SetRenderTarget(renderer_.get(), offscreen.target->handle.get()) != 0)
      continue;
    // Clear to full transparency, so that what a group leaves uncovered adds nothing when its
    // target is drawn.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    submit(offscreen.list);
  }
  SDL_SetRenderTarget(renderer_.get(), destination);
  SDL_SetRenderDrawColor(renderer_.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
  SDL_RenderClear(renderer_.get());
  submit(list_);
}

void Renderer::submit(DrawList& list) {
  for (const DrawList::Run& run : list.runs()) {
    const std::span<Vertex> vertices = list.verticesOf(run);
    if (vertices.empty()) continue;
    if (!premultiplied_) straighten(vertices);
    apply(run.material);
    const Vertex& first = vertices.front();
    constexpr int kStride = sizeof(Vertex);
    // SDL steps through the interleaved vertices by the stride, from the first position, colour
    // and texture coordinate. Without indices, every three vertices in a row make a triangle.
    SDL_RenderGeometryRaw(renderer_.get(), run.material.texture, &first.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.ink), kStride, &first.u, kStride,
                          static_cast<int>(vertices.size()), nullptr, 0, 0);
  }
  // The last run's clip must not carry over to what is drawn next.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void Renderer::apply(const Material& material) {
  const SDL_Rect clip = toSdl(material.clip);
  SDL_RenderSetClipRect(renderer_.get(), &clip);
  // SDL takes the blend mode from the texture where there is one, and from the renderer for plain
  // geometry. Runs that share a texture may blend differently, so it is set for each run.
  if (material.texture) {
    SDL_SetTextureBlendMode(material.texture, blendModeOf(material));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendModeOf(material));
  }
}

SDL_BlendMode Renderer::blendModeOf(const Material& material) const {
  switch (material.blend) {
    case Blend::Add:
      return premultiplied_ ? premultipliedMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE) : SDL_BLENDMODE_ADD;
    case Blend::Multiply:
      // Source times destination, plus what the alpha leaves of the destination: white at half
      // alpha gives 0.5 d + 0.5 d, which changes nothing.
      return premultiplied_
                 ? premultipliedMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)
                 : SDL_BLENDMODE_MUL;
    case Blend::Normal: break;
  }
  // Only normal blending can be skipped for opaque material, since adding and multiplying need the
  // destination even then.
  if (material.opaque) return SDL_BLENDMODE_NONE;
  return premultiplied_ ? overMode() : SDL_BLENDMODE_BLEND;
}

Size Renderer::outputSize() const {
  // Both stay zero if SDL cannot tell, and `capture` then returns nothing.
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

std::string Renderer::name() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
}

}  // namespace velmora::platform
