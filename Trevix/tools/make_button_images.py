#!/usr/bin/env python3
"""Draws the PNG resources of Trevix's check box and radio button.

    make_button_images.py REPO_ROOT

Writes into Trevix/res/:
  check_checked.png, check_unchecked.png  16 x 48: rows of 16 x 16, normal, hovered, pressed
  radio.png                               126 x 18: columns of 18 x 18, checked, unchecked,
                                          hovered checked, hovered unchecked, pressed, disabled,
                                          and the mark drawn over a disabled checked button
and into Trevix/tests/controls/data/ the push button test's background bitmaps:
  bk4.bmp  20 x 40: rows of 10, disabled, normal, pressed, hovered
  bk2.bmp  20 x 20: rows of 10, normal, hovered
The tests of the controls find the states by the colours below: change both together.
"""
import os
import sys

from raster import Canvas, rgb, write

WHITE = 0xFFFFFF
FRAME = 0x8C8C8C
ACCENT = 0x4C9BF8
ACCENT_HOT = 0x2F7FDF
ACCENT_DOWN = 0x1F5FBF
HOT_FILL = 0xE4F0FE
DOWN_FILL = 0xC8DCF8
DISABLED_RING = 0xC8C8C8
DISABLED_FILL = 0xF0F0F0
DISABLED_MARK = 0xA0A0A0


def check_box(checked):
    image = Canvas(16, 48)
    rows = ([(ACCENT, ACCENT), (ACCENT_HOT, ACCENT_HOT), (ACCENT_DOWN, ACCENT_DOWN)] if checked
            else [(FRAME, WHITE), (ACCENT, WHITE), (ACCENT, DOWN_FILL)])
    for row, (frame, fill) in enumerate(rows):
        top = row * 16
        image.rect(0, top, 16, top + 16, rgb(fill))
        image.frame(0, top, 16, top + 16, rgb(frame))
        if checked:
            image.check(3, top + 3, 10, rgb(WHITE))
    return image


def disc(image, left, radius, colour):
    """A filled circle of the radius centred in the 18 x 18 column at left."""
    centre = 8.5
    for y in range(18):
        for x in range(18):
            if (x - centre) ** 2 + (y - centre) ** 2 <= radius ** 2:
                image.put(left + x, y, rgb(colour))


def radio():
    image = Canvas(126, 18)
    columns = [
        (ACCENT, WHITE, ACCENT),
        (FRAME, WHITE, None),
        (ACCENT_HOT, HOT_FILL, ACCENT_HOT),
        (ACCENT, HOT_FILL, None),
        (ACCENT_DOWN, DOWN_FILL, None),
        (DISABLED_RING, DISABLED_FILL, None),
    ]
    for column, (ring, fill, dot) in enumerate(columns):
        left = column * 18
        disc(image, left, 8.5, ring)
        disc(image, left, 7.2, fill)
        if dot is not None:
            disc(image, left, 4, dot)
    disc(image, 6 * 18, 4, DISABLED_MARK)
    return image


BK_DISABLED, BK_NORMAL, BK_PRESSED, BK_HOVER = 0x808080, 0x2040C0, 0xC02040, 0x40C020


def background_rows(colours):
    image = Canvas(20, 10 * len(colours))
    for row, colour in enumerate(colours):
        image.rect(0, row * 10, 20, row * 10 + 10, rgb(colour))
    return image


def main(root):
    res = os.path.join(root, "Trevix", "res")
    write(os.path.join(res, "check_checked.png"), check_box(True).png())
    write(os.path.join(res, "check_unchecked.png"), check_box(False).png())
    write(os.path.join(res, "radio.png"), radio().png())
    data = os.path.join(root, "Trevix", "tests", "controls", "data")
    write(os.path.join(data, "bk4.bmp"), background_rows([BK_DISABLED, BK_NORMAL, BK_PRESSED, BK_HOVER]).bmp24())
    write(os.path.join(data, "bk2.bmp"), background_rows([BK_NORMAL, BK_HOVER]).bmp24())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
