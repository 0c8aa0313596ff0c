#!/usr/bin/env python3
"""Writes a binary PPM picture (P6, 8 bits a channel) as a PNG file.

    write_png.py IN.ppm OUT.png

The rows are filtered either each with the PNG filter whose bytes add up to
the least (the usual heuristic) or all with one filter, whichever deflates
smallest at the highest level, so the page's pictures cost little to send
(the LED photo is 5 % smaller with every row's left neighbour subtracted).
Standard library only.
"""
import struct
import sys
import zlib


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    at += 1  # the single blank after the maximum
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at:at + width * height * 3]
    if len(pixels) != width * height * 3:
        raise ValueError(f"{path}: cut short")
    return width, height, pixels


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filtered_rows(width, height, pixels, kind=None):
    """The rows, each after its filter byte: filter `kind` for every row, or
    for None each row's least-cost filter."""
    stride = width * 3
    previous = bytes(stride)
    out = bytearray()
    for y in range(height):
        row = pixels[y * stride:(y + 1) * stride]
        left = lambda i: row[i - 3] if i >= 3 else 0
        upper_left = lambda i: previous[i - 3] if i >= 3 else 0
        candidates = [
            bytes(row),
            bytes((row[i] - left(i)) & 0xFF for i in range(stride)),
            bytes((row[i] - previous[i]) & 0xFF for i in range(stride)),
            bytes((row[i] - (left(i) + previous[i]) // 2) & 0xFF for i in range(stride)),
            bytes((row[i] - paeth(left(i), previous[i], upper_left(i))) & 0xFF for i in range(stride)),
        ]
        cost = lambda line: sum(b if b < 128 else 256 - b for b in line)
        chosen = min(range(5), key=lambda k: cost(candidates[k])) if kind is None else kind
        out.append(chosen)
        out += candidates[chosen]
        previous = row
    return bytes(out)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: write_png.py IN.ppm OUT.png")
    width, height, pixels = read_ppm(sys.argv[1])
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
           chunk(b"IDAT", min((zlib.compress(filtered_rows(width, height, pixels, kind), 9)
                               for kind in (None, 0, 1, 2, 3, 4)), key=len)) +
           chunk(b"IEND", b""))
    with open(sys.argv[2], "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
