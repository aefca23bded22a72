"""Renders the controls and the playing pieces into res/."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from pieces import atlas, controls, emblems, goods, panels, ships, workers

if __name__ == "__main__":
    for subject in (atlas, controls, panels, workers, goods, emblems, ships):
        subject.render()
