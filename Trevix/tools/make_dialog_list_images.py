#!/usr/bin/env python3
"""Draws the resources of Trevix's dialog base, date picker and list box.

    make_dialog_list_images.py REPO_ROOT

Writes into Trevix/res/:
  dialog_caption_buttons.png (6116)  157 x 13: 12 cells of 13 pixels side by side, minimise,
                                     maximise, restore and close, normal, hot and pressed
  date_arrow_black.bmp (6145)        16 x 24: the drop arrow, normal in rows 0-11, hovered in
  date_arrow_white.bmp (6146)        rows 12-23; one per skin
  list_type_0.png ... (6126-6129)    16 x 16 type pictures of the list box
  list_marker_10.png ... (6130-6132) 16 x 16 marker pictures of the list box
and the flat edit test's 16 x 16 bitmap into Trevix/tests/controls/data/flat_icon.bmp.
Run again after changing a colour below.
"""
import os
import sys

from raster import Canvas, rgb

CLEAR = (0, 0, 0, 0)


def caption_glyph(image, left, kind, colour):
    """A 13 x 13 cell's glyph: a bar, a box, two boxes or a cross."""
    c = rgb(colour)
    if kind == "min":
        image.rect(left + 3, 9, left + 10, 11, c)
    elif kind == "max":
        image.frame(left + 2, 2, left + 11, 11, c)
        image.rect(left + 2, 3, left + 11, 4, c)
    elif kind == "restore":
        image.frame(left + 4, 2, left + 11, 8, c)
        image.frame(left + 2, 5, left + 9, 11, c)
    else:
        for i in range(8):
            image.rect(left + 2 + i, 2 + i, left + 4 + i, 3 + i, c)
            image.rect(left + 9 - i, 2 + i, left + 11 - i, 3 + i, c)


def caption_buttons():
    image = Canvas(157, 13, CLEAR)
    looks = [(None, 0x646464), (0xD7D7D7, 0x3C3C3C), (0x4C9BF8, 0xFFFFFF)]
    for row, (back, glyph) in enumerate(looks):
        for i, kind in enumerate(("min", "max", "restore", "close")):
            left = (row * 4 + i) * 13
            if back is not None:
                image.rect(left, 0, left + 13, 13, rgb(0xE81123 if kind == "close" else back))
            caption_glyph(image, left, kind, glyph)
    return image


def date_arrow(back, arrow, hot_back, hot_arrow):
    image = Canvas(16, 24)
    for top, (b, a) in ((0, (back, arrow)), (12, (hot_back, hot_arrow))):
        image.rect(0, top, 16, top + 12, rgb(b))
        image.triangle("down", 8, top + 6, 4, rgb(a))
    return image


def list_type(colour, mark):
    """A filled rounded square with a light bar or dot that tells the types apart."""
    image = Canvas(16, 16, CLEAR)
    image.rect(2, 1, 14, 15, rgb(colour))
    image.rect(1, 2, 15, 14, rgb(colour))
    white = rgb(0xFFFFFF)
    if mark == "bar":
        image.rect(4, 7, 12, 9, white)
    elif mark == "plus":
        image.rect(4, 7, 12, 9, white)
        image.rect(7, 4, 9, 12, white)
    elif mark == "dot":
        image.rect(6, 6, 10, 10, white)
    else:
        image.frame(4, 4, 12, 12, white)
    return image


def list_marker(colour, direction):
    image = Canvas(16, 16, CLEAR)
    image.triangle(direction, 8, 8, 6, rgb(colour))
    return image


def main(root):
    res = os.path.join(root, "Trevix", "res")

    def write(name, data):
        with open(os.path.join(res, name), "wb") as f:
            f.write(data)

    write("dialog_caption_buttons.png", caption_buttons().png())
    write("date_arrow_black.bmp", date_arrow(0x1E1818, 0xC8C8C8, 0x34405A, 0xFFFFFF).bmp24())
    write("date_arrow_white.bmp", date_arrow(0xFFFFFF, 0x828282, 0xE4F0FE, 0x4C9BF8).bmp24())
    types = {0: (0x4C9BF8, "bar"), 1: (0x25A244, "plus"), 2: (0xE8A317, "dot"), 3: (0xD03B3B, "box")}
    for n, (colour, mark) in types.items():
        write("list_type_%d.png" % n, list_type(colour, mark).png())
    markers = {10: (0xD03B3B, "up"), 11: (0x25A244, "down"), 12: (0x4C9BF8, "right")}
    for n, (colour, direction) in markers.items():
        write("list_marker_%d.png" % n, list_marker(colour, direction).png())

    icon = Canvas(16, 16, rgb(0x2060C0))
    icon.frame(0, 0, 16, 16, rgb(0x103060))
    with open(os.path.join(root, "Trevix", "tests", "controls", "data", "flat_icon.bmp"), "wb") as f:
        f.write(icon.bmp24())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
