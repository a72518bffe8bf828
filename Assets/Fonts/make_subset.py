"""Cuts a font down to printable ASCII and the characters in the game's sources. Needs `hb-subset`.

Usage: python3 make_subset.py FONT OUT SOURCE...
"""

import struct
import subprocess
import sys
from pathlib import Path

# The licence reserves the font's name, so of the name table only the style ("Bold") is kept.
STYLE_NAME_ID = 2


def checksum(data):
    words = struct.iter_unpack(">I", data + bytes(-len(data) % 4))
    return sum(word for (word,) in words) % 2**32


def erase_vendor_tag(path):
    """The four letters that name the font's maker spell the reserved name too."""
    font = bytearray(path.read_bytes())
    os2_entry, head_entry = font.index(b"OS/2"), font.index(b"head")  # In the table directory.
    os2, os2_length = struct.unpack_from(">II", font, os2_entry + 8)
    (head,) = struct.unpack_from(">I", font, head_entry + 8)

    font[os2 + 58 : os2 + 62] = b"NONE"
    struct.pack_into(">I", font, os2_entry + 4, checksum(font[os2 : os2 + os2_length]))
    struct.pack_into(">I", font, head + 8, 0)
    struct.pack_into(">I", font, head + 8, (0xB1B0AFBA - checksum(font)) % 2**32)
    path.write_bytes(font)


def main(font, out, *sources):
    characters = {chr(code) for code in range(0x20, 0x7F)}
    for source in sources:
        characters.update(Path(source).read_text(encoding="utf-8"))
    unicodes = ",".join(f"{ord(character):x}" for character in sorted(characters))
    subprocess.run(
        [
            "hb-subset",
            font,
            f"--unicodes={unicodes}",
            f"--name-IDs={STYLE_NAME_ID}",
            "--no-hinting",
            "--drop-tables+=GSUB,GPOS,GDEF,vhea,vmtx",  # The game places each character by itself.
            f"--output-file={out}",
        ],
        check=True,
    )
    erase_vendor_tag(Path(out))


if __name__ == "__main__":
    main(*sys.argv[1:])
