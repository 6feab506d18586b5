#!/usr/bin/env python3
"""Draws Palvex's own pictures: the login window's backgrounds and tick box, the buy and sell
button strip and the program icon.

    make_palvex_images.py REPO_ROOT

Writes image/loginTopBk.png, image/loginBottomBk.png, image/logincheck.png,
image/loginuncheck.png, image/btn.png and Palvex/res/Palvex.ico. Plain shapes only; run again
after changing a colour below.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Trevix", "tools"))
from raster import Canvas, rgb  # noqa: E402

# Colours written 0xRRGGBB.
BAND_TOP = 0x1B3A5C
BAND_BOTTOM = 0x2F6A9E
ACCENT = 0xE8A33D
PANEL = 0xF1F1F1          # the captions' background: the lower part must match it
PANEL_LINE = 0xD0D0D0
BOX_LINE = 0x888888
BOX_HOT = 0x3C7FC0
TICK = 0x2F6A9E
WHITE = 0xFFFFFF


def blend(a, b, t):
    return tuple(int(round(((a >> s) & 0xFF) * (1 - t) + ((b >> s) & 0xFF) * t)) for s in (16, 8, 0))


def vertical_gradient(width, height, top, bottom):
    image = Canvas(width, height)
    for y in range(height):
        r, g, b = blend(top, bottom, y / max(height - 1, 1))
        image.rect(0, y, width, y + 1, (r, g, b, 255))
    return image


def chart_line(image, points, colour, thickness=3):
    """A polyline of square dots between the points."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            image.rect(x - thickness // 2, y - thickness // 2, x + thickness - thickness // 2,
                       y + thickness - thickness // 2, colour)


def login_top():
    """750 x 244: a blue band with a rising chart line over a faint grid, and a shield mark."""
    image = vertical_gradient(750, 244, BAND_TOP, BAND_BOTTOM)
    grid = rgb(0x5A86B0, 255)
    for x in range(0, 750, 50):
        image.rect(x, 40, x + 1, 220, grid)
    for y in range(40, 221, 30):
        image.rect(0, y, 750, y + 1, grid)
    chart_line(image, [(0, 200), (90, 170), (160, 185), (250, 120), (330, 140), (420, 90), (520, 110),
                       (610, 60), (750, 75)], rgb(ACCENT))
    # The mark: a square shield with a tick, left of the band's middle.
    image.rect(60, 60, 130, 130, rgb(WHITE))
    image.rect(64, 64, 126, 126, rgb(BAND_TOP))
    image.check(74, 72, 44, rgb(ACCENT))
    image.rect(0, 238, 750, 244, rgb(ACCENT))
    return image


def login_bottom():
    """750 x 180: the panel behind the input fields."""
    image = Canvas(750, 180, rgb(PANEL))
    image.rect(0, 0, 750, 1, rgb(PANEL_LINE))
    image.rect(0, 179, 750, 180, rgb(PANEL_LINE))
    image.rect(330, 14, 331, 166, rgb(PANEL_LINE))
    return image


def tick_box(ticked):
    """14 x 42: normal, hover and pressed states of 14 x 14, from the top."""
    image = Canvas(14, 42)
    for i, (line, back) in enumerate([(BOX_LINE, WHITE), (BOX_HOT, WHITE), (BOX_HOT, 0xE4EEF8)]):
        state = Canvas(14, 14, rgb(back))
        state.frame(0, 0, 14, 14, rgb(line))
        if ticked:
            state.check(2, 1, 10, rgb(TICK))
        image.blit(state, 0, i * 14)
    return image


def order_button():
    """91 x 237: the buy and sell buttons' normal, hover and pressed faces of 91 x 79."""
    image = Canvas(91, 237)
    for i, (top, bottom) in enumerate([(0xFAFAFA, 0xE2E2E2), (0xFFFFFF, 0xD6E6F6), (0xD0D0D0, 0xE8E8E8)]):
        face = vertical_gradient(91, 79, top, bottom)
        face.frame(0, 0, 91, 79, rgb(0x9A9A9A))
        image.blit(face, 0, i * 79)
    return image


def icon_image(size):
    image = vertical_gradient(size, size, BAND_BOTTOM, BAND_TOP)
    image.frame(0, 0, size, size, rgb(BAND_TOP))
    image.check(size // 6, size // 6, size * 2 // 3, rgb(ACCENT))
    return image


def ico(images):
    """An icon file of 32-bit bitmap entries (colour rows bottom-up, then an empty AND mask)."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for image in images:
        size = image.width
        mask_stride = (size + 31) // 32 * 4
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        colour = b"".join(bytes(c for p in row for c in (p[2], p[1], p[0], p[3])) for row in reversed(image.pixels))
        blob = header + colour + b"\x00" * (mask_stride * size)
        entries.append(struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs)


def main(root):
    images = os.path.join(root, "image")
    os.makedirs(images, exist_ok=True)
    pictures = {
        "loginTopBk.png": login_top(),
        "loginBottomBk.png": login_bottom(),
        "logincheck.png": tick_box(True),
        "loginuncheck.png": tick_box(False),
        "btn.png": order_button(),
    }
    for name, image in pictures.items():
        with open(os.path.join(images, name), "wb") as out:
            out.write(image.png())
    with open(os.path.join(root, "Palvex", "res", "Palvex.ico"), "wb") as out:
        out.write(ico([icon_image(32), icon_image(16)]))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
