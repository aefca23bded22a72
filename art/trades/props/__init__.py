"""The drawn pieces from which tiles and illustrations are composed."""
