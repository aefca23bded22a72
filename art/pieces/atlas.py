"""The button atlas and its description."""

import json

from kit.palette import CREAM, GOLD, LEAF, PARCHMENT_DARK, SEATS
from kit.raster import RES
from kit.svg import place, shadowed

from . import buttons, icons
from .materials import GILDED, PRESSED, VELLUM, tinted
from .sheets import Frame, publish

_SIZE = 1024

# The untrimmed size of the frames that are stored trimmed; the rectangle is centred in it.
_SOURCE_SIZES = {"goL": 160} | dict.fromkeys(
    ("cancel", "checkbox", "rectButton", "roundButton", "roundButtonOver", "roundButtonSelect"), 128)


def icon_frame(icon, width=80, height=80, scale=1):
    return Frame(place(shadowed(icon, 0.6, 1.4, 0.9, 0.35), width / 2, height / 2, scale), width, height)


def _templates():
    green, purple = ((tinted(colour), tinted(colour, sunk=True)) for colour in (LEAF, SEATS["Carthage"]))
    plain = (VELLUM, PRESSED)
    kinds = (("", "", 256, 84, plain), ("", "2", 400, 84, plain), ("", "3", 512, 128, plain),
             ("", "4", 256, 128, plain),
             ("Green", "", 256, 84, green), ("Green", "4", 168, 84, green), ("Green", "5", 128, 84, green),
             ("Purple", "", 256, 84, purple))
    return {f"buttonTemplate{colour}{state}{number}": buttons.tablet(width, height, face)
            for colour, number, width, height, faces in kinds for state, face in zip(("", "Over"), faces)}


def _frames():
    small = {
        "about": icons.about(), "back": icons.back(), "camera": icons.camera(), "cart": icons.cart(),
        "clock": icons.hourglass(), "dollar": icons.purse(), "erase": icons.seal(), "facebook": icons.friends(),
        "go": icons.go(), "hint": icons.book(), "home": icons.home(), "leaderboards": icons.trophy(),
        "lock": icons.lock(), "mail": icons.mail(), "musicOff": icons.struck_out(icons.lyre()), "musicOn": icons.lyre(),
        "pause": icons.pause(), "rateus": icons.heart(), "retry": icons.retry(), "settings": icons.cog(),
        "sfxOff": icons.struck_out(icons.horn()), "sfxOn": icons.horn(), "twitter": icons.pigeon(),
        "vsign": icons.tick(), "zap": icons.lightning(),
    }
    return _templates() | {name: icon_frame(icon) for name, icon in small.items()} | {
        "cancel": icon_frame(icons.seal(), 128, 124, 1.45),
        "checkbox": buttons.checkbox(),
        "goL": icon_frame(icons.chevron(), 112, 160, 2),
        "next": icon_frame(icons.chevron(), 128, 230, 2.6),
        "rectButton": buttons.square(VELLUM),
        "roundButton": buttons.medallion(VELLUM),
        "roundButtonOver": buttons.medallion(PRESSED),
        "roundButtonSelect": buttons.medallion(GILDED),
        "starEmpty": icon_frame(icons.rating_star(CREAM, PARCHMENT_DARK), 64, 64, 0.82),
        "starFull": icon_frame(icons.rating_star(GOLD, "#E8A420"), 64, 64, 0.82),
    }


def _shelve(frames):
    """The top left corner of each frame, packed in shelves from the tallest down."""
    corners, left, top, shelf = {}, 0, 0, 0
    for name, frame in sorted(frames.items(), key=lambda item: (-item[1].height, -item[1].width)):
        if left + frame.width > _SIZE:
            left, top, shelf = 0, top + shelf, 0
        corners[name] = (left, top)
        left, shelf = left + frame.width, max(shelf, frame.height)
    if top + shelf > _SIZE:
        raise ValueError("the frames do not fit in the atlas")
    return corners


def _describe(name, frame, corner):
    entry = {"name": name, "x": corner[0], "y": corner[1], "width": frame.width, "height": frame.height}
    if source := _SOURCE_SIZES.get(name):
        entry |= {"sourceWidth": source, "sourceHeight": source,
                  "sourceX": (source - frame.width) // 2, "sourceY": (source - frame.height) // 2}
    return entry


def render():
    frames = _frames()
    corners = _shelve(frames)
    publish("controls/buttons", [(frames[name], *corner) for name, corner in corners.items()], _SIZE, _SIZE, grain=0)
    # The game addresses some frames by index, which is their place in alphabetical order.
    rows = ",\n".join("  " + json.dumps(_describe(name, frames[name], corners[name])) for name in sorted(frames))
    (RES / "controls/buttons.json").write_text(f'{{"width": {_SIZE}, "height": {_SIZE}, "frames": [\n{rows}\n]}}\n')
