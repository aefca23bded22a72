"""One small scene for each trade."""
