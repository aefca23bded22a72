"""The two seamless fills that drift over each other under the chart."""

import numpy as np
from PIL import Image
from scipy import ndimage

from .paint import image_of, pixels_of, ramp, veil, wash

SIZE = 256


def _swell(size, seed):
    field = ndimage.gaussian_filter(np.random.default_rng(seed).standard_normal((SIZE, SIZE)), size, mode="wrap")
    return field / field.std()


def depths():
    """The body of the sea: an opaque, softly mottled wash."""
    pixels = pixels_of(Image.new("RGB", (SIZE, SIZE), "#8AC4C4"))
    wash(pixels, "#76B6BE", ramp(_swell((12, 26), 1), -1, 2.5) * 0.7)
    wash(pixels, "#A2D4C8", ramp(_swell((5, 16), 2), -0.5, 3) * 0.6)
    pixels[..., :3] += _swell((0.7, 2.5), 3)[..., None] * 1.2
    return image_of(pixels)


def ripples():
    """Broken threads of light on a clear ground."""
    threads = ramp(np.abs(_swell((3.2, 10), 4)), 0.3, 0) * ramp(_swell((7, 10), 5), -0.3, 1.6)
    return veil("#EAF8EE", threads * 0.22 + ramp(_swell((4, 12), 6), 0, 2.5) * 0.07)
