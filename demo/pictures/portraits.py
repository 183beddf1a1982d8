#!/usr/bin/env python3
"""Draws the portraits of the demo home's residents.

Writes one SVG a resident into portraits/ beside this script, then turns
each into a 240 by 240 JPEG (rsvg-convert, then ImageMagick's convert at
quality 80) and writes the bytes into ../schema/040_portraits.sql, table
Portrait. Run it again after changing a look:

    python3 demo/pictures/portraits.py
"""

import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_DIR = os.path.join(HERE, "portraits")
SQL_FILE = os.path.join(HERE, "..", "schema", "040_portraits.sql")

SKIN = {
    "fair": ("#F7DCCB", "#E9BFA6"),
    "light": ("#F0C9AE", "#DDAA8B"),
    "warm": ("#E2B28E", "#C98F6B"),
    "olive": ("#D6A47C", "#B9825B"),
    "golden": ("#EBC6A0", "#D2A47B"),
    "brown": ("#A86B47", "#8C5436"),
    "deep": ("#7E4A2F", "#663823"),
    "dark": ("#5E3623", "#4A2919"),
}

HAIR = {
    "white": "#F1EFEA",
    "silver": "#D3D3D8",
    "grey": "#A9A9AF",
    "ash": "#8E8A86",
    "steel": "#6F6C6B",
    "auburn": "#9B5A3A",
    "fawn": "#B89878",
    "charcoal": "#45403E",
}

