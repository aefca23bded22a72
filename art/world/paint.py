"""Brushwork on pixels: what turns clean vector shapes into washes and gouache on paper."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from kit.palette import rgb


def pixels_of(image):
    return np.array(image.convert("RGBA"), dtype=np.float32)


def image_of(pixels):
    return Image.fromarray(pixels.round().clip(0, 255).astype(np.uint8))


def noise(shape, size, seed, octaves=1):
    """Cloudy noise of unit deviation whose blots are about `size` pixels wide."""
    random = np.random.default_rng(seed)
    total = np.zeros(shape, np.float32)
    for octave in range(octaves):
        coarse = [int(side / max(size / 2**octave, 1)) + 2 for side in shape]
        layer = Image.fromarray(random.standard_normal(coarse, dtype=np.float32))
        total += np.asarray(layer.resize(shape[::-1], Image.BICUBIC)) * 0.6**octave
    return total / total.std()


def ramp(values, low, high):
    """0 at `low`, easing to 1 at `high`."""
    share = np.clip((values - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def wash(pixels, colour, cover):
    """Stirs `colour` into the pixels, as strongly at each place as `cover` (0 to 1) says."""
    pixels[..., :3] += (np.array(rgb(colour), np.float32) - pixels[..., :3]) * cover[..., None]


def veil(colour, cover):
    """An image of one colour whose opacity is `cover` (0 to 1)."""
    image = Image.new("RGBA", cover.shape[::-1], colour)
    image.putalpha(image_of(cover * 255))
    return image


def stacked(bottom, *layers):
    for layer in layers:
        bottom = Image.alpha_composite(bottom, layer)
    return bottom


def displaced(image, across, down):
    """The image with each pixel fetched from the given distance away."""
    rows, columns = np.indices((image.height, image.width), dtype=np.float32)
    source = [rows + down, columns + across]
    bands = [
        ndimage.map_coordinates(np.asarray(band), source, order=1, mode="nearest")
        for band in image.convert("RGBa").split()
    ]
    return Image.merge("RGBa", [Image.fromarray(band) for band in bands]).convert("RGBA")


def hand_coloured(image, tremor=0.7, pooling=0.07, seed=1):
    """Lines tremble a little and the pigment lies unevenly, as in watercolour."""
    shape = (image.height, image.width)
    pixels = pixels_of(displaced(image, noise(shape, 16, seed) * tremor, noise(shape, 16, seed + 1) * tremor))
    density = pooling * (noise(shape, 60, seed + 2, 4) + 0.5 * noise(shape, 2, seed + 3))
    colour = pixels[..., :3] / 255
    pixels[..., :3] = 255 * (colour - colour * (1 - colour) * density[..., None])
    return image_of(pixels)


def brushed(image, lengths=(70, 34, 16), slant=-0.1, seed=1):
    """The image repainted in dabs of its own colours, broad ones first."""
    random = np.random.default_rng(seed)
    source = np.asarray(image.convert("RGB"))
    canvas = image.convert("RGB")
    brush = ImageDraw.Draw(canvas, "RGBA")
    outline = np.array([(-1, 0), (-0.6, -0.17), (0.4, -0.2), (1, -0.04), (0.7, 0.14), (-0.4, 0.18)])
    for length in lengths:
        for x, y in random.random((int(2.2 * image.width * image.height / length**2), 2)) * image.size:
            angle = random.normal(slant, abs(slant) * 1.6)
            turn = np.array([[np.cos(angle), np.sin(angle)], [-np.sin(angle), np.cos(angle)]])
            dab = outline * length * random.uniform(0.5, 1.1) @ turn + (x, y)
            colour = np.clip(source[int(y), int(x)] + random.normal(0, 4) + random.normal(0, 1.5, 3), 0, 255)
            brush.polygon(dab.ravel().tolist(), fill=(*colour.astype(int).tolist(), 130))
    return Image.blend(canvas.convert("RGBA"), image, 0.25)


def reflection(image, waterline, depth, opacity=0.5):
    """What stands above the pixel row `waterline`, mirrored in rippling water and fading over `depth` rows."""
    below = np.arange(image.height, dtype=np.float32)[:, None] - waterline
    ripples = Image.fromarray(noise((image.height, image.width // 14), 4, 7)).resize(image.size, Image.BICUBIC)
    sway = np.asarray(ripples) * np.clip(2 + below / 16, 0, 14)
    pixels = pixels_of(displaced(image, sway, -2.25 * below + sway * 0.3))
    pixels[..., 3] *= opacity * (below > 0) * ramp(below, depth, 0)
    wash(pixels, "#14586E", np.full(pixels.shape[:2], 0.35))
    return image_of(pixels)
