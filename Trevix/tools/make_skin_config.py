#!/usr/bin/env python3
"""Writes the face-scheme and skin configuration files from Trevix's default tables.

    make_skin_config.py REPO_ROOT

The keys and defaults are read from Trevix/src/skin/FaceSchemeTables.cpp, so the files always carry
the values the library falls back to. Writes into config/:
  ViewFace.xml       the face of each of the program's four view types, under both skin suffixes
  default_face.ini   the default colours and fonts (UTF-16 with a byte-order mark, so that the
                     Chinese section name reads the same under every code page)
  SkinSetup.ini      the skin type (1, white)
  trade_module.xml   the trade colours of both skins and the eight trade fonts
"""
import os
import re
import sys

SKINS = ("_Black", "_White")
VIEW_TYPES = ("ViewQuote", "ViewMainAccount", "ViewSubAccount", "ViewTrade")
FONT_WORDS = ("Normal", "Small", "Big", "Text")
DEFAULT_FACE = "微软雅黑"
DEFAULT_STYLE = "深色红跌绿涨"

# Trade fonts by attribute suffix: (height, weight) for simplified and traditional systems.
TRADE_FONTS = (
    ("_Small", (-12, 400), (-13, 500)),
    ("_Normal", (-14, 400), (-15, 500)),
    ("NorNum", (-14, 400), (-15, 500)),
    ("_BigNor", (-16, 400), (-17, 500)),
    ("_Mid", (-18, 400), (-19, 500)),
    ("_Big", (-20, 400), (-21, 500)),
    ("_BtnNor", (-14, 400), (-15, 500)),
    ("_BtnMid", (-16, 400), (-17, 500)),
)


def read_tables(root):
    with open(os.path.join(root, "Trevix", "src", "skin", "FaceSchemeTables.cpp"), encoding="utf-8") as f:
        text = f.read()
    system = [(key, int(clr, 16)) for clr, key in
              re.findall(r'SysRow\(L"[^"]*", \w+, 0x([0-9A-F]{6}), L"(\w+)"\)', text)]
    trade = [(key, int(clr, 16)) for key, clr in
             re.findall(r'TradeRow\(L"[^"]*", \w+, L"(\w+)", 0x([0-9A-F]{6})\)', text)]
    fonts = dict((key, int(value)) for key, value in re.findall(r'FontRow\(L"(\w+)", (-?\d+)\)', text))
    assert len(system) == 66 and len(trade) == 96 and len(fonts) == 16, (len(system), len(trade), len(fonts))
    return system, trade, fonts


def colour_text(colorref):
    """Six hex digits, red first (a COLORREF holds 0xBBGGRR)."""
    return "%02X%02X%02X" % (colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF)


def face_attributes(system, fonts):
    attributes = []
    for suffix in SKINS:
        attributes += ['%s%s="%s"' % (key, suffix, colour_text(clr)) for key, clr in system]
        for word in FONT_WORDS:
            attributes.append('%sFontName%s="%s"' % (word, suffix, DEFAULT_FACE))
            for field in ("FontHeight", "FontWeigth", "FontCharSet", "FontOutPrecision"):
                attributes.append('%s%s%s="%d"' % (word, field, suffix, fonts[word + field]))
    return attributes


def view_face(system, fonts):
    lines = ['<?xml version="1.0" encoding="utf-8" ?>',
             '<XMLDATA version="1.0" app="Tamsel" data="IoViewFace" FaceEffectRange="0" font_bold="0" '
             'h5_fontHeight="-14" h5_font_blod="0" h5_raise_red="0" h5_raisefall_color_depth="0">']
    attributes = face_attributes(system, fonts)
    for view in VIEW_TYPES:
        lines.append('  <IoviewFace IoviewType="%s"' % view)
        lines += ['    ' + a for a in attributes]
        lines.append('  />')
    lines.append('</XMLDATA>')
    return "\n".join(lines) + "\n"


def default_ini(system, fonts):
    lines = ["[%s]" % DEFAULT_STYLE]
    for suffix in SKINS:
        lines += ["%s%s=%d" % (key, suffix, clr) for key, clr in system]
        for word in FONT_WORDS:
            lines.append("%sFontName%s=%s" % (word, suffix, DEFAULT_FACE))
            for field in ("FontHeight", "FontWeigth", "FontCharSet", "FontOutPrecision"):
                lines.append("%s%s%s=%d" % (word, field, suffix, fonts[word + field]))
    return "\r\n".join(lines) + "\r\n"


def trade_module(trade):
    lines = ['<?xml version="1.0" encoding="utf-8" ?>',
             '<XMLDATA version="1.0" app="Tamsel" data="TradeModule">']
    for skin in ("Skin_Black", "Skin_White"):
        lines.append('  <%s>' % skin)
        lines.append('    <Color')
        lines += ['      %s="%s"' % (key, colour_text(clr)) for key, clr in trade]
        lines.append('    />')
        lines.append('  </%s>' % skin)
    for element, face, column in (("Font_SIMPLE", "微软雅黑", 1), ("Font_Traditional", "微軟正黑體", 2)):
        lines.append('  <%s>' % element)
        lines.append('    <Font')
        for row in TRADE_FONTS:
            suffix = row[0]
            height, weight = row[column]
            lines.append('      FontName%s="%s" FontHeight%s="%d" FontWeigth%s="%d" FontCharSet%s="1" '
                         'FontOutPrecision%s="0"' % (suffix, face, suffix, height, suffix, weight, suffix, suffix))
        lines.append('    />')
        lines.append('  </%s>' % element)
    lines.append('</XMLDATA>')
    return "\n".join(lines) + "\n"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main(root):
    system, trade, fonts = read_tables(root)
    config = os.path.join(root, "config")
    write(os.path.join(config, "ViewFace.xml"), view_face(system, fonts).encode("utf-8"))
    write(os.path.join(config, "default_face.ini"), b"\xff\xfe" + default_ini(system, fonts).encode("utf-16-le"))
    write(os.path.join(config, "SkinSetup.ini"), b"[SkinType]\r\nSkin=1\r\n")
    write(os.path.join(config, "trade_module.xml"), trade_module(trade).encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
