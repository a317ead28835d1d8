#!/usr/bin/env python3
"""Tiles screen shots into one contact sheet PNG, each shot halved and
captioned with its name (the screen id). Plain Python, no extra packages.

    tools/contact_sheet.py OUT.png SHOT.png [SHOT.png ...]

Reads the 8-bit RGB and RGBA PNG files the headless driver's `shot` writes.
"""
import multiprocessing
import os
import struct
import sys
import zlib

COLUMNS = 6
SCALE = 2  # each shot is shown at half its size
CAPTION = 18  # pixels above each shot for its name
GAP = 8
BACKGROUND = (24, 28, 36)
INK = (240, 236, 224)

# A 3 x 5 pixel font for the captions: digits, a few letters and signs.
GLYPHS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001010010010", "8": "111101111101111",
    "9": "111101111001111", "a": "010101111101101", "b": "110101110101110",
    "c": "011100100100011", "d": "110101101101110", "e": "111100110100111",
    "f": "111100110100100", "g": "011100101101011", "h": "101101111101101",
    "i": "111010010010111", "k": "101101110101101", "l": "100100100100111",
    "m": "101111111101101", "n": "110101101101101", "o": "010101101101010",
    "p": "110101110100100", "r": "110101110101101", "s": "011100010001110",
    "t": "111010010010010", "u": "101101101101111", "v": "101101101101010",
    "w": "101101111111101", "x": "101101010101101", "y": "101101010010010",
    "-": "000000111000000", "_": "000000000000111", ".": "000000000000010",
    " ": "000000000000000",
}


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG file")
    pos, idat = 8, []
    width = height = depth = colour = interlace = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        pos += 12 + length
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(path + ": only 8-bit RGB or RGBA, not interlaced")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    if bpp == 4:
        rows = [bytearray(b for i in range(0, stride, 4) for b in row[i:i + 3]) for row in rows]
    return width, height, rows


def halve(width, height, rows):
    """Averages each SCALE x SCALE block of pixels."""
    w, h = width // SCALE, height // SCALE
    n = SCALE * SCALE
    out = []
    for y in range(h):
        sums = [0] * (w * 3)
        for dy in range(SCALE):
            row = rows[y * SCALE + dy]
            for x in range(w):
                base = x * SCALE * 3
                for dx in range(SCALE):
                    p = base + dx * 3
                    q = x * 3
                    sums[q] += row[p]
                    sums[q + 1] += row[p + 1]
                    sums[q + 2] += row[p + 2]
        out.append(bytearray(v // n for v in sums))
    return w, h, out


def load(path):
    return halve(*read_png(path))


def draw_caption(sheet, x, y, text, size=3):
    for ch in text.lower():
        glyph = GLYPHS.get(ch, GLYPHS[" "])
        for gy in range(5):
            for gx in range(3):
                if glyph[gy * 3 + gx] == "1":
                    for sy in range(size):
                        row = sheet[y + gy * size + sy]
                        for sx in range(size):
                            p = (x + gx * size + sx) * 3
                            row[p:p + 3] = bytes(INK)
        x += 4 * size


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    out, shots = argv[1], argv[2:]
    with multiprocessing.Pool(min(4, os.cpu_count() or 1)) as pool:
        pictures = pool.map(load, shots)
    cells = [(os.path.splitext(os.path.basename(p))[0], picture) for p, picture in zip(shots, pictures)]
    cell_w = max(c[1][0] for c in cells)
    cell_h = max(c[1][1] for c in cells) + CAPTION
    cols = min(COLUMNS, len(cells))
    lines = (len(cells) + cols - 1) // cols
    width = GAP + cols * (cell_w + GAP)
    height = GAP + lines * (cell_h + GAP)
    sheet = [bytearray(bytes(BACKGROUND) * width) for _ in range(height)]
    for i, (name, (w, h, rows)) in enumerate(cells):
        x = GAP + (i % cols) * (cell_w + GAP)
        y = GAP + (i // cols) * (cell_h + GAP)
        draw_caption(sheet, x + 2, y + 1, name)
        for dy in range(h):
            sheet[y + CAPTION + dy][x * 3:(x + w) * 3] = rows[dy]
    write_png(out, width, height, sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
