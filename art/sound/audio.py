"""Measuring, shaping and encoding sound. A sound is an array of samples from -1 to 1, with a column for each channel."""

import subprocess

import numpy as np
from scipy import signal

RATE = 44100
_RAW = ["-t", "f32", "-r", str(RATE)]


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(sound):
    """The highest sample, in decibels of full scale."""
    return 20 * np.log10(np.abs(sound).max() + 1e-9)


def _block_powers(sound, seconds):
    """The power of overlapping blocks, weighted for the ear as in ITU-R BS.1770 (K-weighting at 44.1 kHz)."""
    shelf = [1.53084123, -2.65098000, 1.16907908, 1, -1.66365511, 0.71259543]
    rumble = [1, -2, 1, 1, -1.98916967, 0.98919904]
    size = int(seconds * RATE)
    power = (signal.sosfilt([shelf, rumble], sound, axis=0) ** 2).sum(axis=1)
    total = np.cumsum(np.pad(power, size))
    return (total[size:] - total[:-size])[:: size // 4] / size


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def loudness(sound):
    """Integrated loudness in LUFS; pauses do not count."""
    powers = _block_powers(sound, 0.4)
    powers = powers[powers > 1e-7]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def burst_loudness(sound):
    """The loudness of the loudest tenth of a second, which suits short effects."""
    return _lufs(_block_powers(sound, 0.1).max())


def faded(sound, fade_in, fade_out):
    """The sound rising from silence and returning to it; times in seconds."""
    times = np.arange(len(sound)) / RATE
    ramp = np.minimum(times / fade_in, (times[-1] - times) / fade_out).clip(0, 1)
    return sound * (np.sin(ramp * np.pi / 2) ** 2)[:, None]


def processed(sound, effects):
    """The sound through a chain of SoX effects."""
    layout = [*_RAW, "-c", str(sound.shape[1]), "-"]
    samples = _run(["sox", "-R", *layout, *layout, *effects.split()], sound)
    return np.frombuffer(samples, np.float32).reshape(-1, sound.shape[1])


def write_mp3(sound, path, quality):
    """`quality` is LAME's variable bit rate setting, from 0 (best) to 9."""
    wave = path.with_suffix(".wav")
    _run(["sox", "-R", *_RAW, "-c", str(sound.shape[1]), "-", "-b", "24", wave], sound)
    subprocess.run(["lame", "--quiet", "-V", str(quality), "--resample", "44.1", wave, path], check=True)
    wave.unlink()


def read_mp3(path):
    """The sound in stereo, as a player would decode it."""
    wave = subprocess.run(["lame", "--quiet", "--decode", path, "-"], check=True, stdout=subprocess.PIPE).stdout
    samples = subprocess.run(["sox", "-V1", "-t", "wav", "-", *_RAW, "-c", "2", "-"], input=wave, check=True,
                             stdout=subprocess.PIPE).stdout
    return np.frombuffer(samples, np.float32).reshape(-1, 2)


def _run(command, sound):
    return subprocess.run(command, input=sound.astype(np.float32).tobytes(), check=True, stdout=subprocess.PIPE).stdout
