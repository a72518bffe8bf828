"""The music, "Wet Paint": four phrases in G major for felt piano."""

from typing import NamedTuple

BEATS_PER_MINUTE = 80
QUAVER_SECONDS = 60 / BEATS_PER_MINUTE / 2

# A row is a bar, melody then accompaniment. A column is a quaver; on a dot nothing is struck.
# The pedal is down through each bar. Nothing lies below G3, for the sake of small speakers.
BARS = (
    # A question...
    ("B4  .   D5  .   G5  .   .   A5",    "G3  D4  G4  .   B4  .   D4  ."),  # G
    ("B5  .   .   A5  G5  .   E5  . ",    "E4  G4  B4  .   E4  .   G4  ."),  # Em
    ("G5  .   .   E5  D5  .   E5  . ",    "C4  G4  C5  .   E4  .   G4  ."),  # C
    ("D5  .   .   .   .   .   .   . ",    "D4  .   F#4 A4  .   .   F#4 ."),  # D
    # ...and its answer.
    ("B4  .   D5  .   G5  .   .   A5",    "G3  D4  G4  .   B4  .   D4  ."),  # G
    ("B5  .   .   D6  B5  .   G5  . ",    "E4  G4  B4  .   E4  .   G4  ."),  # Em
    ("A5  .   .   E5  D5  .   F#5 . ",    "D4  A4  D5  .   D4  .   A4  ."),  # D
    ("G5  .   .   .   .   .   .   . ",    "G3  D4  G4  B4  D5  .   B4  ."),  # G
    # The bass walks down under a new figure.
    (".   .   E5  G5  C6  .   G5  . ",    "C4  G4  .   .   E4  .   C5  ."),  # C
    ("B5  .   .   A5  G5  .   D5  . ",    "B3  G4  D5  .   D4  .   G4  ."),  # G/B
    (".   .   C5  E5  A5  .   G5  . ",    "A3  E4  .   .   C4  .   E4  ."),  # Am7
    ("F#5 .   .   E5  D5  .   .   . ",    "D4  A4  .   .   F#4 .   A4  ."),  # D
    # The opening returns and sinks home.
    ("B4  .   D5  .   G5  .   .   A5",    "G3  D4  G4  .   B4  .   D4  ."),  # G
    ("B5  .   .   A5  G5  .   E5  . ",    "C4  G4  E5  .   E4  .   G4  ."),  # Cmaj7
    ("D5  .   .   E5  B4  .   A4  . ",    "D4  A4  .   .   F#4 .   D4  ."),  # D6
    ("G4  .   .   .   .   .   .   . ",    "G3  D4  B4  G5  .   .   .   ."),  # G
    # One beat's breath, so that the loop turns in near silence.
    (".   .",                             ".   ."),
)

# Leaning on the first and third beats keeps even quavers from sounding like a machine.
QUAVER_ACCENTS = (1.0, 0.7, 0.85, 0.75, 0.92, 0.7, 0.82, 0.72)


class Note(NamedTuple):
    pitch: str
    start: float  # seconds
    held: float  # seconds until the pedal lifts
    accent: float


def _read(staff):
    bar_start = 0
    for bar in staff:
        quavers = bar.split()
        for place, pitch in enumerate(quavers):
            if pitch != ".":
                start = (bar_start + place) * QUAVER_SECONDS
                held = (len(quavers) - place) * QUAVER_SECONDS
                yield Note(pitch, start, held, QUAVER_ACCENTS[place])
        bar_start += len(quavers)


MELODY = tuple(_read(melody for melody, _ in BARS))
ACCOMPANIMENT = tuple(_read(accompaniment for _, accompaniment in BARS))
SECONDS = sum(len(melody.split()) for melody, _ in BARS) * QUAVER_SECONDS
