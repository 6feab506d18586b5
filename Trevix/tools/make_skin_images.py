#!/usr/bin/env python3
"""Draws the skin images and Trevix's bitmap and PNG resources.

    make_skin_images.py REPO_ROOT

Writes image/SkinWhite/, image/SkinBlack/, image/logo.png and Trevix/res/. Every picture is a
plain shape in the colours of its skin; run again after changing a colour below.
"""
import os
import sys

from raster import Canvas, rgb, write

# Colours written 0xRRGGBB.
SKINS = {
    "White": {
        "bk": 0xF2F2F2, "channel": 0xEDEDED, "face": 0xD7D7D7, "thumb": 0xC1C1C1, "thumb_plain": 0xCDCDCD,
        "line": 0xC1C1C1, "glyph": 0x5A5A5A, "hot": 0xE4F0FE, "accent": 0x4C9BF8, "disabled": 0xB4B4B4,
    },
    "Black": {
        "bk": 0x2A2A32, "channel": 0x181E1E, "face": 0x3F3F46, "thumb": 0x4C4E54, "thumb_plain": 0x45454C,
        "line": 0x0A0404, "glyph": 0xC8C8C8, "hot": 0x34405A, "accent": 0x517CD5, "disabled": 0x6D6D6D,
    },
}


def solid(width, height, colour):
    return Canvas(width, height, rgb(colour))


def arrow_button(skin, direction, size=12):
    image = solid(size, size, skin["face"])
    image.frame(0, 0, size, size, rgb(skin["line"]))
    image.triangle(direction, size // 2, size // 2, 4, rgb(skin["glyph"]))
    return image


def thumb(skin, width, height, colour):
    image = solid(width, height, colour)
    image.frame(0, 0, width, height, rgb(skin["line"]))
    # a gripper of three short lines in the middle
    horizontal = width >= height
    for i in (-2, 0, 2):
        if horizontal:
            image.rect(width // 2 + i, 3, width // 2 + i + 1, height - 3, rgb(skin["glyph"]))
        else:
            image.rect(3, height // 2 + i, width - 3, height // 2 + i + 1, rgb(skin["glyph"]))
    return image


def scroll_bitmaps(skin):
    """The ten scroll-bar pictures, 12 pixels thick: arrows 12 x 12, channels 1 x 12 and 12 x 1,
    thumbs 100 x 12 and 12 x 100."""
    return {
        "left": arrow_button(skin, "left"),
        "right": arrow_button(skin, "right"),
        "hchannel": solid(1, 12, skin["channel"]),
        "hthumb": thumb(skin, 100, 12, skin["thumb"]),
        "hthumb_plain": thumb(skin, 100, 12, skin["thumb_plain"]),
        "down": arrow_button(skin, "down"),
        "up": arrow_button(skin, "up"),
        "vchannel": solid(12, 1, skin["channel"]),
        "vthumb": thumb(skin, 12, 100, skin["thumb"]),
        "vthumb_plain": thumb(skin, 12, 100, skin["thumb_plain"]),
    }


def spin(skin, direction):
    """15 x 33: normal, pressed and disabled frames of 11 rows, from the top."""
    image = Canvas(15, 33)
    looks = [(skin["face"], skin["glyph"]), (skin["accent"], 0xFFFFFF), (skin["bk"], skin["disabled"])]
    for i, (back, glyph) in enumerate(looks):
        frame = solid(15, 11, back)
        frame.frame(0, 0, 15, 11, rgb(skin["line"]))
        frame.triangle(direction, 7, 5, 4, rgb(glyph))
        image.blit(frame, 0, i * 11)
    return image


def menu_mark(skin):
    image = Canvas(8, 8)
    image.triangle("right", 4, 4, 4, rgb(skin["glyph"]))
    return image


def mark(skin):
    image = Canvas(12, 12)
    image.check(1, 1, 10, rgb(skin["accent"]))
    return image


def splitter_side(skin, direction):
    """8 x 120: normal, hot and pressed states of 40 rows, stacked."""
    image = Canvas(8, 120)
    for i, back in enumerate((skin["face"], skin["hot"], skin["accent"])):
        state = solid(8, 40, back)
        state.frame(0, 0, 8, 40, rgb(skin["line"]))
        state.triangle(direction, 3 if direction == "left" else 4, 20, 3, rgb(skin["glyph"] if i < 2 else 0xFFFFFF))
        image.blit(state, 0, i * 40)
    return image


def splitter_end(skin, direction):
    """48 x 24: normal, hot and pressed states of 8 rows, stacked."""
    image = Canvas(48, 24)
    for i, back in enumerate((skin["face"], skin["hot"], skin["accent"])):
        state = solid(48, 8, back)
        state.frame(0, 0, 48, 8, rgb(skin["line"]))
        state.triangle(direction, 24, 3 if direction == "up" else 4, 3, rgb(skin["glyph"] if i < 2 else 0xFFFFFF))
        image.blit(state, 0, i * 8)
    return image


def swatch(skin):
    image = solid(16, 16, skin["bk"])
    image.rect(4, 4, 12, 12, rgb(skin["accent"]))
    return image


def tab_arrows():
    """Two 16 x 16 arrows side by side (left, right)."""
    image = solid(32, 16, 0xF0F0F0)
    image.triangle("left", 8, 8, 5, rgb(0x5A5A5A))
    image.triangle("right", 24, 8, 5, rgb(0x5A5A5A))
    return image


def logo():
    image = Canvas(48, 48)
    image.rect(4, 4, 44, 44, rgb(0x4C9BF8))
    image.rect(12, 12, 20, 36, rgb(0xFFFFFF))
    image.rect(12, 12, 34, 20, rgb(0xFFFFFF))
    image.rect(26, 20, 34, 28, rgb(0xFFFFFF))
    return image


def main(root):
    res = os.path.join(root, "Trevix", "res")
    for name, skin in SKINS.items():
        lower = name.lower()
        folder = os.path.join(root, "image", "Skin" + name)
        write(os.path.join(folder, "SpliterLeft.png"), splitter_side(skin, "left").png())
        write(os.path.join(folder, "SpliterRight.png"), splitter_side(skin, "right").png())
        write(os.path.join(folder, "SpliterTop.png"), splitter_end(skin, "up").png())
        write(os.path.join(folder, "SpliterBottom.png"), splitter_end(skin, "down").png())
        for part, image in scroll_bitmaps(skin).items():
            write(os.path.join(res, "scroll_%s_%s.bmp" % (part, lower)), image.bmp24())
        write(os.path.join(res, "spin_up_%s.png" % lower), spin(skin, "up").png())
        write(os.path.join(res, "spin_down_%s.png" % lower), spin(skin, "down").png())
        write(os.path.join(res, "menu_mark_%s.png" % lower), menu_mark(skin).png())
        write(os.path.join(res, "mark_%s.png" % lower), mark(skin).png())
        write(os.path.join(res, "swatch_%s.bmp" % lower), swatch(skin).bmp24())
    write(os.path.join(res, "tab_arrows.bmp"), tab_arrows().bmp24())
    write(os.path.join(root, "image", "logo.png"), logo().png())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
