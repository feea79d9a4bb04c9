#!/usr/bin/python3
"""Generates the structural shape tables data/structre.dat (inches) and data/structrm.dat
(millimetres) for the I-beam, channel and angle browsers.

Each family is a section line in square brackets, two heading lines (column names, then units),
then one row per line; CR LF line ends; plain ASCII. Row k of a metric family is the twin of row
k of its inch family.

Sources (see data/SOURCES.md):
- Steel W, S and C shapes and the inch steel angles: AISC Shapes Database v15.0, U.S. and SI
  columns, extracted into tools/shape_sources/aisc_v15_extract.csv and aisc_v15_angles.csv.
- Metric steel angles: EN 10056-1 sizes with the root and toe radii the standard tabulates.
- Aluminium: Aluminum Design Manual section tables (Aluminum Association standard I-beams and
  channels; the standard angles through tools/gen_aluminium_angles.py); the American Standard
  I-beams and channels in aluminium have the American Standard (ASTM A6) profiles, whose
  dimensions and properties are those of the AISC S and C shapes. Metric aluminium rows are soft
  conversions of the inch rows.

Run from the repository root: /usr/bin/python3 tools/gen_shape_tables.py
"""

import csv
import os
from fractions import Fraction

from gen_aluminium_angles import inch_angle_rows as aluminium_inch_angles

HERE = os.path.dirname(os.path.abspath(__file__))
DATA_DIR = os.path.join(os.path.dirname(HERE), "data")
SOURCES = os.path.join(HERE, "shape_sources")

# Soft-conversion factors (exact definitions of the inch, the pound and the foot).
MM_PER_IN = 25.4
KGM_PER_LBFT = 1.48816394
MM2_PER_IN2 = 645.16
MM4_PER_IN4 = 416231.4256
# Weight of aluminium shapes: 0.098 lb/in3 (6061), 12 in per foot.
AL_LBFT_PER_IN2 = 0.098 * 12


def sig(value, digits=4):
    """A number to `digits` significant digits, written without exponent or trailing zeros."""
    if value == 0:
        return "0"
    text = f"{value:.{digits}g}"
    if "e" in text:
        text = f"{float(text):.0f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def num(text):
    """A number as the source writes it (kept as text so the file shows the tabulated digits)."""
    float(text)
    return text


# ------------------------------------------------------------------------------------ AISC

def read_aisc():
    """The W, S and C rows: kind -> list of (us fields, si fields)."""
    families = {"W": [], "S": [], "C": []}
    with open(os.path.join(SOURCES, "aisc_v15_extract.csv"), newline="") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            us_text, si_text = line.split("|")
            us = us_text.split(",")
            si = si_text.split(",")
            kind = us[0]
            u = dict(name=us[1], w=us[2], a=us[3], d=us[4], tw=us[5], bf=us[6], tf=us[7],
                     ix=us[8], iy=us[9], x=us[10])
            s = dict(name=si[0], w=si[1], a=si[2], d=si[3], tw=si[4], bf=si[5], tf=si[6],
                     ix=si[7], iy=si[8], x=si[9])
            families[kind].append((u, s))
    for rows in families.values():
        # By nominal depth, then by weight, lightest first.
        rows.sort(key=lambda r: (int(r[0]["name"][1:].split("X")[0]), float(r[0]["w"])))
    return families


def million(text):
    """The SI edition's 10^6 mm4 figure written out in mm4."""
    return sig(float(text) * 1e6, 6)


def beam_rows(rows):
    inch, metric = [], []
    for u, s in rows:
        inch.append([u["name"], num(u["w"]), num(u["d"]), num(u["tw"]), num(u["bf"]), num(u["tf"]),
                     num(u["a"]), num(u["ix"]), num(u["iy"])])
        metric.append([s["name"], num(s["w"]), num(s["d"]), num(s["tw"]), num(s["bf"]), num(s["tf"]),
                       num(s["a"]), million(s["ix"]), million(s["iy"])])
    return inch, metric


