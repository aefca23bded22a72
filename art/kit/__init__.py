"""What all the game's pictures share: the palette, SVG drawing, rasterising and contact sheets."""