# One look a resident: skin, hair colour and style, eyes, glasses, clothes
# (style, colour, second colour), background, and extras.
LOOKS = {
    7: dict(skin="fair", hair="white", style="curls", glasses="round:#8A5A44", clothes="cardigan",
            cloth="#7B6FB0", cloth2="#F4F1EA", bg="#CFE6F2", extras=["pearls", "blush"]),
    12: dict(skin="light", hair="silver", style="balding", glasses="square:#2F2F35", clothes="shirt_tie",
             cloth="#8FA7C4", cloth2="#7A2E3A", bg="#E8E1CF", extras=["moustache:#D3D3D8"]),
    15: dict(skin="olive", hair="steel", style="bun", glasses=None, clothes="blouse", cloth="#C8506A",
             cloth2="#F7E7EC", bg="#DDEEDB", extras=["earrings:#D9B44A", "blush"]),
    10: dict(skin="warm", hair="grey", style="side_part", glasses="half:#6B4C3B", clothes="jumper",
             cloth="#4E6E58", cloth2="#E8E2D6", bg="#F3DCC8", extras=[]),
    16: dict(skin="fair", hair="silver", style="bob", glasses="cat:#B0413E", clothes="cardigan",
             cloth="#D97A6A", cloth2="#FFFFFF", bg="#E4DDF2", extras=["brooch", "blush"]),
    17: dict(skin="light", hair="white", style="fringe_bald", glasses=None, clothes="cardigan_m",
             cloth="#6C5A48", cloth2="#E8E4DA", bg="#D6EAE4", extras=["moustache:#F1EFEA", "bushy"]),
    18: dict(skin="deep", hair="grey", style="afro_short", glasses="round:#C9A23E", clothes="blouse",
             cloth="#2F8F86", cloth2="#F2D16B", bg="#F6E3B8", extras=["earrings:#E2C35A"]),
    19: dict(skin="fair", hair="white", style="side_part", glasses="square:#4A4A52", clothes="shirt_tie",
             cloth="#F3F3F0", cloth2="#2E4F7A", bg="#CDD9EC", extras=["jacket:#5B6770"]),
    20: dict(skin="light", hair="fawn", style="wavy", glasses=None, clothes="jumper", cloth="#E8A33D",
             cloth2="#FFF5E0", bg="#D5E8F0", extras=["blush", "earrings:#EDEDED"]),
    21: dict(skin="warm", hair="steel", style="short", glasses="square:#7A5A3A", clothes="polo",
             cloth="#2D5D8A", cloth2="#FFFFFF", bg="#E9E4D4", extras=["beard:#8E8A86"]),
    22: dict(skin="fair", hair="white", style="bun_high", glasses="round:#4E7FA8", clothes="blouse",
             cloth="#8E6FA8", cloth2="#F0EAF6", bg="#F2E0E0", extras=["pearls"]),
    23: dict(skin="dark", hair="silver", style="afro_low", glasses="half:#202024", clothes="shirt",
             cloth="#D8C7A0", cloth2="#8D6E3F", bg="#D4E6D1", extras=["moustache:#D3D3D8"]),
    24: dict(skin="fair", hair="white", style="curls", glasses="square:#8C6BB0", clothes="cardigan",
             cloth="#3E8C8C", cloth2="#F6F3EC", bg="#F4E6CC", extras=["blush"]),
    25: dict(skin="light", hair="grey", style="cap", glasses=None, clothes="jumper", cloth="#7D3C3C",
             cloth2="#E9D9C9", bg="#DCE3EA", extras=["cap:#5F6B55"]),
    26: dict(skin="brown", hair="charcoal", style="headwrap", glasses=None, clothes="blouse", cloth="#E0663A",
             cloth2="#F6C343", bg="#CFE3F0", extras=["wrap:#C2453A:#F6C343", "earrings:#E2C35A"]),
    27: dict(skin="golden", hair="silver", style="short_flat", glasses="round:#3A3A40", clothes="cardigan_m",
             cloth="#4A5A78", cloth2="#DCE4EE", bg="#EFE0CF", extras=[]),
    28: dict(skin="light", hair="auburn", style="bob", glasses=None, clothes="blouse", cloth="#3F7CC0",
             cloth2="#E6F0FA", bg="#F0E4D8", extras=["blush", "earrings:#C0C0C8"]),
    29: dict(skin="fair", hair="silver", style="balding", glasses="square:#2F2F35", clothes="jumper",
             cloth="#5B7F3A", cloth2="#F4F0E2", bg="#E6DCEE", extras=["bushy"]),
    30: dict(skin="warm", hair="silver", style="wavy", glasses="cat:#4F3A6B", clothes="cardigan",
             cloth="#B5578A", cloth2="#FBEFF5", bg="#DDEBE2", extras=["pearls", "blush"]),
    31: dict(skin="fair", hair="ash", style="side_part", glasses=None, clothes="polo", cloth="#C0392B",
             cloth2="#FFFFFF", bg="#D3E2EF", extras=["moustache:#8E8A86"]),
    32: dict(skin="fair", hair="white", style="bun", glasses="round:#9C6A4A", clothes="cardigan",
             cloth="#5F7FAF", cloth2="#FFFFFF", bg="#F5E6DA", extras=["brooch", "blush"]),
    33: dict(skin="deep", hair="charcoal", style="afro_low", glasses="square:#6B4C3B", clothes="shirt_tie",
             cloth="#E9EEF3", cloth2="#B33A3A", bg="#E8E0CC", extras=["beard:#6F6C6B"]),
    34: dict(skin="light", hair="silver", style="curls", glasses="cat:#1F3A5F", clothes="blouse",
             cloth="#2F6F5E", cloth2="#E4F2EC", bg="#EADCF0", extras=["pearls"]),
    35: dict(skin="olive", hair="grey", style="short", glasses="half:#4A4A52", clothes="shirt",
             cloth="#A9C4D8", cloth2="#5B6770", bg="#F2E5C9", extras=["jacket:#6B5B4B"]),
    36: dict(skin="fair", hair="white", style="wavy", glasses=None, clothes="cardigan", cloth="#C98BB9",
             cloth2="#FFFFFF", bg="#DDEDF5", extras=["blush", "pearls"]),
    37: dict(skin="warm", hair="white", style="fringe_bald", glasses="square:#2F4F6F", clothes="jumper",
             cloth="#2C4A6E", cloth2="#D9E2EC", bg="#E3EEDC", extras=["moustache:#F1EFEA"]),
}

