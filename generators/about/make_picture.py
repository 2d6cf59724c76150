#!/usr/bin/env python3
"""Draws the About box picture: a speaking mouth with sound waves leaving it, as an animated
64 x 64 GIF89a, and writes it as Base64 text (first line empty, 76 characters a line).

Only the Python 3 standard library is used; the GIF and its LZW compression are written here.

    python3 generators/about/make_picture.py              # writes resources/about/picture.b64
    python3 generators/about/make_picture.py OUT.b64 [OUT.gif]
"""
import base64
import math
import pathlib
import struct
import sys

SIZE = 64
FRAMES = 8
DELAY_CS = 10  # a tenth of a second a frame

TRANSPARENT, LIP, LIP_DARK, MOUTH, TEETH, WAVE, WAVE_PALE, WAVE_FAINT = range(8)
PALETTE = [
    (0xFF, 0xFF, 0xFF),  # transparent: the window's colour shows through
    (0xD0, 0x3A, 0x3A),  # lips
    (0x9E, 0x22, 0x2A),  # lip line
    (0x4A, 0x12, 0x18),  # open mouth
    (0xF4, 0xF4, 0xF0),  # teeth
    (0x1F, 0x6F, 0xB5),  # wave near the mouth
    (0x5E, 0x9C, 0xD6),  # wave further out
    (0xA8, 0xCB, 0xEA),  # wave fading away
]

MOUTH_X, MOUTH_Y = 19.0, 32.0
LIPS_RX = 15.0
# How far the mouth is open in each frame: it opens, says something, closes again.
OPENING = [1.5, 4.0, 6.0, 7.0, 5.0, 3.0, 5.0, 2.5]


def ellipse_inside(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def draw_mouth(pixels, opening):
    for y in range(SIZE):
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            if not ellipse_inside(px, py, MOUTH_X, MOUTH_Y, LIPS_RX, opening * 0.7 + 5.0):
                continue
            if ellipse_inside(px, py, MOUTH_X, MOUTH_Y, LIPS_RX - 4.0, opening):
                top_row = py < MOUTH_Y - opening + 2.5
                pixels[y][x] = TEETH if top_row and opening > 3.0 else MOUTH
            elif abs(py - MOUTH_Y) < 1.0 and opening < 3.0:
                pixels[y][x] = LIP_DARK
            else:
                pixels[y][x] = LIP


def draw_waves(pixels, frame):
    # Three arcs move out from the mouth, one step a frame, and start again near it; the
    # furthest stays inside the picture.
    step = 3.5
    for wave in range(3):
        radius = 17.0 + ((frame + wave * FRAMES / 3.0) % FRAMES) * step
        colour = WAVE if radius < 25 else WAVE_PALE if radius < 33 else WAVE_FAINT
        for y in range(SIZE):
            for x in range(SIZE):
                dx, dy = x + 0.5 - MOUTH_X, y + 0.5 - MOUTH_Y
                if dx <= 0 or abs(math.atan2(dy, dx)) > math.radians(42):
                    continue
                if abs(math.hypot(dx, dy) - radius) <= 1.2 and pixels[y][x] == TRANSPARENT:
                    pixels[y][x] = colour


def frame_pixels(frame):
    pixels = [[TRANSPARENT] * SIZE for _ in range(SIZE)]
    draw_mouth(pixels, OPENING[frame])
    draw_waves(pixels, frame)
    return [index for row in pixels for index in row]


def lzw_compress(indices, min_code_size):
    """GIF's variable-length LZW: codes packed from the least significant bit."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out = bytearray()
    bit_buffer, bit_count = 0, 0
    code_size = min_code_size + 1

    def emit(code):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += code_size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh_table():
        return {(i,): i for i in range(clear)}

    table, next_code = fresh_table(), end + 1
    emit(clear)
    current = (indices[0],)
    for index in indices[1:]:
        longer = current + (index,)
        if longer in table:
            current = longer
            continue
        emit(table[current])
        if next_code == 4096:
            emit(clear)
            table, next_code, code_size = fresh_table(), end + 1, min_code_size + 1
        else:
            table[longer] = next_code
            next_code += 1
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        current = (index,)
    emit(table[current])
    emit(end)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def gif_bytes():
    colour_bits = 3  # 8 colours
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", SIZE, SIZE, 0x80 | (colour_bits - 1) << 4 | (colour_bits - 1), TRANSPARENT, 0)
    for rgb in PALETTE:
        out += bytes(rgb)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for frame in range(FRAMES):
        # Graphic control: restore to background after the frame, transparent index given.
        out += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, (2 << 2) | 1, DELAY_CS, TRANSPARENT, 0)
        out += struct.pack("<BHHHHB", 0x2C, 0, 0, SIZE, SIZE, 0)
        out.append(colour_bits)
        out += sub_blocks(lzw_compress(frame_pixels(frame), colour_bits))
    out.append(0x3B)
    return bytes(out)


def base64_text(data):
    encoded = base64.b64encode(data).decode("ascii")
    lines = [encoded[i:i + 76] for i in range(0, len(encoded), 76)]
    return "\n" + "\n".join(lines) + "\n"


def main(argv):
    root = pathlib.Path(__file__).resolve().parents[2]
    text_path = pathlib.Path(argv[1]) if len(argv) > 1 else root / "resources" / "about" / "picture.b64"
    data = gif_bytes()
    text_path.parent.mkdir(parents=True, exist_ok=True)
    text_path.write_text(base64_text(data), encoding="ascii")
    if len(argv) > 2:
        pathlib.Path(argv[2]).write_bytes(data)
    print(f"{text_path}: {len(data)} bytes of GIF, {FRAMES} frames")


if __name__ == "__main__":
    main(sys.argv)