def channel_rows(rows):
    inch, metric = [], []
    for u, s in rows:
        inch.append([u["name"], num(u["d"]), num(u["w"]), num(u["tw"]), num(u["bf"]), num(u["tf"]),
                     num(u["a"]), num(u["ix"]), num(u["iy"]), num(u["x"])])
        metric.append([s["name"], num(s["d"]), num(s["w"]), num(s["tw"]), num(s["bf"]), num(s["tf"]),
                       num(s["a"]), million(s["ix"]), million(s["iy"]), num(s["x"])])
    return inch, metric


# ----------------------------------------------------------------------------- angles

def fraction(text):
    """A designation's size, "1-3/8" or "7/16" or "4", as an exact fraction."""
    whole = Fraction(0)
    if "-" in text:
        w, text = text.split("-")
        whole = Fraction(int(w))
    return whole + Fraction(text)


def steel_inch_angles():
    """(equal, unequal) rows: leg 1, leg 2, t, r1, r2. The database gives no radii: the root
    radius is kdes less the nominal thickness, the toe radius half the nominal thickness."""
    equal, unequal = [], []
    with open(os.path.join(SOURCES, "aisc_v15_angles.csv"), newline="") as f:
        for row in csv.reader(f):
            if not row or row[0].startswith("#"):
                continue
            legs = row[0][1:].split("X")
            a, b, t = fraction(legs[0]), fraction(legs[1]), fraction(legs[2])
            kdes = Fraction(row[2])
            r1 = kdes - t
            r2 = t / 2
            fields = [sig(float(a)), sig(float(b)), sig(float(t), 5), sig(float(r1), 5), sig(float(r2), 5)]
            key = (float(a), float(b), float(t))
            (equal if a == b else unequal).append((key, fields))
    return [f for _, f in sorted(equal)], [f for _, f in sorted(unequal)]


# EN 10056-1 equal angles: leg, thicknesses, root radius r1, toe radius r2 (mm).
EN_EQUAL = [
    (20, [3], 3.5, 2), (25, [3, 4], 3.5, 2), (30, [3, 4], 5, 2.5), (35, [4], 5, 2.5),
    (40, [4, 5], 6, 3), (45, [4.5], 7, 3.5), (50, [4, 5, 6], 7, 3.5), (60, [5, 6, 8], 8, 4),
    (65, [7], 9, 4.5), (70, [6, 7], 9, 4.5), (75, [6, 8], 9, 4.5), (80, [8, 10], 10, 5),
    (90, [7, 8, 9, 10], 11, 5.5), (100, [8, 10, 12], 12, 6), (120, [10, 12], 13, 6.5),
    (130, [12], 14, 7), (150, [10, 12, 15], 16, 8), (160, [15], 17, 8.5), (180, [16, 18], 18, 9),
    (200, [16, 18, 20, 24], 18, 9), (250, [28, 35], 18, 9),
]
# EN 10056-1 unequal angles: legs, thicknesses, r1, r2 (mm).
EN_UNEQUAL = [
    (30, 20, [3, 4], 4, 2), (40, 20, [4], 4, 2), (40, 25, [4], 4, 2), (45, 30, [4], 4.5, 2.25),
    (50, 30, [5], 5, 2.5), (60, 30, [5], 5, 2.5), (60, 40, [5, 6], 6, 3), (65, 50, [5], 6, 3),
    (70, 50, [6], 7, 3.5), (75, 50, [6, 8], 7, 3.5), (80, 40, [6, 8], 7, 3.5), (80, 60, [7], 8, 4),
    (100, 50, [6, 8], 9, 4.5), (100, 65, [7, 8, 10], 10, 5), (100, 75, [8, 10, 12], 10, 5),
    (120, 80, [8, 10, 12], 11, 5.5), (125, 75, [8, 10, 12], 11, 5.5), (135, 65, [8, 10], 11, 5.5),
    (150, 75, [9, 10, 12, 15], 12, 6), (150, 90, [10, 12, 15], 12, 6), (150, 100, [10, 12], 12, 6),
    (200, 100, [10, 12, 15], 15, 7.5), (200, 150, [12, 15], 15, 7.5),
]


