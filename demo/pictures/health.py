#!/usr/bin/env python3
"""Draws the pictures of the demo home's health issues and writes them as JPEG bytes.

Writes health/<name>.svg (to look at) and ../schema/485_health_pictures.sql, which files each picture
under the type and id that the health issue screens ask for: "Health" and "<issue>-<n>" (a photo of the
wound that the issue is about) and "BodyMap" and a resident's id (the body map that the home keeps for
the resident, with a ring round each place that one of their open issues is about). A body map is the
client's own drawing of a woman's or a man's body at the size that the review shows it, so the rings sit
where the review puts the issue's own mark. Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
"""
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "health")
SQL = os.path.join(HERE, "..", "schema", "485_health_pictures.sql")
ASSETS = os.path.join(HERE, "..", "..", "assets", "Images")

SKIN = "#E8B996"
SKIN_DARK = "#C98F6B"

# A photo's picture: a close-up, 540 by 360, as a nurse takes it for the record.
PRESSURE_AREA = f'''<svg xmlns="http://www.w3.org/2000/svg" width="540" height="360" viewBox="0 0 540 360">
  <!-- A grade 2 pressure area over the sacrum, 2 cm across, beside a paper measuring guide. -->
  <rect width="540" height="360" fill="{SKIN}"/>
  <path d="M270,0 C262,90 262,170 270,230 C250,270 236,300 230,360" fill="none" stroke="{SKIN_DARK}" stroke-width="5"/>
  <path d="M270,230 C290,270 304,300 310,360" fill="none" stroke="{SKIN_DARK}" stroke-width="5"/>
  <ellipse cx="268" cy="170" rx="78" ry="62" fill="#E79A8C" opacity="0.55"/>
  <ellipse cx="268" cy="172" rx="40" ry="32" fill="#D9574C"/>
  <ellipse cx="262" cy="168" rx="20" ry="15" fill="#F08A7E"/>
  <g transform="translate(90 262)">
    <rect width="200" height="40" fill="#FFFFFF" stroke="#94A3B8" stroke-width="2"/>
    <g stroke="#1E293B" stroke-width="2">
      <line x1="10" y1="0" x2="10" y2="18"/><line x1="50" y1="0" x2="50" y2="14"/><line x1="90" y1="0" x2="90" y2="18"/>
      <line x1="130" y1="0" x2="130" y2="14"/><line x1="170" y1="0" x2="170" y2="18"/>
    </g>
    <text x="10" y="34" font-family="Liberation Sans" font-size="13" fill="#1E293B">0</text>
    <text x="86" y="34" font-family="Liberation Sans" font-size="13" fill="#1E293B">2</text>
    <text x="166" y="34" font-family="Liberation Sans" font-size="13" fill="#1E293B">4 cm</text>
  </g>
  <text x="520" y="340" text-anchor="end" font-family="Liberation Sans" font-size="18" fill="#5B3A29">Sacrum</text>
</svg>
'''

SACRAL_DRESSING = f'''<svg xmlns="http://www.w3.org/2000/svg" width="540" height="360" viewBox="0 0 540 360">
  <!-- The same place under its sacral foam dressing, dated and signed by the nurse who put it on. -->
  <rect width="540" height="360" fill="{SKIN}"/>
  <path d="M270,0 C262,90 262,170 270,230 C250,270 236,300 230,360" fill="none" stroke="{SKIN_DARK}" stroke-width="5"/>
  <path d="M270,230 C290,270 304,300 310,360" fill="none" stroke="{SKIN_DARK}" stroke-width="5"/>
  <path d="M270,300 C210,250 150,200 160,130 C170,70 240,60 270,100 C300,60 370,70 380,130 C390,200 330,250 270,300 Z"
        fill="#F4F1EA" stroke="#CBD5E1" stroke-width="3"/>
  <path d="M270,255 C228,220 196,186 202,140 C208,105 248,100 270,128 C292,100 332,105 338,140 C344,186 312,220 270,255 Z"
        fill="#FBE3C8" stroke="#E2C4A0" stroke-width="2"/>
  <ellipse cx="268" cy="172" rx="22" ry="17" fill="#EFC2A8" opacity="0.8"/>
  <text x="270" y="92" text-anchor="middle" font-family="Liberation Sans" font-size="15" fill="#1E3A8A">DN  2-day change</text>
  <text x="520" y="340" text-anchor="end" font-family="Liberation Sans" font-size="18" fill="#5B3A29">Sacrum</text>
</svg>
'''

