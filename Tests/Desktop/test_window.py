"""Plays the real executable with a real mouse, on a virtual display.

Usage: python3 test_window.py PIGMENT
"""

import contextlib
import os
import resource
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from virtual_display import virtual_display

WIDTH, HEIGHT = 540, 960
RED, INK, CARD, EMPTY_CELL = 0xE50B21, 0x161616, 0xFFFFFF, 0xE5E5E5
WHEEL_UP, WHEEL_DOWN = 4, 5  # To X, these are mouse buttons.
SECOND_OF_SILENCE = bytes(2 * 24000)


def to_pixel(x, y):
    return WIDTH // 2 + x // 2, HEIGHT // 2 - y // 2


def wait_until(condition, what):
    deadline = time.monotonic() + 30
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.02)


class CommandLine(unittest.TestCase):
    def run_game(self, *options):
        return subprocess.run([PIGMENT, *options], capture_output=True, text=True, env={})

    def test_help_and_version_need_no_display(self):
        for option, expected in ("--help", "--save FILE"), ("--version", "pigment 1."):
            result = self.run_game(option)
            self.assertEqual(result.returncode, 0)
            self.assertIn(expected, result.stdout)

    def test_a_bad_option_gets_the_usage_line(self):
        sizes = [["--size", size] for size in ("540", "0x9", "5x5x", "x", "99999999999x1")]
        for options in [["--fast"], ["--save"], *sizes]:
            result = self.run_game(*options)
            self.assertEqual(result.returncode, 2, options)
            self.assertIn("usage: pigment", result.stderr)

    def test_no_display_gets_one_line(self):
        result = self.run_game()
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\Apigment: no display.*\n\Z")


