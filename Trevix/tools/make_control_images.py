#!/usr/bin/env python3
"""Draws the bitmap resources of Trevix's controls.

    make_control_images.py REPO_ROOT

Writes Trevix/res/combo_drop.bmp (6005) and combo_drop_plain.bmp (6135): the check combo box's
drop button, 16 x 24, 24 bits, two 16 x 12 images stacked (upper normal, lower hot). Run again
after changing a colour below.
"""
import os
import sys

from raster import Canvas, rgb, write

# Colours written 0xRRGGBB: face, frame and arrow of the normal and the hot button.
DROP_BUTTONS = {
    "combo_drop.bmp": {
        "normal": (0xFFFFFF, 0xFFFFFF, 0x828282),
        "hot": (0xFCCDA6, 0xE59A5C, 0x3C3C3C),
    },
    "combo_drop_plain.bmp": {
        "normal": (0xF2F2F2, 0xD7D7D7, 0x5A5A5A),
        "hot": (0xE4F0FE, 0x4C9BF8, 0x4C9BF8),
    },
}


def drop_button(colours):
    image = Canvas(16, 24)
    for row, state in enumerate(("normal", "hot")):
        face, frame, arrow = colours[state]
        top = row * 12
        image.rect(0, top, 16, top + 12, rgb(face))
        image.frame(0, top, 16, top + 12, rgb(frame))
        image.triangle("down", 8, top + 6, 4, rgb(arrow))
    return image


def main(root):
    res = os.path.join(root, "Trevix", "res")
    for name, colours in DROP_BUTTONS.items():
        write(os.path.join(res, name), drop_button(colours).bmp24())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
