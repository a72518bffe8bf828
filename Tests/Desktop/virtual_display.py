"""An X display without a monitor, whose pixels can be read."""

import contextlib
import mmap
import subprocess
import tempfile
from typing import NamedTuple


class Display(NamedTuple):
    name: str  # For the DISPLAY variable.
    width: int
    memory: mmap.mmap
    first_pixel: int

    def colour_at(self, column, row):
        """As 0xRRGGBB."""
        start = self.first_pixel + 4 * (row * self.width + column)
        return int.from_bytes(self.memory[start : start + 3], "little")


@contextlib.contextmanager
def virtual_display(width, height):
    with tempfile.TemporaryDirectory() as folder:
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24"]
        command += ["-fbdir", folder, "-noreset", "-nocursor"]
        with subprocess.Popen(command, stdout=subprocess.PIPE) as server:
            try:
                name = f":{int(server.stdout.readline())}"
                with open(f"{folder}/Xvfb_screen0", "rb") as file:
                    memory = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
                yield Display(name, width, memory, len(memory) - 4 * width * height)
            finally:
                server.terminate()
