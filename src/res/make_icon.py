#!/usr/bin/env python3
"""Turns the text picture of the icon into a .ico file: one 32 x 32 image of
16 colours (4 bits a pixel), 744 bytes of image data.

Drawn as text rather than kept as an .ico: the picture stays readable in a
review, and every build makes exactly this 4-bit, 744-byte image, which the
executable's size and the resource tests expect."""
import struct
import sys

SIZE = 32
# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
TRANSPARENT = "."


def read_picture(path):
    colours, rows, in_rows = {}, [], False
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if in_rows:
                rows.append(line)
            elif line.startswith("#") or not line.strip():
                continue
            elif line == "--":
                in_rows = True
            else:
                char, index = line.split()[:2]
                colours[char] = int(index)
    if len(rows) != SIZE or any(len(r) != SIZE for r in rows):
        sys.exit(f"{path}: the picture must be {SIZE} rows of {SIZE} characters")
    for y, row in enumerate(rows):
        for x, char in enumerate(row):
            if char != TRANSPARENT and char not in colours:
                sys.exit(f"{path}: unknown colour {char!r} at column {x + 1} of row {y + 1}")
    return colours, rows


def icon_bytes(colours, rows):
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, 0, 0, 0, 0, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    xor, mask = b"", b""
    for row in reversed(rows):  # bitmaps are stored bottom-up
        indexes = [0 if c == TRANSPARENT else colours[c] for c in row]
        xor += bytes((indexes[i] << 4) | indexes[i + 1] for i in range(0, SIZE, 2))
        bits = "".join("1" if c == TRANSPARENT else "0" for c in row)
        mask += int(bits, 2).to_bytes(SIZE // 8, "big")
    image = header + palette + xor + mask
    assert len(image) == 744
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_icon.py PICTURE.txt OUTPUT.ico")
    data = icon_bytes(*read_picture(sys.argv[1]))
    with open(sys.argv[2], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