def en_angles():
    equal = [[sig(h), sig(h), sig(t), sig(r1), sig(r2)] for h, ts, r1, r2 in EN_EQUAL for t in ts]
    unequal = [[sig(h), sig(b), sig(t), sig(r1), sig(r2)] for h, b, ts, r1, r2 in EN_UNEQUAL for t in ts]
    return equal, unequal


# ------------------------------------------------------------------------------ aluminium

# Aluminum Association standard I-beams (Aluminum Design Manual): designation weight, d, bf,
# A, tf, tw, Ix, Iy.
AA_IBEAMS = [
    ("I3X1.637", "1.637", "3.00", "2.50", "1.392", "0.20", "0.13", "2.24", "0.52"),
    ("I3X2.030", "2.030", "3.00", "2.50", "1.726", "0.26", "0.15", "2.71", "0.68"),
    ("I4X2.311", "2.311", "4.00", "3.00", "1.965", "0.23", "0.15", "5.62", "1.04"),
    ("I4X2.793", "2.793", "4.00", "3.00", "2.375", "0.29", "0.17", "6.71", "1.31"),
    ("I5X3.700", "3.700", "5.00", "3.50", "3.146", "0.32", "0.19", "13.94", "2.29"),
    ("I6X4.030", "4.030", "6.00", "4.00", "3.427", "0.29", "0.19", "21.99", "3.10"),
    ("I6X4.692", "4.692", "6.00", "4.00", "3.990", "0.35", "0.21", "25.50", "3.74"),
    ("I7X5.800", "5.800", "7.00", "4.50", "4.932", "0.38", "0.23", "42.89", "5.78"),
    ("I8X6.181", "6.181", "8.00", "5.00", "5.256", "0.35", "0.23", "59.69", "7.30"),
    ("I8X7.023", "7.023", "8.00", "5.00", "5.972", "0.41", "0.25", "67.78", "8.55"),
    ("I9X8.361", "8.361", "9.00", "5.50", "7.110", "0.44", "0.27", "102.02", "12.22"),
    ("I10X8.646", "8.646", "10.00", "6.00", "7.352", "0.41", "0.25", "132.09", "14.78"),
    ("I10X10.286", "10.286", "10.00", "6.00", "8.747", "0.50", "0.29", "155.79", "18.03"),
    ("I12X11.672", "11.672", "12.00", "7.00", "9.925", "0.47", "0.29", "255.57", "26.90"),
    ("I12X14.292", "14.292", "12.00", "7.00", "12.153", "0.62", "0.31", "317.33", "35.48"),
]

