"""Renders the music and the effects into res/sound/, and prints what the encoded files measure."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from audio import RATE, burst_loudness, loudness, peak, read_mp3, write_mp3
from effects import effects
from kit.raster import ART, RES
from music import record_piece

_MUSIC_QUALITY = 5
_EFFECT_QUALITY = 2
_EDGE = 16  # samples


def publish(name, sound, quality, measure):
    path = RES / "sound" / f"{name}.mp3"
    path.parent.mkdir(exist_ok=True)
    write_mp3(sound, path, quality)
    heard = read_mp3(path)
    edges = max(peak(heard[:_EDGE]), peak(heard[-_EDGE:]))
    print(f"{name:15} {len(heard) / RATE:6.2f} s {measure(heard):6.1f} LUFS  peak {peak(heard):5.1f} dB  edges {edges:4.0f} dB")


def main():
    for score in sorted((ART / "sound" / "scores").glob("*.score")):
        publish(score.stem, record_piece(score), _MUSIC_QUALITY, loudness)
    for name, sound in effects().items():
        publish(name, sound, _EFFECT_QUALITY, burst_loudness)


if __name__ == "__main__":
    main()