CX, CY = 120, 112  # the middle of the face


def shade(colour, factor):
    c = colour.lstrip("#")
    rgb = [int(c[i:i + 2], 16) for i in (0, 2, 4)]
    rgb = [max(0, min(255, int(v * factor))) for v in rgb]
    return "#%02X%02X%02X" % tuple(rgb)


def background(look):
    bg = look["bg"]
    return (f'<defs><radialGradient id="bg" cx="50%" cy="40%" r="70%">'
            f'<stop offset="0" stop-color="{shade(bg, 1.06)}"/><stop offset="1" stop-color="{shade(bg, 0.9)}"/>'
            f'</radialGradient></defs><rect width="240" height="240" fill="url(#bg)"/>')


def clothes(look):
    cloth, cloth2, kind = look["cloth"], look["cloth2"], look["clothes"]
    out = [f'<path d="M18 240 C22 198 58 184 92 178 L148 178 C182 184 218 198 222 240 Z" fill="{cloth}"/>']
    if kind in ("cardigan", "cardigan_m"):
        out.append(f'<path d="M98 178 L120 226 L142 178 Z" fill="{cloth2}"/>')
        out.append(f'<path d="M98 178 L120 226 L120 240 L104 240 Z" fill="{shade(cloth, 0.88)}"/>')
        out.append(f'<path d="M142 178 L120 226 L120 240 L136 240 Z" fill="{shade(cloth, 0.88)}"/>')
        for y in (214, 230):
            out.append(f'<circle cx="116" cy="{y}" r="2.6" fill="{shade(cloth, 0.6)}"/>')
    elif kind == "shirt_tie" or kind == "shirt":
        jacket = next((e.split(":")[1] for e in look["extras"] if e.startswith("jacket")), None)
        if jacket:
            out[0] = out[0].replace(cloth, jacket)
            out.append(f'<path d="M96 178 L120 240 L144 178 Z" fill="{cloth}"/>')
        else:
            out.append(f'<path d="M96 178 L120 240 L144 178 Z" fill="{shade(cloth, 0.95)}"/>')
        out.append(f'<path d="M96 176 L112 200 L120 184 Z" fill="{shade(cloth, 1.08)}" stroke="{shade(cloth, 0.8)}"/>')
        out.append(f'<path d="M144 176 L128 200 L120 184 Z" fill="{shade(cloth, 1.08)}" stroke="{shade(cloth, 0.8)}"/>')
        if kind == "shirt_tie":
            out.append(f'<path d="M115 186 L125 186 L128 230 L120 240 L112 230 Z" fill="{cloth2}"/>')
    elif kind == "polo":
        out.append(f'<path d="M100 177 L120 196 L140 177 L134 174 L120 186 L106 174 Z" fill="{cloth2}"/>')
        out.append(f'<line x1="120" y1="196" x2="120" y2="214" stroke="{shade(cloth, 0.7)}" stroke-width="2"/>')
    elif kind == "blouse":
        out.append(f'<path d="M100 178 Q120 204 140 178 Z" fill="{shade(cloth, 0.82)}"/>')
        out.append(f'<path d="M98 178 Q120 210 142 178" fill="none" stroke="{cloth2}" stroke-width="5"/>')
    else:  # jumper
        out.append(f'<path d="M100 178 Q120 196 140 178" fill="none" stroke="{shade(cloth, 0.8)}" stroke-width="6"/>')
        out.append(f'<path d="M40 214 Q120 226 200 214" fill="none" stroke="{cloth2}" stroke-width="4" opacity="0.7"/>')
    if "pearls" in look["extras"]:
        for i in range(-5, 6):
            x = 120 + i * 6.2
            y = 188 + (i * i) * 0.55
            out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="#F8F4EC" stroke="#D8D0C0" stroke-width="0.8"/>')
    if "brooch" in look["extras"]:
        out.append('<circle cx="150" cy="204" r="6" fill="#D9B44A" stroke="#A8842A" stroke-width="1.5"/>')
        out.append('<circle cx="150" cy="204" r="2.5" fill="#B23A48"/>')
    return "".join(out)


