"""The rulebook's tables as HTML, worded with the game's English texts."""

import json
from html import escape

from figures import FLEETS, PRICES, SHIPS
from kit.raster import RES

_TEXTS = json.loads((RES / "strings/en.json").read_text(encoding="utf-8"))
_DYED_CLOTHS = 5


def _text(key):
    return escape(_TEXTS[key], quote=False)


def _row(cell, words, numbers):
    cells = [f"<{cell}>{word}</{cell}>" for word in words] + [f'<{cell} class="number">{n}</{cell}>' for n in numbers]
    return f"<tr>{''.join(cells)}</tr>"


def _table(rows, style=""):
    return "\n".join([f'<table class="{style}">' if style else "<table>", *rows, "</table>"])


def price_tables():
    goods = list(zip(PRICES.items(), _TEXTS["prodName"][2:]))

    def shelf(part, unit):
        cells = (f'<td width="{100 // len(part)}%"><img class="token" src="{picture}.png" alt=""><br>{name}<br>'
                 f"<b>{price} {unit}</b></td>" for (picture, price), name in part)
        return _table(["<tr>", *cells, "</tr>"], "row")

    return shelf(goods[_DYED_CLOTHS:], "gold") + "\n" + shelf(goods[:_DYED_CLOTHS], "VP")


def tile_table(tiles, with_supply=False):
    headings = ["Cost", "Workers"] + ["Supply"] * with_supply
    rows = [_row("th", ["Tile", "What it does"], headings)]
    for tile in tiles:
        picture = f'<img src="{tile.name}.png" width="{255 if tile.is_ship else 120}" height="96" alt="">'
        words = (f"<b>{_text(tile.name)}</b><br>{_text(tile.name + 'Effect')}"
                 f'<div class="note">{_text(tile.name + "Desc")}</div>')
        rows.append(_row("td", [picture, words], [tile.cost, tile.places, tile.supply][: len(headings)]))
    return _table(rows)


def fleet_table():
    rows = [_row("td", [_text(ship.name)], [count or "&ndash;" for count in counts])
            for ship, counts in zip(SHIPS, zip(*FLEETS.values()))]
    return _table([_row("th", ["Merchants"], FLEETS), *rows])
