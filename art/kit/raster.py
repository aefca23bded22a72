"""From SVG to the files in res/."""

import io
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

from .svg import document

ART = Path(__file__).resolve().parent.parent
RES = ART.parent / "res"
OUT = ART / "out"


def rasterise(body, width, height, scale=2):
    """An RGBA image of the SVG elements `body`, with `scale` pixels to the unit."""
    png = subprocess.run(["rsvg-convert", "--unlimited", "--zoom", str(scale)], check=True, stdout=subprocess.PIPE,
                         input=document(body, width, height).encode()).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def grained(image, strength=3.0, seed=1):
    """The image on paper: fine tooth and a slow mottle, `strength` levels of 255 deep."""
    random = np.random.default_rng(seed)
    pixels = np.asarray(image.convert("RGBA"), dtype=np.float32).copy()
    for size, weight in ((0.8, 0.8), (9, 0.5)):
        noise = ndimage.gaussian_filter(random.standard_normal(pixels.shape[:2], dtype=np.float32), size, mode="wrap")
        pixels[..., :3] += (noise * (strength * weight / noise.std()))[..., None]
    return Image.fromarray(pixels.round().clip(0, 255).astype(np.uint8))


def sheet(frames, columns=None):
    """Equal-sized images in rows of `columns` (one row by default), the first at the top left."""
    columns = columns or len(frames)
    width, height = frames[0].size
    image = Image.new("RGBA", (width * columns, height * -(-len(frames) // columns)))
    for index, frame in enumerate(frames):
        image.paste(frame, (index % columns * width, index // columns * height))
    return image


def save(image, name, quantise=False, quality=86):
    """Writes res/`name`: a JPEG of the given quality, or a PNG, reduced to 256 colours if `quantise`."""
    path = RES / name
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=quality, optimize=True)
        return
    image.save(path)
    if quantise:
        subprocess.run(["pngquant", "--force", "--strip", "--output", path, path], check=True)


def save_pair(double, name, **options):
    """Writes a double-size image as the @2x file of res/`name`, and its reduction as the plain file."""
    path = Path(name)
    save(double, path.with_stem(path.stem + "@2x"), **options)
    save(double.resize((double.width // 2, double.height // 2), Image.LANCZOS), path, **options)