def neck_and_ears(look):
    skin, dark = SKIN[look["skin"]]
    return (f'<path d="M100 150 L100 182 Q120 194 140 182 L140 150 Z" fill="{dark}"/>'
            f'<ellipse cx="{CX - 52}" cy="{CY + 6}" rx="9" ry="14" fill="{dark}"/>'
            f'<ellipse cx="{CX + 52}" cy="{CY + 6}" rx="9" ry="14" fill="{dark}"/>')


def hair_back(look):
    colour, style = HAIR[look["hair"]], look["style"]
    dark = shade(colour, 0.85)
    if style == "bob":
        return f'<path d="M62 118 C56 58 90 40 120 40 C150 40 184 58 178 118 L182 156 Q170 162 160 150 L80 150 Q70 162 58 156 Z" fill="{dark}"/>'
    if style == "wavy":
        return (f'<path d="M60 120 C52 60 88 38 120 38 C152 38 188 60 180 120 C188 150 176 176 160 170 '
                f'L80 170 C64 176 52 150 60 120 Z" fill="{dark}"/>')
    if style in ("bun", "bun_high"):
        y = 38 if style == "bun_high" else 50
        return f'<circle cx="120" cy="{y - 8 if style == "bun" else y}" r="{24 if style == "bun" else 22}" fill="{dark}"/>'
    if style == "headwrap":
        return ""
    return ""


def face(look):
    skin, dark = SKIN[look["skin"]]
    out = [f'<ellipse cx="{CX}" cy="{CY}" rx="50" ry="62" fill="{skin}"/>']
    # Cheeks and the gentle lines of age.
    if "blush" in look["extras"]:
        out.append(f'<ellipse cx="{CX - 28}" cy="{CY + 22}" rx="10" ry="6" fill="#E88F8F" opacity="0.35"/>')
        out.append(f'<ellipse cx="{CX + 28}" cy="{CY + 22}" rx="10" ry="6" fill="#E88F8F" opacity="0.35"/>')
    line = shade(dark, 0.9)
    out.append(f'<path d="M{CX - 20} {CY - 38} Q{CX} {CY - 42} {CX + 20} {CY - 38}" stroke="{line}" '
               f'stroke-width="1.4" fill="none" opacity="0.5"/>')
    for side in (-1, 1):
        x = CX + side * 38
        out.append(f'<path d="M{x} {CY - 6} l{side * 6} -3 M{x} {CY - 2} l{side * 7} 0" stroke="{line}" '
                   f'stroke-width="1.2" opacity="0.55"/>')
    # Eyes, brows, nose and a warm smile.
    brow = shade(HAIR[look["hair"]], 0.75)
    brow_w = 3.4 if "bushy" in look["extras"] else 2.4
    for side in (-1, 1):
        x = CX + side * 20
        out.append(f'<path d="M{x - 11} {CY - 17} Q{x} {CY - 23} {x + 11} {CY - 17}" stroke="{brow}" '
                   f'stroke-width="{brow_w}" fill="none" stroke-linecap="round"/>')
        out.append(f'<ellipse cx="{x}" cy="{CY - 5}" rx="7.5" ry="5" fill="#FFFFFF"/>')
        out.append(f'<circle cx="{x}" cy="{CY - 5}" r="3.6" fill="#3B2F2A"/>')
        out.append(f'<circle cx="{x + 1.3}" cy="{CY - 6.3}" r="1.2" fill="#FFFFFF"/>')
        out.append(f'<path d="M{x - 8} {CY + 1} Q{x} {CY + 5} {x + 8} {CY + 1}" stroke="{line}" stroke-width="1" '
                   f'fill="none" opacity="0.5"/>')
    out.append(f'<path d="M{CX - 2} {CY} Q{CX - 9} {CY + 20} {CX - 3} {CY + 23} Q{CX} {CY + 25} {CX + 5} {CY + 23}" '
               f'stroke="{shade(dark, 0.85)}" stroke-width="2" fill="none" stroke-linecap="round"/>')
    out.append(f'<path d="M{CX - 19} {CY + 34} Q{CX} {CY + 48} {CX + 19} {CY + 34}" stroke="#9A4A4A" stroke-width="3" '
               f'fill="#FFFFFF" stroke-linejoin="round"/>')
    out.append(f'<path d="M{CX - 25} {CY + 30} q-4 6 0 11 M{CX + 25} {CY + 30} q4 6 0 11" stroke="{line}" '
               f'stroke-width="1.3" fill="none" opacity="0.5"/>')
    return "".join(out)


