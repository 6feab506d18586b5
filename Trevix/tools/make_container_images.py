#!/usr/bin/env python3
"""Draws the bitmap resources of Trevix's tab-split window (its page strip).

    make_container_images.py REPO_ROOT

Writes into Trevix/res/:
  tabsplit_tab.bmp     80 x 22: the page tab, one state (IDB_TABSPLIT_TAB, 6123)
  tabsplit_second.bmp  80 x 22: the strip's second tab picture (IDB_TABSPLIT_SECOND, 6125)
  tabsplit_icons.bmp   64 x 16: four 16 x 16 page icons on the mask colour red
                       (IDB_TABSPLIT_ICONS, 6124)
"""
import os
import sys

from raster import Canvas, rgb

TAB_FILL = 0xE8EEF6
TAB_EDGE = 0x9AAAC0
SECOND_FILL = 0xD0DCEC
MASK = 0xFF0000
ICON_COLOURS = [0x4C9BF8, 0x3CB371, 0xE0A030, 0xC04040]


def tab(fill):
    image = Canvas(80, 22)
    image.rect(0, 0, 80, 22, rgb(fill))
    image.frame(0, 0, 80, 22, rgb(TAB_EDGE))
    image.rect(1, 0, 79, 2, rgb(0xFFFFFF))
    return image


def icons():
    image = Canvas(64, 16)
    image.rect(0, 0, 64, 16, rgb(MASK))
    for index, colour in enumerate(ICON_COLOURS):
        left = index * 16
        image.rect(left + 3, 3, left + 13, 13, rgb(colour))
        image.frame(left + 2, 2, left + 14, 14, rgb(0x404040))
    return image


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main(root):
    res = os.path.join(root, "Trevix", "res")
    write(os.path.join(res, "tabsplit_tab.bmp"), tab(TAB_FILL).bmp24())
    write(os.path.join(res, "tabsplit_second.bmp"), tab(SECOND_FILL).bmp24())
    write(os.path.join(res, "tabsplit_icons.bmp"), icons().bmp24())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
