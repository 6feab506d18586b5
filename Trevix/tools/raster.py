"""A small raster canvas with PNG and BMP writers (standard library only), and the file writer
of the image scripts.

Pixels are (r, g, b, a) tuples; the canvas origin is the top-left corner.
"""
import os
import struct
import zlib


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = [[fill for _ in range(width)] for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, colour):
        """Fills [left, right) x [top, bottom)."""
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                self.pixels[y][x] = colour

    def frame(self, left, top, right, bottom, colour):
        self.rect(left, top, right, top + 1, colour)
        self.rect(left, bottom - 1, right, bottom, colour)
        self.rect(left, top, left + 1, bottom, colour)
        self.rect(right - 1, top, right, bottom, colour)

    def triangle(self, direction, cx, cy, size, colour):
        """A solid arrow head pointing 'left', 'right', 'up' or 'down', centred on (cx, cy)."""
        for i in range(size):
            half = i
            if direction in ("up", "down"):
                y = cy - size // 2 + i if direction == "up" else cy + size // 2 - i
                self.rect(cx - half, y, cx + half + 1, y + 1, colour)
            else:
                x = cx - size // 2 + i if direction == "left" else cx + size // 2 - i
                self.rect(x, cy - half, x + 1, cy + half + 1, colour)

    def check(self, left, top, size, colour):
        """A check mark in a size x size box."""
        short = size // 3
        for i in range(short + 1):
            self.rect(left + i, top + size - short - 2 + i, left + i + 1, top + size - short + i, colour)
        for i in range(size - short):
            x = left + short + i
            y = top + size - 2 - i
            self.rect(x, y - 1, x + 1, y + 1, colour)

    def blit(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                self.put(left + x, top + y, other.pixels[y][x])

    def png(self):
        raw = b"".join(
            b"\x00" + bytes(c for p in row for c in p) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

    def bmp24(self):
        """A bottom-up 24-bit Windows bitmap file (alpha is dropped)."""
        stride = (self.width * 3 + 3) // 4 * 4
        rows = []
        for row in reversed(self.pixels):
            line = bytes(c for p in row for c in (p[2], p[1], p[0]))
            rows.append(line + b"\x00" * (stride - len(line)))
        bits = b"".join(rows)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(bits), 0, 0, 0, 0)
        head = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(bits), 0, 0, 14 + 40)
        return head + info + bits


def rgb(value, alpha=255):
    """A colour written 0xRRGGBB."""
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, alpha)


def write(path, data):
    """Writes the bytes to the file, making its folder first."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