def facial_hair(look):
    out = []
    for extra in look["extras"]:
        kind, _, colour = extra.partition(":")
        if kind == "moustache":
            out.append(f'<path d="M{CX - 22} {CY + 33} Q{CX - 12} {CY + 22} {CX} {CY + 28} Q{CX + 12} {CY + 22} '
                       f'{CX + 22} {CY + 33} Q{CX} {CY + 30} {CX - 22} {CY + 33} Z" fill="{colour}"/>')
        if kind == "beard":
            out.append(f'<path d="M{CX - 48} {CY + 10} Q{CX - 46} {CY + 64} {CX} {CY + 68} Q{CX + 46} {CY + 64} '
                       f'{CX + 48} {CY + 10} Q{CX + 40} {CY + 40} {CX + 22} {CY + 44} Q{CX} {CY + 54} {CX - 22} '
                       f'{CY + 44} Q{CX - 40} {CY + 40} {CX - 48} {CY + 10} Z" fill="{colour}" opacity="0.92"/>')
            out.append(f'<path d="M{CX - 20} {CY + 33} Q{CX} {CY + 26} {CX + 20} {CY + 33} Q{CX} {CY + 31} '
                       f'{CX - 20} {CY + 33} Z" fill="{colour}"/>')
    return "".join(out)