# Aluminum Association standard channels (Aluminum Design Manual): d, b, weight, A, tf, tw,
# Ix, Iy, x.
AA_CHANNELS = [
    ("2.00", "1.00", "0.577", "0.491", "0.13", "0.13", "0.288", "0.045", "0.298"),
    ("2.00", "1.25", "1.071", "0.911", "0.26", "0.17", "0.546", "0.139", "0.471"),
    ("3.00", "1.50", "1.135", "0.965", "0.20", "0.13", "1.41", "0.22", "0.49"),
    ("3.00", "1.75", "1.597", "1.358", "0.26", "0.17", "1.97", "0.42", "0.62"),
    ("4.00", "2.00", "1.738", "1.478", "0.23", "0.15", "3.91", "0.60", "0.65"),
    ("4.00", "2.25", "2.331", "1.982", "0.29", "0.19", "5.21", "1.02", "0.78"),
    ("5.00", "2.25", "2.212", "1.881", "0.26", "0.15", "7.88", "0.98", "0.73"),
    ("5.00", "2.75", "3.089", "2.627", "0.32", "0.19", "11.14", "2.05", "0.95"),
    ("6.00", "2.50", "2.834", "2.410", "0.29", "0.17", "14.35", "1.53", "0.79"),
    ("6.00", "3.25", "4.030", "3.427", "0.35", "0.21", "21.04", "3.76", "1.12"),
    ("7.00", "2.75", "3.205", "2.725", "0.29", "0.17", "22.09", "2.10", "0.84"),
    ("7.00", "3.50", "4.715", "4.009", "0.38", "0.21", "33.79", "5.13", "1.20"),
    ("8.00", "3.00", "4.147", "3.526", "0.35", "0.19", "37.40", "3.25", "0.93"),
    ("8.00", "3.75", "5.789", "4.923", "0.41", "0.25", "52.69", "7.13", "1.22"),
    ("9.00", "3.25", "4.983", "4.237", "0.35", "0.23", "54.41", "4.40", "0.93"),
    ("9.00", "4.00", "6.970", "5.927", "0.44", "0.29", "78.31", "9.61", "1.25"),
    ("10.00", "3.50", "6.136", "5.218", "0.41", "0.25", "83.22", "6.33", "1.02"),
    ("10.00", "4.25", "8.360", "7.109", "0.50", "0.31", "116.15", "13.02", "1.34"),
    ("12.00", "4.00", "8.274", "7.036", "0.47", "0.29", "159.76", "11.03", "1.14"),
    ("12.00", "5.00", "11.822", "10.053", "0.62", "0.35", "239.69", "25.74", "1.61"),
]


def aa_beam_rows():
    return [[name, w, d, tw, bf, tf, a, ix, iy] for name, w, d, bf, a, tf, tw, ix, iy in AA_IBEAMS]


def aa_channel_rows():
    rows = []
    for d, b, w, a, tf, tw, ix, iy, x in AA_CHANNELS:
        name = f"CS{int(float(d))}X{w}"
        rows.append([name, d, w, tw, b, tf, a, ix, iy, x])
    return rows


def aluminium_weight(area_in2):
    return f"{float(area_in2) * AL_LBFT_PER_IN2:.3f}"


def standard_aluminium(rows, channel):
    """American Standard profiles in aluminium: the AISC geometry, the aluminium weight."""
    out = []
    for r in rows:
        r = list(r)
        d = r[1] if channel else r[2]
        area = r[6]
        weight = aluminium_weight(area)
        prefix = "C" if channel else "S"
        r[0] = f"{prefix}{sig(float(d), 3)}X{weight}"
        if channel:
            r[2] = weight
        else:
            r[1] = weight
        out.append(r)
    return out


def metric_aluminium(rows, channel, prefix):
    """Soft conversion of inch rows, designated by depth (mm) and mass (kg/m)."""
    out = []
    for r in rows:
        if channel:
            _, d, w, tw, bf, tf, a, ix, iy, x = r
        else:
            _, w, d, tw, bf, tf, a, ix, iy = r
        dm = float(d) * MM_PER_IN
        wm = float(w) * KGM_PER_LBFT
        name = f"{prefix}{dm:.0f}X{sig(wm, 3)}"
        common = [sig(float(tw) * MM_PER_IN), sig(float(bf) * MM_PER_IN), sig(float(tf) * MM_PER_IN),
                  sig(float(a) * MM2_PER_IN2), sig(float(ix) * MM4_PER_IN4), sig(float(iy) * MM4_PER_IN4)]
        if channel:
            out.append([name, sig(dm), sig(wm)] + common + [sig(float(x) * MM_PER_IN)])
        else:
            out.append([name, sig(wm), sig(dm)] + common)
    return out


def metric_aluminium_angles(rows):
    return [[sig(float(v) * MM_PER_IN) for v in r] for r in rows]


