"""Contact sheets, for judging pictures side by side and at the size the game shows them."""

from PIL import Image

from .palette import PARCHMENT
from .raster import OUT

_GAP = 8


def contact_sheet(name, images, scales=(1,), background=PARCHMENT, width=1600):
    """Writes art/out/`name`.png: all the images at each of the scales, flowing in rows."""
    placed, top = [], _GAP
    for scale in scales:
        left, row_height = _GAP, 0
        for image in images:
            shown = image.convert("RGBA").resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)
            if left > _GAP and left + shown.width > width:
                left, top, row_height = _GAP, top + row_height + _GAP, 0
            placed.append((shown, (left, top)))
            left, row_height = left + shown.width + _GAP, max(row_height, shown.height)
        top += row_height + _GAP
    page = Image.new("RGBA", (width, top), background)
    for shown, corner in placed:
        page.alpha_composite(shown, corner)
    OUT.mkdir(exist_ok=True)
    page.convert("RGB").save(OUT / f"{name}.png")