def hair_front(look):
    colour, style = HAIR[look["hair"]], look["style"]
    light = shade(colour, 1.05)
    out = []
    if style == "curls":
        for i, (dx, dy, r) in enumerate([(-44, -30, 16), (-30, -50, 18), (-10, -60, 18), (12, -60, 18),
                                         (32, -50, 18), (46, -30, 16), (-52, -8, 12), (52, -8, 12),
                                         (-20, -46, 14), (20, -46, 14), (0, -48, 14)]):
            out.append(f'<circle cx="{CX + dx}" cy="{CY + dy}" r="{r}" fill="{colour if i % 2 else light}"/>')
    elif style == "bob":
        out.append(f'<path d="M70 100 C68 56 96 44 120 46 C146 44 172 56 170 100 C160 74 140 66 122 74 '
                   f'C104 64 80 72 70 100 Z" fill="{colour}"/>')
    elif style == "wavy":
        out.append(f'<path d="M68 104 C62 54 96 42 120 44 C148 42 180 56 172 104 C166 82 150 70 132 72 '
                   f'C118 60 96 62 86 76 C78 84 72 94 68 104 Z" fill="{colour}"/>')
        out.append(f'<path d="M88 66 Q104 58 118 66" stroke="{shade(colour, 0.8)}" stroke-width="2" fill="none"/>')
    elif style in ("bun", "bun_high"):
        out.append(f'<path d="M70 100 C68 58 96 46 120 48 C146 46 172 58 170 100 C164 80 146 66 120 66 '
                   f'C94 66 76 80 70 100 Z" fill="{colour}"/>')
        out.append(f'<path d="M120 50 Q112 60 104 68 M120 50 Q130 60 138 68" stroke="{shade(colour, 0.8)}" '
                   f'stroke-width="1.6" fill="none"/>')
        if style == "bun_high":
            out.append(f'<circle cx="120" cy="38" r="20" fill="{colour}"/>')
    elif style == "side_part":
        out.append(f'<path d="M68 104 C64 60 94 44 122 46 C152 46 176 62 172 104 C168 86 160 76 150 72 '
                   f'C128 64 102 62 92 68 Q84 68 76 82 Z" fill="{colour}"/>')
        out.append(f'<path d="M96 56 Q112 52 126 50" stroke="{shade(colour, 0.75)}" stroke-width="2" fill="none"/>')
    elif style in ("balding", "fringe_bald"):
        out.append(f'<path d="M68 112 C64 86 70 74 78 70 C76 84 78 96 82 108 Z" fill="{colour}"/>')
        out.append(f'<path d="M172 112 C176 86 170 74 162 70 C164 84 162 96 158 108 Z" fill="{colour}"/>')
        if style == "fringe_bald":
            out.append(f'<path d="M100 56 Q120 50 140 56" stroke="{colour}" stroke-width="5" fill="none" '
                       f'stroke-linecap="round" opacity="0.8"/>')
        out.append(f'<ellipse cx="104" cy="66" rx="12" ry="6" fill="#FFFFFF" opacity="0.18"/>')
    elif style == "short":
        out.append(f'<path d="M68 100 C64 58 94 44 120 44 C146 44 176 58 172 100 C168 82 160 70 146 66 '
                   f'C128 60 110 60 94 66 C80 70 72 82 68 100 Z" fill="{colour}"/>')
    elif style == "short_flat":
        out.append(f'<path d="M68 96 C66 60 92 46 120 46 C148 46 174 60 172 96 L162 74 L78 74 Z" fill="{colour}"/>')
    elif style in ("afro_short", "afro_low"):
        r = 9 if style == "afro_short" else 7
        top = 44 if style == "afro_short" else 50
        for row in range(4):
            y = top + row * 11
            span = 40 + row * 6
            x = CX - span
            while x <= CX + span:
                if row < 2 or abs(x - CX) > span - 20:
                    out.append(f'<circle cx="{x:.0f}" cy="{y}" r="{r}" fill="{colour if (x + row) % 2 else light}"/>')
                x += r * 1.5
    elif style == "cap":
        cap = next(e.split(":")[1] for e in look["extras"] if e.startswith("cap"))
        out.append(f'<path d="M68 110 C64 96 70 86 78 84 L80 104 Z" fill="{colour}"/>')
        out.append(f'<path d="M172 110 C176 96 170 86 162 84 L160 104 Z" fill="{colour}"/>')
        out.append(f'<path d="M64 86 C66 52 96 40 124 42 C156 44 178 58 180 80 C186 84 192 88 188 92 '
                   f'C160 96 96 96 64 86 Z" fill="{cap}"/>')
        out.append(f'<path d="M70 84 C100 90 150 90 186 90" stroke="{shade(cap, 0.75)}" stroke-width="2" fill="none"/>')
    elif style == "headwrap":
        wrap = next(e for e in look["extras"] if e.startswith("wrap")).split(":")
        main, band = wrap[1], wrap[2]
        out.append(f'<path d="M62 96 C54 40 100 18 128 22 C168 26 192 52 178 98 C168 78 150 68 120 68 '
                   f'C94 68 74 78 62 96 Z" fill="{main}"/>')
        out.append(f'<path d="M66 88 C90 70 150 70 176 88" stroke="{band}" stroke-width="7" fill="none"/>')
        out.append(f'<path d="M96 40 C110 22 150 22 160 44 C146 36 116 36 96 40 Z" fill="{band}" opacity="0.8"/>')
        for x, y in ((90, 56), (120, 48), (150, 58)):
            out.append(f'<circle cx="{x}" cy="{y}" r="4" fill="{band}"/>')
    return "".join(out)


