#!/usr/bin/env python3
"""Cuts the game's fonts from Debian's Noto packages down to the characters its texts use.

Run at build time:  fontcut.py --out <assets>/Resources/Fonts --text FILE...
Every character in the given files (the catalogues, the privacy texts, the language names), plus
printable ASCII, is kept in every font that has it; the rest of each font is dropped, so the web
build stays small. The fonts' licences are copied beside them.
"""
import argparse
import os
import shutil
import sys

from fontTools import subset

TRUETYPE = "/usr/share/fonts/truetype/noto/"
OPENTYPE = "/usr/share/fonts/opentype/noto/"
# (file written, source file, face index in a collection)
FONTS = [
    ("NotoSans-Regular.ttf", TRUETYPE + "NotoSans-Regular.ttf", 0),
    ("NotoSans-Bold.ttf", TRUETYPE + "NotoSans-Bold.ttf", 0),
    ("NotoSansArabic-Regular.ttf", TRUETYPE + "NotoSansArabic-Regular.ttf", 0),
    ("NotoSansArabic-Bold.ttf", TRUETYPE + "NotoSansArabic-Bold.ttf", 0),
    ("NotoSansDevanagari-Regular.ttf", TRUETYPE + "NotoSansDevanagari-Regular.ttf", 0),
    ("NotoSansDevanagari-Bold.ttf", TRUETYPE + "NotoSansDevanagari-Bold.ttf", 0),
    # Face 0 of Noto Sans CJK is the Japanese one.
    ("NotoSansJP-Regular.otf", OPENTYPE + "NotoSansCJK-Regular.ttc", 0),
    ("NotoSansJP-Bold.otf", OPENTYPE + "NotoSansCJK-Bold.ttc", 0),
]
LICENCES = [
    ("LICENSE-fonts-noto-core.txt", "/usr/share/doc/fonts-noto-core/copyright"),
    ("LICENSE-fonts-noto-cjk.txt", "/usr/share/doc/fonts-noto-cjk/copyright"),
]


def characters(files):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for name in files:
        with open(name, encoding="utf-8") as f:
            chars.update(f.read())
    chars.discard("\n")
    return "".join(sorted(chars))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--text", nargs="+", required=True)
    args = parser.parse_args()
    text = characters(args.text)
    os.makedirs(args.out, exist_ok=True)
    for out, source, index in FONTS:
        if not os.path.exists(source):
            sys.exit("fontcut: %s is missing; install fonts-noto-core and fonts-noto-cjk" % source)
        options = subset.Options()
        options.layout_features = ["*"]  # shaping (Arabic joining, Devanagari conjuncts) needs them all
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.font_number = index
        font = subset.load_font(source, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, os.path.join(args.out, out), options)
    for out, source in LICENCES:
        shutil.copyfile(source, os.path.join(args.out, out))


if __name__ == "__main__":
    main()
