"""The sound effects, synthesised from wood, strings, metal, water and paper. Their pitches share one pentatonic scale.

An effect is not started again while it plays, so those that come in quick runs are kept very short.
"""

import numpy as np
from scipy import signal

from audio import RATE, burst_loudness, faded, gain
from score import key_of

_LEAD_IN = 256  # Samples of silence, which hold what MP3 smears ahead of an attack.


def _hertz(pitch):
    return 440 * 2 ** ((key_of(pitch) - 69) / 12)


def _times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def _struck(pitch, decay, modes):
    """A ringing body. Each mode is (frequency ratio, strength); the higher ones die sooner."""
    t = _times(7 * decay)
    ring = sum(strength * np.sin(2 * np.pi * _hertz(pitch) * ratio * t) * np.exp(-t * ratio**0.7 / decay)
               for ratio, strength in modes)
    return ring * (1 - np.exp(-t / 0.001))


def _wood(pitch, decay=0.02):
    return _struck(pitch, decay, [(1, 1), (1.58, 0.35), (2.57, 0.4), (4.1, 0.15)])


def _string(pitch, decay=0.16):
    return _struck(pitch, decay, [(n, np.sin(n * np.pi * 0.23) / n**1.5) for n in range(1, 9)])


def _bell(pitch, decay=0.3):
    return _struck(pitch, decay, [(1, 1), (1.004, 0.4), (2, 0.35), (2.76, 0.25), (4.07, 0.1)])


def _coin(decay):
    return _struck("A6", decay, [(1, 1), (1.012, 0.5), (1.73, 0.7), (2.33, 0.6), (3.91, 0.25)])


def _bubble(pitch, decay, rise=0.8):
    """A bubble's note climbs as it nears the surface."""
    t = _times(7 * decay)
    phase = 2 * np.pi * _hertz(pitch) * (t + rise * t**2 / (6 * decay))
    return np.sin(phase) * np.exp(-t / decay) * (1 - np.exp(-t / 0.003))


def _rush(seconds, low, high, crest):
    """Noise between two frequencies, which swells until the share `crest` of its length and then dies away."""
    t = _times(seconds) / seconds
    band = signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos")
    noise = signal.sosfilt(band, np.random.default_rng(low).standard_normal(len(t)))
    return noise / (3 * noise.std()) * np.where(t < crest, t / crest, (1 - t) / (1 - crest)) ** 2


def _run(instrument, pitches, start, step, strength=1.0):
    return [(start + index * step, strength, instrument(pitch)) for index, pitch in enumerate(pitches.split())]


def _mixed(seconds, level, layers):
    """Layers of (start, strength, samples), cut to length and brought to `level` LUFS on two speakers."""
    mix = np.zeros(int(seconds * RATE))
    for start, strength, samples in layers:
        room = mix[int(start * RATE) :][: len(samples)]
        room += strength * samples[: len(room)]
    sound = np.pad(faded(mix[:, None], 0.002, seconds / 3), ((_LEAD_IN, 0), (0, 0)))
    return sound * gain(level - burst_loudness(sound.repeat(2, axis=1)))


def effects():
    """Every effect, by the name of its file."""
    return {
        "buttonSelect": _mixed(0.10, -23, [(0, 1, _wood("D5", 0.016)), (0, 0.5, _wood("D4"))]),
        "partPick": _mixed(0.13, -24, [(0, 0.5, _rush(0.06, 900, 3000, 0.5)), (0.025, 1, _wood("A5", 0.014))]),
        "partSnap": _mixed(0.18, -20, [(0, 0.5, _wood("G5", 0.008)), (0.035, 1, _wood("G4", 0.024)),
                                       (0.035, 0.6, _wood("G3", 0.03))]),
        "partReturn": _mixed(0.30, -23, [(0, 1, _wood("A4", 0.035)), (0.11, 0.8, _wood("D4", 0.04))]),
        "coin3": _mixed(0.17, -25, [(0, 1, _coin(0.03)), (0.052, 0.55, _coin(0.045))]),
        "blup1": _mixed(0.16, -24, [(0, 1, _bubble("G4", 0.028, rise=0.6))]),
        "pop": _mixed(0.08, -23, [(0, 1, _bubble("D5", 0.011)), (0, 0.4, _rush(0.015, 1000, 4000, 0.2))]),
        "appear": _mixed(0.26, -23, _run(lambda pitch: _string(pitch, 0.07), "A4 E5", 0, 0.055)),
        "hide": _mixed(0.12, -27, [(0, 1, _rush(0.11, 500, 1800, 0.25)), (0, 0.5, _bubble("E5", 0.025, rise=-0.25))]),
        "popup": _mixed(0.65, -21, _run(_string, "D4 A4 D5", 0, 0.045)),
        "draw": _mixed(0.32, -27, [(0, 1, _rush(0.24, 700, 2600, 0.55)), (0.12, 0.5, _rush(0.19, 1800, 5000, 0.3))]),
        "timer": _mixed(0.50, -24, [(0, 1, _wood("E6", 0.01)), (0.3, 0.9, _wood("A5", 0.014))]),
        "waterBlup": _mixed(0.60, -20, [(0, 1, _bubble("A3", 0.05)), (0.02, 0.3, _rush(0.4, 600, 3000, 0.1)),
                                        *_run(lambda pitch: _bubble(pitch, 0.02), "E4 D5 A4", 0.15, 0.09, 0.4)]),
        "shipLaunch": _mixed(1.40, -21, [(0, 0.9, _rush(1.2, 250, 1100, 0.25)), (0.2, 0.3, _rush(1.2, 1200, 4200, 0.25)),
                                         *_run(_bell, "A5 A5", 0.05, 0.22, 0.3)]),
        "treasure_found": _mixed(1.60, -19, [*_run(_string, "D4 G4 A4 D5 E5 A5", 0, 0.07),
                                             *_run(_bell, "D6 A6", 0.44, 0.12, 0.35)]),
        "fireworks": _mixed(1.70, -20, [(0, 0.25, _rush(0.45, 1500, 3200, 0.8)), (0.42, 1, _wood("D2", 0.12)),
                                        (0.42, 1, _rush(0.7, 120, 900, 0.02)),
                                        *_run(lambda pitch: _bell(pitch, 0.05), "A6 E6 G6 D6 E6 A5 D6", 0.62, 0.115, 0.14)]),
    }
