"""Plays one voice of a score as a musician would, with accents, breath and a little unevenness, into a MIDI file."""

import math
import struct

# General MIDI programs.
_WINDS = {"flute": 73, "recorder": 74, "panpipe": 75}
_STRINGS = {"guitar": 24, "harp": 46, "dulcimer": 15, "bass": 32}
_DRUM_CHANNEL = 9
_NOTE_ON, _NOTE_OFF, _CONTROL, _PROGRAM, _EXPRESSION = 0x90, 0x80, 0xB0, 0xC0, 11

# Times in seconds.
_LEAD_IN = 0.25
_UNEVENNESS = 0.006
_GRACE = 0.07
_STRUM = 0.028
_SLUR = 0.015
_TONGUE = 0.04
_LAST_RING = 3.0

_SLOWING_PER_BEAT = 0.03


def perform(score, voice, random):
    """The bytes of a MIDI file of that voice alone."""
    channel = _DRUM_CHANNEL if voice.instrument == "drum" else 0
    blown = voice.instrument in _WINDS
    events = [(0, bytes([_PROGRAM | channel, (_WINDS | _STRINGS).get(voice.instrument, 0)]))]

    def sound(key, start, end, velocity):
        events.append((start, bytes([_NOTE_ON | channel, key, round(velocity)])))
        events.append((end, bytes([_NOTE_OFF | channel, key, 0])))

    for index, note in enumerate(voice.notes):
        start = _seconds(score, note.beat) + random.gauss(0, _UNEVENNESS)
        velocity = _velocity(score, note, blown) + random.gauss(0, 2.5)
        if note.grace:
            sound(note.grace, start - _GRACE, start, velocity * 0.8)
        for order, key in enumerate(note.keys):
            later = voice.notes[index + 1 :]
            end = _breath_end(score, note, later) if blown else _ring_end(score, note, key, later)
            sound(key, start + order * _STRUM * (channel != _DRUM_CHANNEL), end, velocity)
        if blown:
            events += _swell(start, _seconds(score, note.beat + note.length))
    return _midi_file(events)


def _seconds(score, beat):
    slowed = max(0, beat - score.slowing_from)
    return _LEAD_IN + (beat + _SLOWING_PER_BEAT * slowed**2 / 2) * 60 / score.tempo


def _velocity(score, note, blown):
    """Leans on downbeats and long notes, and arches over every four bars."""
    accent = (8 if note.beat % score.bar == 0 else 0) + (4 if note.length > 1 else 0)
    arch = 6 * math.sin(math.pi * (note.beat / (4 * score.bar) % 1))
    strum = -4 * (len(note.keys) - 1)
    return (66 + accent * (0.4 if blown else 1) + arch + strum) * math.sqrt(note.dynamic)


def _breath_end(score, note, later):
    """A wind player slurs into a new pitch and tongues a repeated one."""
    repeated = later and later[0].keys == note.keys
    return _seconds(score, note.beat + note.length) + (-_TONGUE if repeated else _SLUR)


def _ring_end(score, note, key, later):
    """A string rings on to the bar line, unless it or the note a step away is plucked before that."""
    if not later:
        return _seconds(score, note.beat + note.length) + _LAST_RING
    bar_end = (note.beat // score.bar + 1) * score.bar
    damped = (other.beat for other in later if any(abs(key - other_key) <= 2 for other_key in other.keys))
    return _seconds(score, min(bar_end, next(damped, bar_end))) - _TONGUE


def _swell(start, end):
    """A held note blooms and then tapers; a short one stays level."""
    depth = min(1.0, max(0.0, end - start - 0.5))
    steps = max(1, int((end - start) / 0.04))
    shares = [step / steps for step in range(steps)]
    return [(start + share * (end - start),
             bytes([_CONTROL, _EXPRESSION, round(108 + depth * (14 * math.sin(math.pi * share) - 30 * share**3))]))
            for share in shares]


def _midi_file(events):
    ticks_per_quarter = 500  # At the default tempo, one tick is a millisecond.
    events = sorted(events, key=lambda event: event[0])
    events.append((events[-1][0] + 1, b"\xff\x2f\x00"))
    track, now = b"", 0
    for seconds, message in events:
        tick = round(seconds * 1000)
        track += _variable_length(tick - now) + message
        now = tick
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks_per_quarter) + b"MTrk" + struct.pack(">I", len(track)) + track


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)