class Window(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.save = self.folder / "pigment/save.db"
        self.display = self.enterContext(virtual_display(WIDTH, HEIGHT))
        self.environment = {
            "DISPLAY": self.display.name,
            "XDG_DATA_HOME": str(self.folder),
            "LC_ALL": "C.UTF-8",
            "ASAN_OPTIONS": "detect_leaks=0",  # The system's libraries keep memory to the end.
        }

    def launch(self, **variables):
        game = subprocess.Popen(
            [PIGMENT, "--size", f"{WIDTH}x{HEIGHT}"],
            env=self.environment | variables,
            cwd=self.folder,
            stderr=subprocess.PIPE,
            text=True,
        )
        self.addCleanup(self.enterContext(game).kill)
        self.wait_for_colour(-280, -200, RED)
        return game

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.check_output(command, env=os.environ | self.environment, text=True)

    def on_window(self, *arguments):
        return self.xdotool("search", "--onlyvisible", "--class", "pigment", *arguments)

    def title(self):
        return self.on_window("getwindowname")

    def click(self, x, y):
        self.xdotool("mousemove", *to_pixel(x, y), "click", 1)

    def colour_at(self, x, y):
        return self.display.colour_at(*to_pixel(x, y))

    def wait_for_colour(self, x, y, colour):
        wait_until(lambda: self.colour_at(x, y) == colour, f"#{colour:06x} at {x}, {y}")

    def database(self):
        return contextlib.closing(sqlite3.connect(self.save, isolation_level=None))

    def stored(self):
        with self.database() as database:
            return dict(database.execute("SELECT key, value FROM store"))

    def leave_main_screen(self, button_y):
        self.click(0, button_y)
        wait_until(lambda: self.colour_at(-280, -200) != RED, "the next screen")

    def wait_for_another_frame(self):
        """Holds the restart button down until that shows, and lets go beside it."""
        face = self.colour_at(400, -800)
        self.xdotool("mousemove", *to_pixel(400, -800), "mousedown", 1)
        wait_until(lambda: self.colour_at(400, -800) != face, "the pressed button")
        self.xdotool("mousemove", *to_pixel(400, -650), "mouseup", 1)

    def select_paint_in_level_1(self):
        self.leave_main_screen(-200)
        self.click(-300, 300)
        self.wait_for_colour(0, -300, RED)
        self.wait_for_another_frame()  # Taps are ignored until a frame after the reveal.
        self.click(0, -300)
        self.wait_for_colour(0, -198, CARD)  # The selection marker.

    def win_level_1(self):
        self.select_paint_in_level_1()
        self.click(0, 0)
        self.wait_for_colour(0, -300, EMPTY_CELL)

    def test_a_win_outlasts_a_kill(self):
        game = self.launch(SDL_AUDIODRIVER="missing")
        self.win_level_1()
        game.kill()
        self.assertEqual(game.communicate()[1], "")
        progress = {"Level_Unlock_classic": 2, "GameMinSteps_classic_1": 1}
        self.assertEqual(self.stored(), {"Set": "classic", "Level_Num": 1} | progress)

    def test_a_locked_file_is_reported_and_written_later(self):
        game = self.launch()
        with self.database() as other:
            other.execute("BEGIN EXCLUSIVE")
            self.win_level_1()
            wait_until(lambda: "progress is not being saved" in self.title(), "the warning")
        wait_until(lambda: self.title() == "瓦萝诺茵\n", "the usual title")
        self.assertEqual(self.stored()["Level_Unlock_classic"], 2)
        game.terminate()
        self.assertIn("progress is not being saved", game.communicate()[1])
        self.assertEqual(game.returncode, 0)

    def test_the_first_picture_has_the_trouble_with_the_save_in_its_title(self):
        def make_foreign():
            with self.database() as other:
                other.execute("CREATE TABLE notes(text)")

        self.save.parent.mkdir()
        for prepare, notice in (
            (lambda: self.save.write_text("no database"), "damaged and set aside"),
            (make_foreign, "not a save"),
            (self.save.mkdir, "could not be read"),
        ):
            self.save.unlink(missing_ok=True)
            prepare()
            game = self.launch()
            self.assertIn(notice, self.title())
            game.kill()
            self.wait_for_colour(-280, -200, 0)

    def test_neither_a_size_limit_nor_a_closed_pipe_ends_the_game(self):
        game = self.launch()
        resource.prlimit(game.pid, resource.RLIMIT_FSIZE, (2048, 2048))
        game.stderr.close()
        self.win_level_1()
        wait_until(lambda: "progress is not being saved" in self.title(), "the warning")
        game.terminate()
        self.assertEqual(game.wait(), 0)

    def test_a_minimised_window_stays_down_while_the_game_draws(self):
        self.launch()
        self.win_level_1()
        self.on_window("windowunmap", "--sync")
        time.sleep(1)  # The win panel appears meanwhile.
        self.assertEqual(self.colour_at(0, 0), 0)

    def test_there_is_ink_where_a_label_stands(self):
        self.launch()
        square = [(x, up) for x in range(-60, 60, 2) for up in range(-60, 60, 2)]
        for label, y in ("the bold title", 60), ("a button's caption", -600):
            wait_until(lambda: any(self.colour_at(x, y + up) == INK for x, up in square), label)

    def test_the_picture_follows_a_resize(self):
        self.launch()
        self.select_paint_in_level_1()  # The game is then at rest: nothing else makes it draw.
        for zoom in 2, 0.5:
            width, height = int(WIDTH * zoom), int(HEIGHT * zoom)
            self.on_window("windowsize", width, height)
            self.on_window("windowmove", "--", (WIDTH - width) // 2, (HEIGHT - height) // 2)
            self.wait_for_colour(0, int(-300 * zoom), RED)

    def test_the_wheel_scrolls_the_list_down_and_up(self):
        self.launch()
        with self.database() as database:
            database.execute("INSERT INTO store VALUES('Level_Unlock_classic', 6)")
        self.leave_main_screen(-410)
        self.wait_for_colour(400, 610, CARD)  # Only the first row is achieved, and so white.
        self.xdotool("click", "--repeat", 3, WHEEL_DOWN)
        wait_until(lambda: self.colour_at(400, 610) != CARD, "a later row")
        self.xdotool("click", "--repeat", 3, WHEEL_UP)
        self.wait_for_colour(400, 610, CARD)

    def test_the_music_plays_until_it_is_switched_off_and_effects_play_on(self):
        recording = self.folder / "sound.raw"
        self.launch(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(recording))
        wait_until(lambda: recording.exists() and len(set(recording.read_bytes())) > 200, "music")

        self.leave_main_screen(-600)
        self.click(0, -220)
        wait_until(lambda: recording.read_bytes().endswith(SECOND_OF_SILENCE), "silence")
        recorded = recording.stat().st_size
        self.click(0, 220)
        wait_until(lambda: any(recording.read_bytes()[recorded:]), "the button's sound")


if __name__ == "__main__":
    PIGMENT = os.path.abspath(sys.argv.pop(1))
    unittest.main()
