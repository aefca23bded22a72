/*
 * Walks a tree of elements and adds what they show to a draw list, parents before children.
 * `visit` hands down the transform, alpha and clip, skips what cannot be seen and picks the `draw`
 * for the element's content. That finds a texture, sets the list's material and only then adds
 * triangles through a `Pen`. `motion_` gathers the shortest pace among the moving elements met on
 * the way. A group of reduced resolution is painted by a second painter into a smaller target,
 * whose result is then drawn like a picture.
 */
#include "platform/window/painter.h"

#include <algorithm>
#include <cmath>

namespace velmora::platform {
namespace {

/// Strokes and the tails of letters reach a little beyond their node's bounds. In pixels.
constexpr double kOverhang = 24;

Color faded(Color color, double alpha) {
  return color.withAlpha(color.a * alpha);
}

// May go beyond 1; `Ink::of` clamps it later.
Color brightened(Color color, double gain) {
  return {color.r * gain, color.g * gain, color.b * gain, color.a};
}

Rect wholeOf(const PictureSource& picture) {
  return {0, 0, picture.size.width, picture.size.height};
}

Outline outlineOf(const Element& element, const ShapeContent& shape) {
  // A round shape of 40 by 20 asks for a radius of 20, which `trace` limits to 10, so it comes out
  // as a capsule.
  return {element.size, shape.round ? element.size.width / 2 : shape.cornerRadius};
}

bool needsSoftEdge(const Outline& outline, const Affine& toPixels) {
  // With hard edges, equal rules come out one pixel or two thick by where they happen to lie.
  constexpr double kThickestRule = 4;
  const double thickness = std::min(outline.size.width, outline.size.height) * toPixels.stretch();
  const bool isRule = thickness >= 1 && thickness <= kThickestRule;
  // Curved and slanted edges cut across pixels and would look jagged. Other upright boxes keep
  // hard edges, which lets them count as opaque.
  return isRule || outline.radius > 0 || !toPixels.isUpright();
}

Rect toWholePixels(const Rect& rect) {
  // Rounds the edges, not the size, so that neighbours still meet: one from 0.4 to 10.6 becomes 0
  // to 11, and the next starts at 11.
  const double left = std::round(rect.left);
  const double top = std::round(rect.top);
  return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

}  // namespace

void Painter::paint(Element& top, Rect area) {
  const double scale = backstage_.metrics.pixelsPerUnit;
  // Shifts first and scales after: with an area that starts at x = 10 and two pixels to a unit, x
  // = 15 lands on pixel 10.
  const Affine toPixels = Affine::scaling(scale, scale) * Affine::translation({-area.left, -area.top});
  target_ = area.size() * scale;
  // `visit` applies only the element's own placement, so the transform of its parents has to be in
  // place beforehand.
  visit(top, {.toPixels = top.parent ? toPixels * top.parent->toScreen() : toPixels,
              .clip = toWholePixels(toPixels.apply(area))});
}

void Painter::sawMotionOf(const Element& element) {
  // The first moving element sets the pace, and later ones can only shorten it.
  motion_ = std::min(motion_.value_or(element.pace), std::max(Millis{0}, element.pace));
}

void Painter::visit(Element& element, const Context& outer) {
  if (!element.isDrawn()) return;
  const Placement& placed = element.placement();
  // Leaves out the children too, and an animation that is out of sight reports no motion.
  if (!intersect(grow(outer.toPixels.apply(placed.bounds), kOverhang), outer.clip)) return;
  const Context context{outer.toPixels * placed.toParent, outer.alpha * element.alpha, outer.clip};
  // An element scaled to nothing is skipped, as the pens and the text divide by the stretch.
  if (context.toPixels.stretch() > 0)
    std::visit([&](const auto& content) { draw(element, content, context); }, element.content);
}

void Painter::draw(Element& /*element*/, const GroupContent& group, Context context) {
  if (group.clip) {
    const auto clip = intersect(toWholePixels(context.toPixels.apply(*group.clip)), context.clip);
    if (!clip || clip->width == 0 || clip->height == 0) return;
    context.clip = *clip;
  }
  if (group.resolution < 1 && offscreens_) return drawOffscreen(group, context);
  for (const auto& child : group.children) visit(*child, context);
}

/// The children go into a smaller target, which is then stretched over the same part of this one.
void Painter::drawOffscreen(const GroupContent& group, const Context& context) {
  const double share = group.resolution;
  // The smaller target stands for the whole surface and not just the group, so one scaling maps
  // all positions.
  const Size pixels{std::ceil(target_.width * share), std::ceil(target_.height * share)};
  Offscreen& offscreen = offscreens_(pixels);
  // Without a target the group is drawn straight into this list at full resolution.
  if (!offscreen.target->handle) {
    for (const auto& child : group.children) visit(*child, context);
    return;
  }
  Painter inner(backstage_, textures_, offscreen.list);
  inner.target_ = pixels;
  const Rect& clip = context.clip;
  const Rect shrunk{clip.left * share, clip.top * share, clip.width * share, clip.height * share};
  // One more pixel is drawn around the clip, so that texels at its rim have painted neighbours
  // when the target is stretched. The target's own size limits this.
  const Context within{Affine::scaling(share, share) * context.toPixels, context.alpha,
                       intersect(grow(toWholePixels(shrunk), 1),
                                 {0, 0, offscreen.target->pixels.width, offscreen.target->pixels.height})
                           .value_or(Rect{})};
  for (const auto& child : group.children) inner.visit(*child, within);
  // Without this, an animation inside the group would not count as motion of the whole picture.
  if (inner.motion_) motion_ = std::min(motion_.value_or(*inner.motion_), *inner.motion_);

  Texture shown = *offscreen.target;
  const Size held = shown.pixels;
  // Divides by the size the target has, which need not be the size asked for: a clip starting at
  // 100 with a share of 0.5 starts at 50, or 0.125 of a target 400 wide.
  shown.texels = {shrunk.left / held.width, shrunk.top / held.height, shrunk.width / held.width,
                  shrunk.height / held.height};
  list_.useTexture(shown, Blend::Normal, clip);
  // The clip is in pixels already, hence no transform. The children were drawn with the group's
  // alpha, so it must not be applied again here.
  Pen(list_, Affine{}, Ink::of(kWhite)).quad(clip);
}

void Painter::draw(Element& element, const ImageContent& image, const Context& context) {
  const Rect area = element.placement().box;
  const auto stretched = [&](const Pen& pen) { pen.quad(area); };
  if (image.bitmap) return expose(element, textures_.bitmap(image.bitmap), true, context, stretched);

  const auto region = image.regionAt(now_);
  if (!image.picture || !region) return;
  if (image.sequence.frames.size() > 1) sawMotionOf(element);
  if (image.border <= 0) {
    if (const Texture* texture = textureFor(image.picture, *region, element.size, context))
      expose(element, *texture, true, context, stretched);
    return;
  }
  // The rim is shown at `borderScale` however far the middle stretches, so that scale and not the
  // element's size decides how fine a picture is needed.
  const Texture* texture = textureFor(image.picture, *region, region->size() * image.borderScale, context);
  if (!texture) return;
  expose(element, *texture, true, context, [&](const Pen& pen) {
    pen.nineSlice(area, image.border * image.borderScale,
                  {image.border / region->width, image.border / region->height}, image.middle);
  });
}

void Painter::draw(Element& element, const ShapeContent& shape, const Context& context) {
  if (element.size.width <= 0 || element.size.height <= 0) return;
  if (element.color.a > 0) fillShape(element, shape, context);
  if (shape.strokeWidth <= 0 || shape.stroke.a <= 0) return;
  const Outline outline = outlineOf(element, shape);
  const double width = shape.strokeWidth;
  const Ink ink = Ink::of(faded(shape.stroke, context.alpha));
  // A stroke straddles its outline, so the ring's outer edge lies half a width further out: a side
  // of 100 with radius 10 and a stroke of 4 gives 104 and 12.
  const Outline outerEdge{{outline.size.width + width, outline.size.height + width},
                          outline.radius + width / 2};
  if (drawFromRing(element, outerEdge, width, ink, context)) return;
  list_.useTexture(textures_.white(), element.blend, context.clip);
  Pen(list_, context.toPixels, ink).stroke(outline, width);
}

void Painter::fillShape(Element& element, const ShapeContent& shape, const Context& context) {
  const Outline outline = outlineOf(element, shape);
  if (!shape.fill) return fillPlainly(element, outline, context);
  if (!shape.picture) return;

  const ImageFill& fill = *shape.fill;
  const bool softEdge = needsSoftEdge(outline, context.toPixels);
  const Texture* texture =
      textureFor(shape.picture, wholeOf(*shape.picture), fill.tile.value_or(element.size), context);
  if (!texture) return;
  if (!fill.tile)
    return expose(element, *texture, !softEdge, context,
                  [&](const Pen& pen) { pen.fill(outline, softEdge); });

  if (fill.wobble != 0) sawMotionOf(element);
  const Tiling tiling{fill, *fill.tile, shape.fillOffset, std::chrono::duration<double>(now_).count()};
  expose(element, *texture, true, context, [&](const Pen& pen) { pen.tile(outline, tiling); });
}

void Painter::fillPlainly(const Element& element, const Outline& outline, const Context& context) {
  // Exposure counts in doublings: at 1, a channel of 0.3 becomes 0.6. A plain colour takes the
  // gain directly and needs no extra passes.
  const Color color = faded(brightened(element.color, std::exp2(element.exposure)), context.alpha);
  if (drawFromRing(element, outline, std::nullopt, Ink::of(color), context)) return;

  const bool softEdge = needsSoftEdge(outline, context.toPixels);
  // Only a large area is worth a change of texture to spare the sampling.
  constexpr double kLargeArea = 200 * 200;
  if (outline.size.width * outline.size.height < kLargeArea) {
    list_.useTexture(textures_.white(), element.blend, context.clip);
  } else {
    // A soft edge has transparent ink, so such a shape may not be declared solid even in an opaque
    // colour.
    list_.usePlainColor(element.blend, context.clip, color.a >= 1 && !softEdge);
  }
  Pen(list_, context.toPixels, Ink::of(color)).fill(outline, softEdge);
}

/// Rounded boxes and dots come by the hundred, and each would take dozens of slivers. A few patches of
/// one small ring do as well. Without a rim the box is filled. False when no ring will do.
bool Painter::drawFromRing(const Element& element, const Outline& outline, std::optional<double> rimWidth,
                           Ink ink, const Context& context) {
  constexpr double kLargestRadius = 32;
  constexpr double kStepsPerPixel = 4;
  const double stretch = context.toPixels.stretch();
  // Quarter pixel steps let similar sizes share a ring: 10.1 becomes 10, and 10.2 becomes 10.25.
  const auto toPixels = [&](double length) {
    return std::round(length * stretch * kStepsPerPixel) / kStepsPerPixel;
  };
  const double radius = toPixels(outline.radius);
  const double shorterSide = std::min(outline.size.width, outline.size.height);
  // An absent rim compares as less than any number, so it passes the third test. The last test
  // turns away shapes too narrow for two full corners.
  if (radius < 1 || radius > kLargestRadius || rimWidth > outline.radius || shorterSide < 2 * outline.radius)
    return false;

  const Texture& ring = textures_.ring(radius, toPixels(outline.radius - rimWidth.value_or(outline.radius)));
  // Half the ring's texture, which may have a margin around the ring. The area grows by that
  // margin to keep the ring on the outline: with a border of 12 and a radius of 10, by 2 on each
  // side.
  const double border = ring.pixels.width / 2 / stretch;
  const Rect area = grow(Rect::centredOn({}, outline.size), border - outline.radius);
  list_.useTexture(ring, element.blend, context.clip);
  const Pen pen(list_, context.toPixels, ink);
  // A full circle is the ring itself, so one quad will do. Other boxes put a quarter of it in each
  // corner and stretch its centre lines between them.
  if (outline.size == Size{2, 2} * outline.radius) {
    pen.quad(area);
  } else {
    pen.nineSlice(area, border, {0.5, 0.5}, rimWidth ? Middle::Empty : Middle::Filled);
  }
  return true;
}

void Painter::draw(Element& element, const TextContent& /*text*/, const Context& context) {
  // Glyphs are drawn for scales in steps, or a zoom would draw them anew on every frame.
  constexpr double kScaleStep = 0.05;
  const double perUnit = backstage_.metrics.pixelsPerUnit;
  // At least one step, so the density is never zero. With 2 pixels to a unit and a stretch of
  // 2.46, 24.6 rounds to 25 steps and the density is 2.5.
  const double steps = std::max(1.0, std::round(context.toPixels.stretch() / perUnit / kScaleStep));
  const double density = steps * kScaleStep * perUnit;
  const Texture& texture = textures_.text(backstage_.typesetter, element.textBlock(), density);
  if (!texture.handle) return;

  const Rect box = element.placement().box;
  Affine fromTexels =
      context.toPixels * Affine::translation({box.left, box.top}) * Affine::scaling(1 / density, 1 / density);
  // Where a texel is as large as a pixel, it is laid exactly on one, which keeps the letters crisp.
  constexpr double kTolerance = 1e-4;
  if (std::abs(fromTexels.xAxis.x - 1) < kTolerance && std::abs(fromTexels.yAxis.y - 1) < kTolerance) {
    fromTexels = Affine::translation({std::round(fromTexels.origin.x), std::round(fromTexels.origin.y)});
  }
  list_.useTexture(texture, element.blend, context.clip);
  // White ink leaves the texture's own colours as they are and adds only the alpha.
  Pen(list_, fromTexels, Ink::of(kWhite.withAlpha(context.alpha)))
      .quad({texture.offset.x, texture.offset.y, texture.pixels.width, texture.pixels.height});
}

void Painter::draw(Element& element, const EmitterContent& emitter, const Context& context) {
  if (!emitter.picture) return;
  const double largest = emitter.effect.size.high;
  // Chosen once for the largest size, so that all particles share one texture and one run.
  const Texture* texture =
      textureFor(emitter.picture, wholeOf(*emitter.picture), {largest, largest}, context);
  if (!texture || !texture->handle) return;
  sawMotionOf(element);
  list_.useTexture(*texture, element.blend, context.clip);
  for (int index = 0; index < emitter.effect.count; ++index) {
    const Particle particle = emitter.effect.particleAt(index, now_);
    Pen(list_, context.toPixels, Ink::of(faded(element.color, context.alpha * particle.alpha)))
        .quad(Rect::centredOn(particle.position, {particle.size, particle.size}));
  }
}

/// The renderer has no mipmaps, and a picture drawn far below its size would sparkle without them.
const Texture* Painter::textureFor(const std::shared_ptr<const PictureSource>& picture, Rect region,
                                   Size shown, const Context& context) {
  constexpr double kTolerableEnlargement = 1.1;
  constexpr int kCoarsestLevel = 4;
  // Pixels on screen for each pixel of the picture, along the axis that needs more detail.
  double enlargement =
      context.toPixels.stretch() * std::max(shown.width / region.width, shown.height / region.height);
  int level = backstage_.metrics.dense() && enlargement > kTolerableEnlargement ? -1 : 0;
  // Each level doubles the enlargement, as for a picture of half the size. From 0.3, level 1 gives
  // 0.6, and the loop stops because 1.2 is beyond the tolerance. An enlarged picture at level -1
  // does not enter the loop.
  for (; level < kCoarsestLevel && 2 * enlargement <= kTolerableEnlargement; enlargement *= 2) ++level;
  return textures_.picture(picture, region, level);
}

/// Draws a textured mesh. A tint can only darken, so light beyond the picture's own is added in passes.
template <class Mesh>
void Painter::expose(const Element& element, const Texture& texture, bool solid, const Context& context,
                     const Mesh& mesh) {
  constexpr double kMaxStops = 3;
  if (!texture.handle) return;
  const Color tint = faded(element.color, context.alpha);
  // The limit of 3 stops keeps the gain to 8, and with it the number of passes.
  const double gain = std::exp2(std::min(element.exposure, kMaxStops));
  // Each pass adds at most the picture's full light, and the last adds what remains: an exposure
  // of 1.5 is a gain of about 2.83, drawn at 1, 1 and 0.83. At -1 there is a single pass at 0.5.
  for (int pass = 0; pass < gain; ++pass) {
    list_.useTexture(texture, pass == 0 ? element.blend : Blend::Add, context.clip, solid && tint.a >= 1);
    mesh(Pen(list_, context.toPixels, Ink::of(brightened(tint, std::min(1.0, gain - pass)))));
  }
}

}  // namespace velmora::platform
