"""Renders the rulebook into res/rules/. Its pictures are cut from res/, so the other areas are rendered first."""

import sys
from pathlib import Path
from string import Template

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from figures import LAND, SHIPS, STORAGE, TOWN
from kit.raster import ART, RES
from pictures import cut_pieces, cut_scenes, cut_tiles, draw_chart
from tables import fleet_table, price_tables, tile_table


def write_page():
    page = Template((ART / "rulebook/page.html").read_text(encoding="utf-8")).substitute(
        prices=price_tables(), fleets=fleet_table(), land=tile_table(LAND, with_supply=True), town=tile_table(TOWN),
        ships=tile_table(SHIPS), storage=tile_table(STORAGE))
    (RES / "rules").mkdir(exist_ok=True)
    (RES / "rules/index.html").write_text(page, encoding="utf-8")


def main():
    write_page()
    cut_pieces()
    draw_chart()
    cut_scenes()
    cut_tiles(TOWN + STORAGE + LAND + SHIPS)


if __name__ == "__main__":
    main()
