#!/usr/bin/env python3
"""Draws the staff file photos of the rest of the home's team (107 to 140).

Each is a 96 by 96 PNG like the first members' photos: a tinted ground,
shoulders in the uniform of the member's part of the home, a face and a
head of hair. The PNGs are written without any library (zlib only) into
../schema/606_staff_portraits.sql, table Picture, as "StaPic" uploads.
Run it again after changing a look:

    python3 demo/pictures/staff_portraits.py
"""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SQL_FILE = os.path.join(HERE, "..", "schema", "606_staff_portraits.sql")
SIZE = 96

SKIN = ["#F3D3BE", "#EBC1A2", "#D9A57F", "#C68A62", "#A86B47", "#7E4A2F", "#5E3623", "#E2B28E"]
HAIR = ["#2B2220", "#4A3326", "#6E4B32", "#9B5A3A", "#C9A06A", "#E3C68C", "#1E1B1A", "#7A7370"]
GROUND = ["#D6EAE4", "#E4DDF2", "#F3DCC8", "#CDD9EC", "#F6E3B8", "#DDEEDB", "#E8E1CF", "#D5E8F0"]
# The uniform of each part of the home.
UNIFORM = {"care": "#2F6F9F", "senior": "#1F3F6F", "nurse": "#5B2C6F", "kitchen": "#F4F4F0",
           "domestic": "#3E7D5A", "activities": "#C8506A", "office": "#4A4A52"}

# id: (part of the home, hair style, long hair)
TEAM = {
    107: ("senior", "long"), 108: ("care", "short"), 109: ("care", "long"), 110: ("care", "crop"),
    111: ("senior", "bob"), 112: ("care", "long"), 113: ("care", "short"), 114: ("care", "wrap"),
    115: ("senior", "short"), 116: ("care", "bob"), 117: ("care", "crop"), 118: ("nurse", "bob"),
    119: ("nurse", "crop"), 120: ("office", "long"), 121: ("kitchen", "short"), 122: ("kitchen", "long"),
    123: ("kitchen", "short"), 124: ("domestic", "bob"), 125: ("domestic", "long"), 126: ("domestic", "bald"),
    127: ("activities", "bob"), 128: ("activities", "long"), 129: ("office", "long"), 130: ("care", "short"),
    131: ("care", "crop"), 132: ("care", "bob"), 133: ("care", "short"), 134: ("senior", "wrap"),
    135: ("care", "short"), 136: ("care", "bob"), 137: ("nurse", "short"), 138: ("care", "long"),
    139: ("care", "short"), 140: ("kitchen", "long"),
}


def rgb(colour):
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def portrait(staff_id, part, style):
    skin = rgb(SKIN[staff_id * 5 % len(SKIN)])
    hair = rgb(HAIR[staff_id * 3 % len(HAIR)])
    ground = rgb(GROUND[staff_id % len(GROUND)])
    cloth = rgb(UNIFORM[part])
    if style == "wrap":
        hair = rgb(["#C2453A", "#2F8F86", "#6D28D9"][staff_id % 3])
    px = [[ground] * SIZE for _ in range(SIZE)]

    def inside_ellipse(x, y, cx, cy, rx, ry):
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1

    for y in range(SIZE):
        for x in range(SIZE):
            if style in ("long", "bob") and inside_ellipse(x, y, 48, 46 if style == "bob" else 52, 25,
                                                           24 if style == "bob" else 32) and y > 30:
                px[y][x] = hair  # the hair that falls behind the face
            if inside_ellipse(x, y, 48, 100, 40, 30):
                px[y][x] = cloth  # shoulders
            if 42 <= x <= 54 and 52 <= y <= 72:
                px[y][x] = skin  # neck
            if part in ("care", "senior", "nurse") and 44 <= x <= 52 and 70 <= y <= 82 and abs(x - 48) < (y - 68):
                px[y][x] = rgb("#FFFFFF")  # the collar's opening
            if inside_ellipse(x, y, 48, 42, 17, 20):
                px[y][x] = skin  # face
            top = inside_ellipse(x, y, 48, 36, 19, 17) and y < 32
            if style == "bald":
                top = inside_ellipse(x, y, 48, 36, 19, 17) and y < 28 and abs(x - 48) > 10
            if style == "crop":
                top = inside_ellipse(x, y, 48, 36, 18, 15) and y < 30
            if style == "wrap":
                top = inside_ellipse(x, y, 48, 32, 21, 17) and y < 34
            if top:
                px[y][x] = hair
            # Eyes and a smile.
            if (abs(x - 41) <= 1 or abs(x - 55) <= 1) and 40 <= y <= 42:
                px[y][x] = rgb("#2B2220")
            if 42 <= x <= 54 and y == 52 - (1 if x in (42, 54) else 0):
                px[y][x] = rgb("#8C4A3A")
    return png(px)


def png(px):
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in px)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    rows = []
    for staff_id, (part, style) in sorted(TEAM.items()):
        data = portrait(staff_id, part, style).hex().upper()
        rows.append(f"  ('StaPic', '{staff_id}', '{staff_id}', '', '1', 'SIT-DEMO', 'Office', 'image/png',\n"
                    f"   X'{data}', datetime('now', 'localtime', '-{staff_id % 90 + 5} days'))")
    with open(SQL_FILE, "w") as out:
        out.write("-- The staff file photos of the rest of the team, 96 by 96 PNG, drawn by\n"
                  "-- demo/pictures/staff_portraits.py (which writes this file).\n\n"
                  "INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, "
                  "DeviceName, ContentType,\n                     Bytes, SavedAt) VALUES\n")
        out.write(",\n".join(rows) + ";\n")


if __name__ == "__main__":
    main()
