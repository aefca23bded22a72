"""The controls and the playing pieces."""