def glasses(look):
    if not look["glasses"]:
        return ""
    shape, colour = look["glasses"].split(":")
    lens = 'fill="#FFFFFF" fill-opacity="0.18"'
    out = []
    for side in (-1, 1):
        x = CX + side * 20
        if shape == "round":
            out.append(f'<circle cx="{x}" cy="{CY - 5}" r="14" {lens} stroke="{colour}" stroke-width="3.2"/>')
        elif shape == "square":
            out.append(f'<rect x="{x - 15}" y="{CY - 16}" width="30" height="22" rx="5" {lens} '
                       f'stroke="{colour}" stroke-width="3.2"/>')
        elif shape == "half":
            out.append(f'<path d="M{x - 15} {CY - 6} L{x + 15} {CY - 6} L{x + 13} {CY + 6} Q{x} {CY + 10} {x - 13} '
                       f'{CY + 6} Z" {lens} stroke="{colour}" stroke-width="3"/>')
        else:  # cat
            out.append(f'<path d="M{x - 16} {CY - 14} Q{x} {CY - 18} {x + 16} {CY - 16} L{x + 13} {CY + 4} '
                       f'Q{x} {CY + 10} {x - 12} {CY + 4} Z" {lens} stroke="{colour}" stroke-width="3.2"/>')
    out.append(f'<path d="M{CX - 6} {CY - 7} Q{CX} {CY - 11} {CX + 6} {CY - 7}" stroke="{colour}" stroke-width="2.6" '
               f'fill="none"/>')
    out.append(f'<path d="M{CX - 35} {CY - 8} L{CX - 50} {CY - 4} M{CX + 35} {CY - 8} L{CX + 50} {CY - 4}" '
               f'stroke="{colour}" stroke-width="2.6"/>')
    return "".join(out)


def earrings(look):
    for extra in look["extras"]:
        if extra.startswith("earrings"):
            colour = extra.split(":")[1]
            return "".join(f'<circle cx="{CX + s * 52}" cy="{CY + 22}" r="4.5" fill="{colour}" '
                           f'stroke="{shade(colour, 0.7)}" stroke-width="1"/>' for s in (-1, 1))
    return ""


def portrait(look):
    parts = [background(look), hair_back(look), clothes(look), neck_and_ears(look), earrings(look), face(look),
             facial_hair(look), hair_front(look), glasses(look)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240">'
            + "".join(parts) + "</svg>\n")


def main():
    os.makedirs(SVG_DIR, exist_ok=True)
    rows = []
    for client_id in sorted(LOOKS):
        svg_path = os.path.join(SVG_DIR, f"resident{client_id}.svg")
        with open(svg_path, "w") as f:
            f.write(portrait(LOOKS[client_id]))
        png = subprocess.run(["rsvg-convert", "-w", "240", "-h", "240", svg_path], check=True,
                             capture_output=True).stdout
        jpeg = subprocess.run(["convert", "-", "-strip", "-quality", "80", "jpg:-"], input=png, check=True,
                              capture_output=True).stdout
        rows.append(f"  ({client_id}, X'{jpeg.hex().upper()}')")
    with open(SQL_FILE, "w") as f:
        f.write("-- The residents' portraits, 240 by 240 JPEG, drawn by demo/pictures/portraits.py (which\n"
                "-- writes this file). 140_pickers.sql serves them as the residents' pictures.\n\n"
                "CREATE TABLE Portrait (\n  ClientID INTEGER PRIMARY KEY,\n  Bytes BLOB NOT NULL\n);\n\n"
                "INSERT INTO Portrait (ClientID, Bytes) VALUES\n")
        f.write(",\n".join(rows) + ";\n")


if __name__ == "__main__":
    main()
