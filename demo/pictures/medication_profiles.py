#!/usr/bin/env python3
"""Draws the demo home's cream drawings and writes them as JPEG bytes.

Each drawing is the stock body map of the resident's sex with the area where the cream goes shaded, as a nurse
marks it; it is filed under picture type "Cream" and the cream's medication profile id, which the cream information
overlay asks for. Writes creams/<id>.svg (to look at) and ../schema/470_medication_profiles_pictures.sql.
Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "creams")
ASSETS = os.path.join(HERE, "..", "..", "assets", "Images")
SQL = os.path.join(HERE, "..", "schema", "470_medication_profiles_pictures.sql")

# Profile id: the body map, and the areas (ellipses in the map's 500 by 459 units) where the cream goes.
CREAMS = {
    # Edith Carr's zinc and castor oil cream: both heels, seen from behind.
    9101: ("femaleBodyMap", [(341, 414, 13, 10), (366, 414, 13, 10)]),
    # Edith Carr's barrier cream: the skin around the sacrum.
    9102: ("femaleBodyMap", [(352, 238, 26, 18)]),
}


def drawing(base, areas):
    with open(os.path.join(ASSETS, base + ".svg")) as f:
        svg = f.read()
    marks = "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#DC2626" fill-opacity="0.35" stroke="#B91C1C" '
        f'stroke-width="2" stroke-dasharray="4 3"/>' for x, y, rx, ry in areas)
    return svg.replace("</svg>", marks + "</svg>")


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = []
    for profile, (base, areas) in CREAMS.items():
        svg_path = os.path.join(OUT, f"{profile}.svg")
        with open(svg_path, "w") as f:
            f.write(drawing(base, areas))
        png = subprocess.run(["rsvg-convert", svg_path], check=True, capture_output=True).stdout
        jpeg = subprocess.run(["convert", "png:-", "-quality", "82", "jpeg:-"], input=png, check=True,
                              capture_output=True).stdout
        rows.append(f"  ('Cream', '{profile}', '0', '', '1', 'SIT-DEMO', 'Office PC', 'image/jpeg',\n"
                    f"   X'{jpeg.hex().upper()}',\n   datetime('now', 'localtime', '-10 days'))")
    with open(SQL, "w") as f:
        f.write("-- The creams' drawings of where they go, drawn by demo/pictures/medication_profiles.py and kept as\n"
                "-- JPEG bytes. Do not edit by hand.\n\n"
                "INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName,\n"
                "                     ContentType, Bytes, SavedAt) VALUES\n")
        f.write(",\n".join(rows) + ";\n")


if __name__ == "__main__":
    main()
