"""Frames, and the files they are laid out in."""

from typing import NamedTuple

from kit.raster import grained, rasterise, save
from kit.svg import box, clipped, place


class Frame(NamedTuple):
    body: str
    width: int
    height: int


def publish(name, placed, width, height, grain=2.0, quantise=False):
    """Writes res/`name`.png and its @2x file from (frame, x, y) triples.

    Each file is rasterised at its own scale, because reducing the large one would smear abutting frames together.
    """
    body = "".join(place(clipped(box(0, 0, frame.width, frame.height), frame.body), x, y) for frame, x, y in placed)
    for scale, suffix in ((1, ""), (2, "@2x")):
        image = grained(rasterise(body, width, height, scale), grain)
        save(_without_hidden_colour(image), f"{name}{suffix}.png", quantise)


def publish_grid(name, frames, columns=None, **options):
    """Equal frames in rows of `columns` (one row by default)."""
    columns = columns or len(frames)
    _, width, height = frames[0]
    placed = [(frame, i % columns * width, i // columns * height) for i, frame in enumerate(frames)]
    publish(name, placed, columns * width, -(-len(frames) // columns) * height, **options)


def publish_strip(name, frames, **options):
    """Frames of any width side by side."""
    placed, left = [], 0
    for frame in frames:
        placed.append((frame, left, 0))
        left += frame.width
    publish(name, placed, left, max(frame.height for frame in frames), **options)


def _without_hidden_colour(image):
    """Grain under fully transparent pixels would only swell the file."""
    image.paste((0, 0, 0, 0), mask=image.getchannel("A").point(lambda alpha: 255 if alpha == 0 else 0))
    return image
