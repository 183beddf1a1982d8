#!/usr/bin/env python3
"""Draws the demo home's medication pictures and writes them as JPEG bytes.

Writes medication/<name>.svg (to look at) and ../schema/450_medication_pictures.sql, which files each
picture under the type and id that the prescription view asks for: "Med" and a medicine's id (the
medicine's box), "Prescription" and a prescription's id (a photograph of the paper prescription), and
"GPSig1" or "GPSig2" and a prescription's id (the GP's signature of the prescription or of its ending).
Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "medication")
SQL = os.path.join(HERE, "..", "schema", "450_medication_pictures.sql")

# Medicine id: name, strength, count, band colour.
MEDICINES = {
    3001: ("Amlodipine", "5 mg", "28 tablets", "#1D6FA3"),
    3002: ("Metformin", "500 mg", "56 tablets", "#B45309"),
    3005: ("Paracetamol", "500 mg", "32 tablets", "#B91C1C"),
    3007: ("Donepezil", "10 mg", "28 tablets", "#6D28D9"),
}
# Prescription id: resident, medicine, directions.
PRESCRIPTIONS = {
    4101: ("Mrs Edith Carr", "Amlodipine 5mg tablets", "Take ONE tablet each morning"),
    4111: ("Mrs Edith Carr", "Buprenorphine 5 microgram/hour patches", "Apply ONE patch every seven days"),
    4201: ("Mr Walter Fenn", "Donepezil 10mg tablets", "Take ONE tablet each morning"),
}
# Prescriptions with a GP's signature, and those whose ending the GP signed too.
SIGNED = {4101: "Dr A Desai", 4102: "Dr A Desai", 4104: "Dr A Desai", 4105: "Dr S Okonjo", 4111: "Dr S Okonjo",
          4112: "Dr A Desai", 4201: "Dr S Okonjo", 4202: "Dr S Okonjo", 4301: "Dr A Desai", 4302: "Dr A Desai"}
END_SIGNED = {4104: "Dr A Desai", 4112: "Dr A Desai"}


def medicine_box(name, strength, count, colour):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="540" height="360" viewBox="0 0 540 360">
  <rect width="540" height="360" fill="#E8EEF3"/>
  <ellipse cx="270" cy="318" rx="220" ry="16" fill="#C7D2DC"/>
  <path d="M70,110 L120,70 L470,70 L420,110 Z" fill="#F8FAFC" stroke="#94A3B8" stroke-width="2"/>
  <path d="M420,110 L470,70 L470,270 L420,310 Z" fill="#DDE5EC" stroke="#94A3B8" stroke-width="2"/>
  <rect x="70" y="110" width="350" height="200" fill="#FFFFFF" stroke="#94A3B8" stroke-width="2"/>
  <rect x="70" y="110" width="350" height="46" fill="{colour}"/>
  <text x="86" y="142" font-family="Liberation Sans" font-weight="bold" font-size="26" fill="#FFFFFF">{name}</text>
  <text x="86" y="196" font-family="Liberation Sans" font-weight="bold" font-size="34" fill="#1E293B">{strength}</text>
  <text x="86" y="232" font-family="Liberation Sans" font-size="20" fill="#334155">{count}</text>
  <text x="86" y="262" font-family="Liberation Sans" font-size="15" fill="#475569">Keep out of the sight and reach of children</text>
  <rect x="86" y="276" width="150" height="18" fill="{colour}" opacity="0.25"/>
  <g fill="#F1F5F9" stroke="#94A3B8" stroke-width="2">
    <circle cx="340" cy="200" r="14"/><circle cx="380" cy="200" r="14"/><circle cx="340" cy="240" r="14"/>
    <circle cx="380" cy="240" r="14"/>
  </g>
</svg>
'''


def prescription_paper(resident, medicine, directions):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="540" height="360" viewBox="0 0 540 360">
  <rect width="540" height="360" fill="#B9A58A"/>
  <g transform="rotate(-2 270 180)">
    <rect x="50" y="24" width="440" height="312" fill="#F7F3E8" stroke="#9CA3AF"/>
    <rect x="50" y="24" width="440" height="36" fill="#0F766E"/>
    <text x="66" y="48" font-family="Liberation Sans" font-weight="bold" font-size="17" fill="#FFFFFF">PRESCRIPTION - Hollybrook Surgery</text>
    <text x="66" y="90" font-family="Liberation Sans" font-size="15" fill="#1F2937">Patient: {resident}</text>
    <text x="66" y="114" font-family="Liberation Sans" font-size="15" fill="#1F2937">Address: Hollybrook House, Rowan Wing</text>
    <line x1="66" y1="130" x2="474" y2="130" stroke="#9CA3AF"/>
    <text x="66" y="162" font-family="Liberation Sans" font-weight="bold" font-size="17" fill="#111827">{medicine}</text>
    <text x="66" y="190" font-family="Liberation Sans" font-size="15" fill="#1F2937">{directions}</text>
    <text x="66" y="214" font-family="Liberation Sans" font-size="15" fill="#1F2937">Supply: 28 days</text>
    <line x1="66" y1="290" x2="250" y2="290" stroke="#6B7280"/>
    <path d="M74,284 C90,254 104,300 120,270 S150,262 160,282 S196,266 214,278" fill="none" stroke="#1E3A8A" stroke-width="2.5"/>
    <text x="66" y="308" font-family="Liberation Sans" font-size="12" fill="#4B5563">Signature of prescriber</text>
  </g>
</svg>
'''


def signature(doctor, number, seed):
    # Each signature is a different stroke: the number and the id change it.
    a, b = 20 + (seed * 7) % 30, 30 + (seed * 13) % 40
    purpose = "Prescription signed by" if number == 1 else "Ending signed by"
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="540" height="360" viewBox="0 0 540 360">
  <rect width="540" height="360" fill="#FFFFFF"/>
  <rect x="20" y="20" width="500" height="320" fill="none" stroke="#CBD5E1" stroke-dasharray="6 4"/>
  <path d="M70,{220 - a} C120,{120 + b} 150,{260 - a} 200,{190 - b / 2} S{260 + a},{150 + b} 300,{210 - a} S{380 - b},{240 - a / 2} 440,{180 + number * 12}"
        fill="none" stroke="#1E3A8A" stroke-width="4" stroke-linecap="round"/>
  <path d="M{110 + a},{236 - number * 6} L{420 - b},{246 - number * 4}" stroke="#1E3A8A" stroke-width="2.5" stroke-linecap="round"/>
  <line x1="60" y1="270" x2="480" y2="270" stroke="#94A3B8"/>
  <text x="60" y="300" font-family="Liberation Sans" font-size="18" fill="#334155">{purpose} {doctor}</text>
</svg>
'''


def jpeg_hex(svg_path):
    png = subprocess.run(["rsvg-convert", svg_path], check=True, capture_output=True).stdout
    jpg = subprocess.run(["convert", "png:-", "-quality", "72", "jpg:-"], input=png, check=True,
                         capture_output=True).stdout
    return jpg.hex().upper()


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = []  # (type, id, file)
    for mid, args in MEDICINES.items():
        pictures.append(("Med", mid, f"medicine{mid}.svg", medicine_box(*args)))
    for pid, args in PRESCRIPTIONS.items():
        pictures.append(("Prescription", pid, f"prescription{pid}.svg", prescription_paper(*args)))
    for pid, doctor in SIGNED.items():
        pictures.append(("GPSig1", pid, f"signature1_{pid}.svg", signature(doctor, 1, pid)))
    for pid, doctor in END_SIGNED.items():
        pictures.append(("GPSig2", pid, f"signature2_{pid}.svg", signature(doctor, 2, pid + 5)))
    rows = []
    for kind, pid, name, svg in pictures:
        path = os.path.join(OUT, name)
        with open(path, "w") as f:
            f.write(svg)
        rows.append(f"  ('{kind}', '{pid}', '0', '', '1', 'SIT-DEMO', 'Office PC', 'image/jpeg',\n"
                    f"   X'{jpeg_hex(path)}',\n   datetime('now', 'localtime', '-30 days'))")
    with open(SQL, "w") as f:
        f.write("-- The medication pictures: medicines' boxes, photographs of paper prescriptions and the GPs'\n"
                "-- signatures, drawn by demo/pictures/medication.py and kept as JPEG bytes. Do not edit by hand.\n\n"
                "INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName,\n"
                "                     ContentType, Bytes, SavedAt) VALUES\n")
        f.write(",\n".join(rows) + ";\n")


if __name__ == "__main__":
    main()
