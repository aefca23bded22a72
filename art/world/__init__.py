"""The world of the game: its chart, its ports and its cover."""
