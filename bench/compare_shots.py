#!/usr/bin/env python3
"""Compares two folders of screenshots (PNG, 8-bit RGB or RGBA) pixel by pixel.

    bench/compare_shots.py BEFORE_DIR AFTER_DIR

For every picture in both folders it prints the number of pixels that differ and the largest
difference of one channel; pictures in only one folder are listed. The exit code is 1 when any
picture differs or is missing on one side, so a change that should not change the look can be
checked with the game's own screenshots (the SDL tests keep theirs in $HOME_SHOTS, $STAGEUI_SHOTS,
$STAGE_SHOTS and $CAMPAIGN_SHOTS).
"""
import os
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, bpp, rows


def compare(before, after):
    w1, h1, b1, r1 = read_png(before)
    w2, h2, b2, r2 = read_png(after)
    if (w1, h1) != (w2, h2):
        return f"size {w1}x{h1} against {w2}x{h2}", True
    differing, largest = 0, 0
    for y in range(h1):
        if r1[y] == r2[y] and b1 == b2:
            continue
        for x in range(w1):
            p = r1[y][x * b1:x * b1 + 3]
            q = r2[y][x * b2:x * b2 + 3]
            if p != q:
                differing += 1
                largest = max(largest, max(abs(i - j) for i, j in zip(p, q)))
    if differing == 0:
        return "identical", False
    return f"{differing} pixels differ (of {w1 * h1}), largest channel difference {largest}", True


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    before, after = sys.argv[1], sys.argv[2]
    names1 = {n for n in os.listdir(before) if n.endswith(".png")}
    names2 = {n for n in os.listdir(after) if n.endswith(".png")}
    bad = False
    for name in sorted(names1 | names2):
        if name not in names2 or name not in names1:
            print(f"{name}: only in {before if name in names1 else after}")
            bad = True
            continue
        text, differs = compare(os.path.join(before, name), os.path.join(after, name))
        print(f"{name}: {text}")
        bad = bad or differs
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