SKIN_TEAR = f'''<svg xmlns="http://www.w3.org/2000/svg" width="540" height="360" viewBox="0 0 540 360">
  <!-- A skin tear of about 3 cm on the forearm, its edges held by three adhesive strips. -->
  <rect width="540" height="360" fill="#E5E7EB"/>
  <path d="M0,120 C180,100 360,110 540,130 L540,250 C360,262 180,258 0,240 Z" fill="#B98566" stroke="#8A5E44"
        stroke-width="3"/>
  <path d="M200,182 C240,170 290,176 340,186" fill="none" stroke="#B23A3A" stroke-width="7" stroke-linecap="round"/>
  <path d="M205,188 C245,180 290,184 335,192" fill="none" stroke="#D98080" stroke-width="4" stroke-linecap="round"/>
  <g fill="#F8F4EC" stroke="#C8C0B0" stroke-width="2">
    <rect x="222" y="150" width="16" height="70" rx="3" transform="rotate(-8 230 185)"/>
    <rect x="262" y="150" width="16" height="70" rx="3" transform="rotate(-4 270 185)"/>
    <rect x="302" y="152" width="16" height="70" rx="3" transform="rotate(2 310 187)"/>
  </g>
  <text x="520" y="330" text-anchor="end" font-family="Liberation Sans" font-size="18" fill="#374151">Left forearm</text>
</svg>
'''

# The photos of each issue: the picture's id under type "Health", and its drawing.
PHOTOS = {
    "304-1": ("pressure_area_sacrum", PRESSURE_AREA),
    "304-2": ("sacral_dressing", SACRAL_DRESSING),
    "306-1": ("skin_tear_forearm", SKIN_TEAR),
    "309-1": ("skin_tear_forearm_edith", SKIN_TEAR),
}

# A resident's body map: the client's drawing and the places of their open
# issues, in the drawing's units (front view on the left, back on the right;
# the resident's left is the viewer's right on the front and left on the back).
BODY_MAPS = {
    7: ("femaleBodyMapOld.svg", [(95, 142, "left hip, sore since her fall"), (108.5, 132, "left forearm, skin tear"),
                                 (180, 287, "left heel, pressure area")]),
    12: ("maleBodyMapOld.svg", [(176, 150, "sacrum, pressure area"), (54, 275, "right ankle, swollen"),
                                (76, 275, "left ankle, swollen")]),
}


def body_map(asset, places):
    with open(os.path.join(ASSETS, asset)) as f:
        svg = f.read()
    rings = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="none" stroke="#D62828" stroke-width="2">'
                    f'<title>{what}</title></circle>' for x, y, what in places)
    return re.sub(r"</svg>\s*$", rings + "</svg>\n", svg)


def jpeg_hex(svg_path):
    png = subprocess.run(["rsvg-convert", svg_path], check=True, capture_output=True).stdout
    jpg = subprocess.run(["convert", "-", "-quality", "80", "jpg:-"], input=png, check=True,
                         capture_output=True).stdout
    return jpg.hex().upper()


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = []
    for image_id, (name, svg) in PHOTOS.items():
        path = os.path.join(OUT, name + ".svg")
        with open(path, "w") as f:
            f.write(svg)
        rows.append(("Health", image_id, path, "-2 days"))
    for client_id, (asset, places) in BODY_MAPS.items():
        path = os.path.join(OUT, f"bodymap{client_id}.svg")
        with open(path, "w") as f:
            f.write(body_map(asset, places))
        rows.append(("BodyMap", str(client_id), path, "-3 days"))
    with open(SQL, "w") as f:
        f.write("-- The health issues' photos and the residents' body maps, drawn by demo/pictures/health.py and kept\n"
                "-- as JPEG bytes. Do not edit by hand. A body map drawn here replaces the one filed before it.\n\n")
        f.write("DELETE FROM Picture WHERE ImageType = 'BodyMap' AND ImageID IN (%s);\n\n"
                % ", ".join(f"'{c}'" for c in BODY_MAPS))
        f.write("INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName,\n"
                "                     ContentType, Bytes, SavedAt) VALUES\n")
        f.write(",\n".join(f"  ('{kind}', '{image_id}', '102', '', '80', 'SIT-DEMO', 'Nurses Station', 'image/jpeg',\n"
                           f"   X'{jpeg_hex(path)}',\n   datetime('now', 'localtime', '{ago}'))"
                           for kind, image_id, path, ago in rows))
        f.write(";\n")


if __name__ == "__main__":
    main()
