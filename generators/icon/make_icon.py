#!/usr/bin/env python3
"""Draws the program's icon: a page of a lexicon with sound waves leaving it.

Writes resources/icon/lexorama.svg and resources/icon/lexorama-N.png for the usual icon sizes
(N = 16 ... 256). The SVG and every PNG come from the one list of shapes below; the PNGs are
rasterised here, with 8 x 8 samples per pixel, and written with the standard library only.

    python3 generators/icon/make_icon.py [OUT_FOLDER]
"""
import math
import os
import struct
import sys
import zlib

SIZE = 256  # the drawing's own units; the SVG's viewBox
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SAMPLES = 8

BLUE = (0x2D, 0x5B, 0x9A)
WHITE = (0xFF, 0xFF, 0xFF)
GREY = (0x9A, 0xA8, 0xBC)
ORANGE = (0xF2, 0x9C, 0x1F)


class RoundRect:
    def __init__(self, x0, y0, x1, y1, radius, colour):
        self.x0, self.y0, self.x1, self.y1, self.r, self.colour = x0, y0, x1, y1, radius, colour

    def bounds(self):
        return self.x0, self.y0, self.x1, self.y1

    def contains(self, x, y):
        if not (self.x0 <= x <= self.x1 and self.y0 <= y <= self.y1):
            return False
        cx = min(max(x, self.x0 + self.r), self.x1 - self.r)
        cy = min(max(y, self.y0 + self.r), self.y1 - self.r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= self.r ** 2

    def svg(self):
        return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="none"/>'
                % (self.x0, self.y0, self.x1 - self.x0, self.y1 - self.y0, self.r, hex_colour(self.colour)))


class Arc:
    """A stroke of the given width along a circle, between two angles (degrees, 0 = right,
    growing clockwise as y grows downwards), with round ends."""

    def __init__(self, cx, cy, radius, width, start, end, colour):
        self.cx, self.cy, self.r, self.w, self.colour = cx, cy, radius, width, colour
        self.a0, self.a1 = math.radians(start), math.radians(end)

    def end_points(self):
        return [(self.cx + self.r * math.cos(a), self.cy + self.r * math.sin(a)) for a in (self.a0, self.a1)]

    def bounds(self):
        reach = self.r + self.w / 2
        return self.cx - reach, self.cy - reach, self.cx + reach, self.cy + reach

    def contains(self, x, y):
        half = self.w / 2
        if any((x - px) ** 2 + (y - py) ** 2 <= half ** 2 for px, py in self.end_points()):
            return True
        distance = math.hypot(x - self.cx, y - self.cy)
        angle = math.atan2(y - self.cy, x - self.cx)
        return abs(distance - self.r) <= half and self.a0 <= angle <= self.a1

    def svg(self):
        # The outline of the stroke as one filled shape: outer arc, round end, inner arc back, round end.
        half = self.w / 2
        outer, inner = self.r + half, self.r - half
        point = lambda radius, a: (self.cx + radius * math.cos(a), self.cy + radius * math.sin(a))
        (ox0, oy0), (ox1, oy1) = point(outer, self.a0), point(outer, self.a1)
        (ix0, iy0), (ix1, iy1) = point(inner, self.a0), point(inner, self.a1)
        d = ('M %.3f %.3f A %g %g 0 0 1 %.3f %.3f A %g %g 0 0 1 %.3f %.3f A %g %g 0 0 0 %.3f %.3f '
             'A %g %g 0 0 1 %.3f %.3f Z' % (ox0, oy0, outer, outer, ox1, oy1, half, half, ix1, iy1,
                                            inner, inner, ix0, iy0, half, half, ox0, oy0))
        return '<path d="%s" fill="%s" stroke="none"/>' % (d, hex_colour(self.colour))


# Back to front: the tile, the page, its lines of text (the first, a stressed word, in orange)
# and three sound waves.
SHAPES = [
    RoundRect(16, 16, 240, 240, 44, BLUE),
    RoundRect(44, 42, 158, 214, 12, WHITE),
    RoundRect(64, 70, 138, 86, 8, ORANGE),
    RoundRect(64, 106, 138, 120, 7, GREY),
    RoundRect(64, 136, 124, 150, 7, GREY),
    RoundRect(64, 166, 138, 180, 7, GREY),
    Arc(148, 128, 40, 13, -42, 42, ORANGE),
    Arc(148, 128, 62, 13, -42, 42, WHITE),
    Arc(148, 128, 84, 13, -42, 42, ORANGE),
]


def hex_colour(rgb):
    return '#%02x%02x%02x' % rgb


def svg_text():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (SIZE, SIZE, SIZE, SIZE)]
    lines += ['  ' + shape.svg() for shape in SHAPES]
    lines.append('</svg>')
    return '\n'.join(lines) + '\n'


def raster(pixels):
    """RGBA rows of the icon at pixels x pixels."""
    scale = SIZE / pixels
    rows = []
    for py in range(pixels):
        row = bytearray()
        for px in range(pixels):
            x0, y0 = px * scale, py * scale
            candidates = [s for s in SHAPES
                          if s.bounds()[0] <= x0 + scale and s.bounds()[2] >= x0
                          and s.bounds()[1] <= y0 + scale and s.bounds()[3] >= y0]
            totals = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = x0 + (sx + 0.5) * scale / SAMPLES
                    y = y0 + (sy + 0.5) * scale / SAMPLES
                    for shape in reversed(candidates):
                        if shape.contains(x, y):
                            for i in range(3):
                                totals[i] += shape.colour[i]
                            totals[3] += 1
                            break
            coverage = totals[3]
            if coverage == 0:
                row += bytes(4)
            else:
                row += bytes([round(totals[0] / coverage), round(totals[1] / coverage), round(totals[2] / coverage),
                              round(255 * coverage / SAMPLES ** 2)])
        rows.append(bytes(row))
    return rows


def png_bytes(pixels, rows):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', pixels, pixels, 8, 6, 0, 0, 0)  # 8-bit RGBA
    raw = b''.join(b'\x00' + row for row in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'resources', 'icon')
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, 'lexorama.svg'), 'w', encoding='utf-8') as f:
        f.write(svg_text())
    for pixels in SIZES:
        with open(os.path.join(out, 'lexorama-%d.png' % pixels), 'wb') as f:
            f.write(png_bytes(pixels, raster(pixels)))


if __name__ == '__main__':
    main()
