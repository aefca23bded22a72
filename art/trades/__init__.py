"""The tiles and the illustrations of the town buildings, farms and ships."""
