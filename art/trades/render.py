"""Renders the tiles, the illustrations and their frame into res/."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from trades import frame, illustrations, tiles

if __name__ == "__main__":
    for subject in (tiles, frame, illustrations):
        subject.render()
