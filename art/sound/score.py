"""Reads the scores in scores/. A line is a comment (#) or one of these:

    tempo N                                 beats a minute
    bar N                                   beats in a bar
    voice NAME INSTRUMENT level DB pan P    a player; P runs from -1 (left) to 1
    chord NAME PITCH...                     a voicing, lowest note first
    changes NAME CHORD...                   one chord to a bar
    phrase NAME NOTE... | NOTE...           bars of notes; naming a phrase again continues it
    section CHANGES DYNAMIC [slowing]       the next part of the piece, followed by indented lines:
        VOICE PHRASE...                     repeated to fill the section; "tune-12" is an octave lower

A note is a pitch (F#4), a note of the bar's chord (1 is its lowest), a drum stroke or a rest (r). It lasts one beat,
or N with ":N". "A+B" sounds both, and "A'B" puts the grace note A before B.
"""

import re
from dataclasses import dataclass, field
from itertools import cycle

_STROKES = {"dum": 64, "tek": 63, "ka": 62, "zil": 54, "shake": 82}
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


@dataclass
class Note:
    beat: float
    length: float
    keys: list
    grace: int | None
    dynamic: float


@dataclass
class Voice:
    instrument: str
    level: float
    pan: float
    notes: list = field(default_factory=list)


@dataclass
class Score:
    tempo: float = 0
    bar: int = 0
    slowing_from: float = float("inf")
    voices: dict = field(default_factory=dict)


def key_of(pitch):
    """The MIDI key of a pitch such as "Bb3"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch).groups()
    return 12 * (int(octave) + 1) + _SEMITONES[letter] + _ACCIDENTALS[accidental]


def read_score(path):
    reader = _Reader()
    for line in path.read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            first, *rest = line.split()
            if line.startswith(" "):
                reader.play(first, rest)
            else:
                getattr(reader, first)(*rest)
    return reader.score


class _Reader:
    """Has one method for each kind of line."""

    def __init__(self):
        self.score = Score()
        self._chords, self._changes, self._phrases = {}, {}, {}
        self._start, self._harmony, self._dynamic = 0, [], 1.0

    def tempo(self, beats):
        self.score.tempo = float(beats)

    def bar(self, beats):
        self.score.bar = int(beats)

    def voice(self, name, instrument, *settings):
        values = {setting: float(value) for setting, value in zip(settings[::2], settings[1::2])}
        self.score.voices[name] = Voice(instrument, **values)

    def chord(self, name, *pitches):
        self._chords[name] = [key_of(pitch) for pitch in pitches]

    def changes(self, name, *chords):
        self._changes[name] = [self._chords[chord] for chord in chords]

    def phrase(self, name, *words):
        for text in " ".join(words).split("|"):
            bar = [(sound, float(length or 1)) for sound, _, length in (note.partition(":") for note in text.split())]
            if sum(length for _, length in bar) != self.score.bar:
                raise ValueError(f"phrase {name}: '{text.strip()}' does not fill one bar")
            self._phrases.setdefault(name, []).append(bar)

    def section(self, changes, dynamic, slowing=None):
        self._start += len(self._harmony) * self.score.bar
        self._harmony, self._dynamic = self._changes[changes], float(dynamic)
        if slowing:
            self.score.slowing_from = min(self.score.slowing_from, self._start)

    def play(self, voice, phrases):
        bars = []
        for phrase in phrases:
            name, shift = re.fullmatch(r"([A-Za-z]+)([+-]\d+)?", phrase).groups()
            bars += [(bar, int(shift or 0)) for bar in self._phrases[name]]
        beat = self._start
        for chord, (bar, shift) in zip(self._harmony, cycle(bars)):
            for sound, length in bar:
                if sound != "r":
                    grace, _, main = sound.rpartition("'")
                    keys = [_resolve(name, chord) + shift for name in main.split("+")]
                    grace_key = key_of(grace) + shift if grace else None
                    self.score.voices[voice].notes.append(Note(beat, length, keys, grace_key, self._dynamic))
                beat += length


def _resolve(name, chord):
    if name.isdigit():
        return chord[int(name) - 1]
    return _STROKES.get(name) or key_of(name)
