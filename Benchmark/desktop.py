"""Measures the desktop game on a virtual display, beside a small and well-made native puzzle.

Usage: python3 desktop.py BUILD_DIR
"""

import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.append(str(Path(__file__).parent.parent / "Tests/Desktop"))
from virtual_display import virtual_display  # noqa: E402

WIDTH, HEIGHT = 540, 960
LAUNCHES = 7
REST_SECONDS = 5


def status(process, field):
    """Of the process's main thread."""
    text = Path(f"/proc/{process.pid}/task/{process.pid}/status").read_text()
    return int(re.search(rf"^{field}:\s*(\d+)", text, re.MULTILINE)[1])


def wake_ups(process):
    kinds = "voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"
    return sum(status(process, kind) for kind in kinds)


def launch(command, home, display, rest_seconds=0):
    """Returns the seconds to the first picture, the resident MiB and the wake-ups at rest."""
    while display.colour_at(100, 100) != 0:  # The window of an earlier launch.
        time.sleep(0.01)

    # The dummy device has the game decode and mix its music on any machine.
    environment = {"DISPLAY": display.name, "HOME": home, "SDL_AUDIODRIVER": "dummy"}
    start = time.monotonic()
    with subprocess.Popen(command, env=environment, stderr=subprocess.DEVNULL) as process:
        while display.colour_at(100, 100) == 0:
            if process.poll() is not None:
                sys.exit(f"{command[0]} did not start")
            time.sleep(0.001)
        seconds = time.monotonic() - start

        time.sleep(1.5)
        memory, before = status(process, "VmRSS") / 1024, wake_ups(process)
        time.sleep(rest_seconds)
        woken = wake_ups(process) - before
        process.kill()
    return seconds, memory, woken


def launch_cold_and_warm(command, home):
    """On a new display, and then on the same one again."""
    with virtual_display(WIDTH, HEIGHT) as display:
        return launch(command, home, display), launch(command, home, display)


def compare(pairs):
    """Prints the medians of pairs of launches: the game's and the yardstick's."""
    for index, (what, unit) in enumerate([("first picture", "s"), ("resident memory", "MiB")]):
        ours, theirs = (statistics.median(run[index] for run in runs) for runs in zip(*pairs))
        ratio = ours / theirs
        print(f"  {what}: {ours:.3g} {unit}, sgt-flood {theirs:.3g} {unit}, ratio {ratio:.2f}")


def main(build):
    game = [f"{build}/pigment", "--size", f"{WIDTH}x{HEIGHT}"]
    yardstick = ["/usr/games/sgt-flood"]
    with tempfile.TemporaryDirectory() as home:
        cold, warm = [], []
        for _ in range(LAUNCHES):
            ours, theirs = launch_cold_and_warm(game, home), launch_cold_and_warm(yardstick, home)
            cold.append((ours[0], theirs[0]))
            warm.append((ours[1], theirs[1]))
        print(f"First launch on a new display, median of {LAUNCHES}", end=" ")
        print("(to reach: 0.7 of the time, 0.5 of the memory)")
        compare(cold)
        print(f"Launch on a display where it has run before, as on a desktop, median of {LAUNCHES}")
        compare(warm)

        with virtual_display(WIDTH, HEIGHT) as display:
            woken = launch(game, home, display, REST_SECONDS)[2]
        print(f"Wake-ups of the main thread in {REST_SECONDS} s at rest (to reach: 0): {woken}")

        with virtual_display(1080, 1920) as display:
            environment = os.environ | {"DISPLAY": display.name}
            subprocess.run([f"{build}/benchmark", f"{home}/frames.db"], env=environment, check=True)


if __name__ == "__main__":
    main(sys.argv[1])
