"""Records each voice of a score with FluidSynth and mixes the recordings in a small hall."""

import os
import random
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from audio import RATE, faded, gain, loudness, processed
from performance import perform
from score import read_score

_SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
_VOICE_LOUDNESS = -26
_PIECE_LOUDNESS = -20
_HALL = "highpass 45 treble -3 5000 reverb 62 55 85 90 18 -4"
_SILENCE = gain(-56)


def record_piece(path):
    score = read_score(path)
    tracks = [_placed(_record(perform(score, voice, random.Random(name))), voice) for name, voice in score.voices.items()]
    mix = np.zeros((max(map(len, tracks)), 2))
    for track in tracks:
        mix[: len(track)] += track
    mix = processed(mix, _HALL)
    mix = mix * gain(_PIECE_LOUDNESS - loudness(mix))
    end = np.flatnonzero(np.abs(mix).max(axis=1) > _SILENCE)[-1]
    return faded(mix[:end], 0.1, 1.5)


def _record(midi):
    with tempfile.TemporaryDirectory() as folder:
        source, take = Path(folder, "voice.mid"), Path(folder, "voice.raw")
        source.write_bytes(midi)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-T", "raw", "-O", "float", "-F", take, _SOUND_FONT, source], check=True)
        return np.fromfile(take, np.float32).reshape(-1, 2)


def _placed(track, voice):
    """The track at the level and in the place that the score gives its voice."""
    angle = (voice.pan + 1) * np.pi / 4
    panned = track.mean(axis=1, keepdims=True) * [np.cos(angle), np.sin(angle)]
    return panned * gain(_VOICE_LOUDNESS + voice.level - loudness(panned))
