#!/usr/bin/env python3
"""Draws the program icon (32x32 and 16x16, 32-bit with alpha) into converter.ico.

The picture: a tile that fades from the warm colour of the old presets to the
cool colour of the new ones, with two threads woven across it. Run it again
only to change the picture; the .ico is checked in.
"""
import struct
import sys

WARM = (232, 150, 40)
COOL = (30, 150, 170)
THREAD_A = (255, 248, 235)
THREAD_B = (40, 40, 70)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def sample(x, y):
    """Colour and coverage of the unit square at (x, y), both in 0..1."""
    r = 0.18  # corner radius
    cx = min(max(x, r), 1 - r)
    cy = min(max(y, r), 1 - r)
    if (x - cx) ** 2 + (y - cy) ** 2 > r * r or not (0.03 <= x <= 0.97 and 0.03 <= y <= 0.97):
        return None
    colour = mix(WARM, COOL, (x + y) / 2)
    # Two bands each way; which one lies on top alternates like a weave.
    bands = (0.32, 0.68)
    half = 0.085
    on_h = [abs(y - b) < half for b in bands]
    on_v = [abs(x - b) < half for b in bands]
    h = next((i for i, v in enumerate(on_h) if v), None)
    v = next((i for i, w in enumerate(on_v) if w), None)
    if h is not None and v is not None:
        horizontal_on_top = (h + v) % 2 == 0
        return THREAD_A if horizontal_on_top else THREAD_B
    if h is not None:
        return THREAD_A
    if v is not None:
        return THREAD_B
    return colour


def render(size, ss=4):
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            hits = 0
            for sy in range(ss):
                for sx in range(ss):
                    c = sample((px + (sx + 0.5) / ss) / size, (py + (sy + 0.5) / ss) / size)
                    if c is not None:
                        hits += 1
                        for i in range(3):
                            acc[i] += c[i]
            if hits:
                rgb = tuple(int(round(acc[i] / hits)) for i in range(3))
                alpha = int(round(255 * hits / (ss * ss)))
            else:
                rgb, alpha = (0, 0, 0), 0
            row.append(rgb + (alpha,))
        pixels.append(row)
    return pixels


def dib(pixels):
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = bytearray()
    for row in reversed(pixels):  # bottom-up
        for r, g, b, a in row:
            xor += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(xor) + bytes(mask)


def main(path):
    images = [dib(render(32)), dib(render(16))]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, data in zip((32, 16), images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "converter.ico")
