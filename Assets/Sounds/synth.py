"""Oscillators, envelopes and a small room. A sound is a list of samples between -1 and 1."""

import math
import random
from typing import NamedTuple

SAMPLE_RATE = 24000

SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# Delays in samples. They are prime, so that their echoes seldom coincide and ring.
ECHO_DELAYS = (613, 743, 863, 997, 1123, 1259)
DIFFUSER_DELAYS = (211, 67)
DIFFUSER_FEEDBACK = 0.6


class Partial(NamedTuple):
    """One dying sine wave of a timbre."""

    ratio: float  # to the frequency of the note
    level: float
    decay: float  # seconds to fall to 1/e


def to_samples(seconds):
    return round(seconds * SAMPLE_RATE)


def frequency(note):
    """The frequency in hertz of a note written like "G4" or "F#5"."""
    letter, sharps, octave = note[0], note.count("#"), int(note[-1])
    return 440 * 2 ** (octave - 4 + (SEMITONES_FROM_A[letter] + sharps) / 12)


def silence(seconds):
    return [0.0] * to_samples(seconds)


def tone(note, timbre, seconds):
    """A struck note, left to ring. Its ends are raw: pass it through `faded`."""
    sound = silence(seconds)
    for ratio, level, decay in timbre:
        turn = math.tau * frequency(note) * ratio / SAMPLE_RATE
        fall = -1 / (decay * SAMPLE_RATE)
        mix_into(sound, [math.sin(turn * i) * math.exp(fall * i) for i in range(len(sound))], level)
    return sound


def noise(seconds, seed):
    rng = random.Random(seed)
    return [2 * rng.random() - 1 for _ in range(to_samples(seconds))]


def band_passed(sound, hertz, sharpness):
    """Keeps the band round `hertz`, which is `hertz / sharpness` wide."""
    tuning = 2 * math.sin(math.pi * hertz / SAMPLE_RATE)
    low = band = 0.0
    filtered = []
    for sample in sound:
        low += tuning * band
        band += tuning * (sample - low - band / sharpness)
        filtered.append(band)
    return filtered


def faded(sound, attack, release):
    """Eases in from zero over `attack` seconds and out to zero over `release` seconds."""
    shaped = list(sound)
    for i, gain in enumerate(_ease_in(attack)):
        shaped[i] *= gain
    for i, gain in enumerate(_ease_in(release)):
        shaped[-1 - i] *= gain
    return shaped


def normalised(sound, peak):
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]


def mix_into(track, sound, gain=1.0, at=0.0):
    """Adds `sound` to `track` from `at` seconds on, lengthening the track if need be."""
    start = to_samples(at)
    end = start + len(sound)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [old + gain * new for old, new in zip(track[start:end], sound)]


def in_room(sound, wet, ring):
    """Adds reverberation that takes `ring` seconds to fall by 60 dB, and is that much longer."""
    dry = sound + silence(ring)
    echoes = [_echoes(dry, delay, 0.001 ** (delay / to_samples(ring))) for delay in ECHO_DELAYS]
    room = list(map(sum, zip(*echoes)))
    for delay in DIFFUSER_DELAYS:
        room = _diffused(room, delay)
    mix_into(dry, room, wet / len(ECHO_DELAYS))
    return dry


def looped(sound, seconds):
    """Cuts a loop and lays what rings on past its end over its start, so it has no seam."""
    length = to_samples(seconds)
    loop = sound[:length]
    mix_into(loop, sound[length:])
    return loop


def _ease_in(seconds):
    length = to_samples(seconds)
    return [math.sin(math.pi / 2 * i / length) ** 2 for i in range(length)]


def _echoes(sound, delay, feedback):
    """A comb filter: the repeats of a sound, without the sound itself."""
    repeats = [0.0] * delay
    for i in range(len(sound) - delay):
        repeats.append(sound[i] + feedback * repeats[i])
    return repeats


def _diffused(sound, delay):
    """An all-pass filter: smears echoes together without colouring them."""
    gain = DIFFUSER_FEEDBACK
    repeats = _echoes(sound, delay, gain)
    return [(1 - gain**2) * repeat - gain * now for now, repeat in zip(sound, repeats)]
