"""Makes Pigment's music and effects, the same on every run. Needs the `flac` command.

Usage: python3 make_sounds.py OUT_DIR
"""

import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import score
import synth
from synth import Partial

# The game simply sums its sounds. These peaks leave room for its busiest moment: the music, a new
# dab on every frame, a refusal and two buttons.
MUSIC_PEAK = 0.15
DAB_PEAK = 0.18
BUTTON_PEAK = 0.19
REFUSAL_PEAK = 0.21

# High partials die first, as on a real string.
FELT_PIANO = (
    Partial(1, 1.0, 0.9),
    Partial(2, 0.3, 0.55),
    Partial(3.003, 0.1, 0.3),
    Partial(4.01, 0.04, 0.12),
)
# A phone's speaker loses the fundamental of a low note; the ear restores it from strong overtones.
LOW_FELT_PIANO = (
    Partial(1, 0.8, 1.0),
    Partial(2, 0.6, 0.8),
    Partial(3.003, 0.28, 0.5),
    Partial(4.01, 0.1, 0.3),
)
WOOD = (Partial(1, 1.0, 0.025), Partial(2, 0.2, 0.012), Partial(4, 0.08, 0.005))
HUM = (Partial(1, 1.0, 0.08), Partial(2, 0.4, 0.06), Partial(3, 0.12, 0.04))

HAMMER_SECONDS = 0.007
DAMPER_SECONDS = 0.35


def button():
    """A wooden tap on the music's keynote."""
    return synth.faded(synth.tone("G5", WOOD, 0.09), attack=0.002, release=0.04)


def dab():
    """A puff of bristles, barely pitched and with no hard edge, so a run of them is one stroke."""
    seconds = 0.06
    bristles = synth.noise(seconds, seed=3)
    for _ in range(3):  # A single pass would leave a tiring hiss.
        bristles = synth.band_passed(bristles, synth.frequency("D6"), sharpness=0.9)
    sound = synth.normalised(bristles, 1.0)
    synth.mix_into(sound, synth.tone("D5", WOOD, seconds), gain=0.6)
    return synth.faded(sound, attack=0.01, release=0.05)


def refusal():
    """Two notes falling a minor third, like a murmured "uh-uh"."""
    sound = []
    for pitch, start, seconds in (("D5", 0.0, 0.13), ("B4", 0.12, 0.21)):
        note = synth.faded(synth.tone(pitch, HUM, seconds), attack=0.012, release=seconds / 2)
        synth.mix_into(sound, note, at=start)
    return sound


def music():
    track = played(score.MELODY, FELT_PIANO)
    synth.mix_into(track, played(score.ACCOMPANIMENT, LOW_FELT_PIANO), gain=0.4)
    return synth.looped(synth.in_room(track, wet=0.25, ring=1.5), score.SECONDS)


def played(notes, timbre):
    # Tones are slow to make, so each pitch is made once and cut to length for every note.
    longest = max(note.held for note in notes) + DAMPER_SECONDS
    tones = {pitch: synth.tone(pitch, timbre, longest) for pitch in {note.pitch for note in notes}}
    track = []
    for note in notes:
        ringing = tones[note.pitch][: synth.to_samples(note.held + DAMPER_SECONDS)]
        damped = synth.faded(ringing, HAMMER_SECONDS, DAMPER_SECONDS)
        synth.mix_into(track, damped, note.accent, at=note.start)
    return track


def write_wav(path, sound, peak):
    samples = [round(sample * 32767) for sample in synth.normalised(sound, peak)]
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(synth.SAMPLE_RATE)
        file.writeframes(struct.pack(f"{len(samples)}h", *samples))


def write_flac(path, sound, peak):
    with tempfile.TemporaryDirectory() as scratch:
        source = Path(scratch) / "source.wav"
        write_wav(source, sound, peak)
        options = ["--silent", "--force", "--best", "--no-padding", "--no-seektable"]
        subprocess.run(["flac", *options, "-o", path, source], check=True)


def main(out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    write_wav(out_dir / "button.wav", button(), BUTTON_PEAK)
    write_wav(out_dir / "dab.wav", dab(), DAB_PEAK)
    write_wav(out_dir / "refusal.wav", refusal(), REFUSAL_PEAK)
    write_flac(out_dir / "music.flac", music(), MUSIC_PEAK)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
