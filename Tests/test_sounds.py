"""Checks the files that make_sounds.py wrote.

Usage: python3 test_sounds.py OUT_DIR
"""

import io
import subprocess
import sys
import unittest
import wave
from array import array
from pathlib import Path

SAMPLE_RATE = 24000
SAMPLES_PER_FRAME = SAMPLE_RATE // 60
FULL_SCALE = 32767
INAUDIBLE = FULL_SCALE // 1000  # -60 dB
AUDIBLE = FULL_SCALE // 10  # -20 dB


def read_wav(data):
    with wave.open(io.BytesIO(data)) as file:
        if (file.getnchannels(), file.getsampwidth(), file.getframerate()) != (1, 2, SAMPLE_RATE):
            raise ValueError(f"not mono, 16-bit and {SAMPLE_RATE} Hz: {file.getparams()}")
        return array("h", file.readframes(file.getnframes()))


def read_flac(path):
    return read_wav(subprocess.check_output(["flac", "--silent", "--decode", "--stdout", path]))


def peak(samples):
    return max(map(abs, samples))


def peak_when_played_every_frame(samples):
    """Assumes the worst: that overlapping copies never cancel."""
    return max(sum(map(abs, samples[i::SAMPLES_PER_FRAME])) for i in range(SAMPLES_PER_FRAME))


class SoundsTest(unittest.TestCase):
    out_dir: Path

    @classmethod
    def setUpClass(cls):
        cls.music = read_flac(cls.out_dir / "music.flac")
        cls.effects = {
            name: read_wav((cls.out_dir / f"{name}.wav").read_bytes())
            for name in ("button", "dab", "refusal")
        }

    def test_music_is_audible_and_lasts_half_a_minute(self):
        self.assertGreater(peak(self.music), AUDIBLE)
        self.assertGreaterEqual(len(self.music), 30 * SAMPLE_RATE)

    def test_music_starts_and_loops_without_a_click(self):
        self.assertLess(abs(self.music[0]), INAUDIBLE)
        ending = self.music[-SAMPLES_PER_FRAME:]
        steepest_step = peak(after - before for before, after in zip(ending, ending[1:]))
        self.assertLessEqual(abs(self.music[0] - self.music[-1]), steepest_step)

    def test_effects_start_and_end_at_zero_and_stand_above_the_music(self):
        for name, samples in self.effects.items():
            with self.subTest(name):
                self.assertEqual((samples[0], samples[-1]), (0, 0))
                self.assertGreater(peak(samples), peak(self.music))

    def test_busiest_moment_does_not_clip(self):
        loudest = (
            peak(self.music)
            + peak_when_played_every_frame(self.effects["dab"])
            + peak(self.effects["refusal"])
            + 2 * peak(self.effects["button"])
        )
        self.assertLessEqual(loudest, FULL_SCALE)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SoundsTest.out_dir = Path(sys.argv.pop(1))
    unittest.main()