# ------------------------------------------------------------------------------- writing

BEAM_HEAD = (["Designation", "Weight", "Depth d", "Web tw", "Flange bf", "Flange tf", "Area A",
              "Ix", "Iy"],
             ["", "lb/ft", "in", "in", "in", "in", "in2", "in4", "in4"],
             ["", "kg/m", "mm", "mm", "mm", "mm", "mm2", "mm4", "mm4"])
CHANNEL_HEAD = (["Designation", "Depth d", "Weight", "Web tw", "Flange bf", "Flange tf", "Area A",
                 "Ix", "Iy", "x"],
                ["", "in", "lb/ft", "in", "in", "in", "in2", "in4", "in4", "in"],
                ["", "mm", "kg/m", "mm", "mm", "mm", "mm2", "mm4", "mm4", "mm"])
ANGLE_HEAD = (["Leg 1", "Leg 2", "Thickness t", "Root radius r1", "Toe radius r2"],
              ["in", "in", "in", "in", "in"],
              ["mm", "mm", "mm", "mm", "mm"])


def field(text):
    return f'"{text}"' if ("," in text or text == "" or text != text.strip()) else text


def section(lines, key, head, metric, rows):
    lines.append(f"[{key}]")
    lines.append(",".join(field(t) for t in head[0]))
    lines.append(",".join(field(t) for t in (head[2] if metric else head[1])))
    for r in rows:
        lines.append(",".join(field(t) for t in r))


def main():
    aisc = read_aisc()
    w_in, w_mm = beam_rows(aisc["W"])
    s_in, s_mm = beam_rows(aisc["S"])
    c_in, c_mm = channel_rows(aisc["C"])
    ang_eq_in, ang_un_in = steel_inch_angles()
    ang_eq_mm, ang_un_mm = en_angles()
    aa_b_in = aa_beam_rows()
    aa_c_in = aa_channel_rows()
    std_b_in = standard_aluminium([r for r in s_in if float(r[2]) <= 12], channel=False)
    std_c_in = standard_aluminium(c_in, channel=True)
    al_eq_in, al_un_in = aluminium_inch_angles()

    families = [
        ("STEEL W-BEAMS", BEAM_HEAD, w_in, w_mm),
        ("STEEL S-BEAMS", BEAM_HEAD, s_in, s_mm),
        ("STEEL CHANNELS", CHANNEL_HEAD, c_in, c_mm),
        ("STEEL EQUAL ANGLES", ANGLE_HEAD, ang_eq_in, ang_eq_mm),
        ("STEEL UNEQUAL ANGLES", ANGLE_HEAD, ang_un_in, ang_un_mm),
        ("ALUMINUM ASSOCIATION I-BEAMS", BEAM_HEAD, aa_b_in, metric_aluminium(aa_b_in, False, "I")),
        ("ALUMINUM ASSOCIATION CHANNELS", CHANNEL_HEAD, aa_c_in, metric_aluminium(aa_c_in, True, "CS")),
        ("ALUMINUM STANDARD W-BEAMS", BEAM_HEAD, std_b_in, metric_aluminium(std_b_in, False, "S")),
        ("ALUMINUM STANDARD CHANNELS", CHANNEL_HEAD, std_c_in, metric_aluminium(std_c_in, True, "C")),
        ("ALUMINUM EQUAL ANGLES", ANGLE_HEAD, al_eq_in, metric_aluminium_angles(al_eq_in)),
        ("ALUMINUM UNEQUAL ANGLES", ANGLE_HEAD, al_un_in, metric_aluminium_angles(al_un_in)),
    ]
    for name, metric in (("structre.dat", False), ("structrm.dat", True)):
        lines = []
        for key, head, inch_rows, mm_rows in families:
            section(lines, key, head, metric, mm_rows if metric else inch_rows)
        with open(os.path.join(DATA_DIR, name), "w", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
