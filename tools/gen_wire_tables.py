#!/usr/bin/python3
"""Generates the copper and aluminium wire tables in data/ (U.S. and metric units).

Sizes: 1000 kcmil down to 250 kcmil, then AWG 4/0 down to AWG 40.
- AWG diameter from the gauge's definition: d = 0.005 x 92^((36 - n)/39) inch, with 1/0, 2/0,
  3/0 and 4/0 as n = 0, -1, -2, -3; a kcmil size is its area (1 kcmil = 1000 circular mils).
- Area in circular mils is the diameter in mils squared; 1 cmil = pi/4 x 0.0254^2 mm2.
- Stranded diameter: Class B concentric stranding (7 wires to AWG 2, 19 wires AWG 1 to 4/0,
  37 wires 250 to 500 kcmil, 61 wires 600 to 1000 kcmil), 2k+1 wire diameters across for
  3k(k+1)+1 wires; given from AWG 18 up, the range of building wire.
- DC resistance of the nominal area: annealed copper at 100 % IACS, 1/58 ohm mm2/m at 20 C,
  temperature coefficient 0.00393 per C; aluminium EC grade (1350) at 61.0 % IACS,
  0.028264 ohm mm2/m at 20 C, coefficient 0.00403 per C. R(75 C) = R(20 C) x (1 + a x 55).
- Mass from density: copper 8.89 g/cm3, aluminium 2.705 g/cm3.
- Ampacities: NFPA 70 (2023) Table 310.16, not more than three current-carrying conductors in
  raceway, cable or earth, 30 C ambient, for 60, 75 and 90 C insulation.

Run from anywhere:  /usr/bin/python3 tools/gen_wire_tables.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from grid_file import (ALIGN_CENTRE, ALIGN_RIGHT, ELECTRICAL_COLUMNS, NONE, data_path,  # noqa: E402
                       fixed, sig, write_table)


CMIL_MM2 = math.pi / 4.0 * 0.0254 ** 2  # one circular mil in mm2
FOOT_M = 0.3048
LB_KG = 0.45359237

COPPER = {"rho20": 1.0 / 58.0, "alpha": 0.00393, "density": 8.89}
ALUMINIUM = {"rho20": (1.0 / 58.0) / 0.610, "alpha": 0.00403, "density": 2.705}

KCMIL = [1000, 900, 800, 750, 700, 600, 500, 400, 350, 300, 250]
AWG = ["4/0", "3/0", "2/0", "1/0"] + [str(n) for n in range(1, 41)]

# NFPA 70 Table 310.16: [60 C, 75 C, 90 C] amperes.
AMPACITY_COPPER = {
    "18": (None, None, 14), "16": (None, None, 18), "14": (15, 20, 25), "12": (20, 25, 30),
    "10": (30, 35, 40), "8": (40, 50, 55), "6": (55, 65, 75), "4": (70, 85, 95),
    "3": (85, 100, 115), "2": (95, 115, 130), "1": (110, 130, 145), "1/0": (125, 150, 170),
    "2/0": (145, 175, 195), "3/0": (165, 200, 225), "4/0": (195, 230, 260),
    "250": (215, 255, 290), "300": (240, 285, 320), "350": (260, 310, 350),
    "400": (280, 335, 380), "500": (320, 380, 430), "600": (350, 420, 475),
    "700": (385, 460, 520), "750": (400, 475, 535), "800": (410, 490, 555),
    "900": (435, 520, 585), "1000": (455, 545, 615),
}
AMPACITY_ALUMINIUM = {
    "12": (15, 20, 25), "10": (25, 30, 35), "8": (35, 40, 45), "6": (40, 50, 55),
    "4": (55, 65, 75), "3": (65, 75, 85), "2": (75, 90, 100), "1": (85, 100, 115),
    "1/0": (100, 120, 135), "2/0": (115, 135, 150), "3/0": (130, 155, 175),
    "4/0": (150, 180, 205), "250": (170, 205, 230), "300": (195, 230, 260),
    "350": (210, 250, 280), "400": (225, 270, 305), "500": (260, 310, 350),
    "600": (285, 340, 385), "700": (315, 375, 425), "750": (320, 385, 435),
    "800": (330, 395, 445), "900": (355, 425, 480), "1000": (375, 445, 500),
}


def awg_number(label):
    if "/" in label:
        return 1 - int(label.split("/")[0])  # 1/0 -> 0, 4/0 -> -3
    return int(label)


def awg_diameter_in(n):
    return 0.005 * 92.0 ** ((36 - n) / 39.0)


def strand_count(label, cmil):
    if cmil >= 550000:
        return 61
    if cmil >= 250000:
        return 37
    if "/" in label or label == "1":
        return 19
    if awg_number(label) <= 18:
        return 7
    return None  # finer than building wire: no Class B stranding given


def stranded_diameter_in(cmil, wires):
    layers = {7: 1, 19: 2, 37: 3, 61: 4}[wires]
    strand_mils = math.sqrt(cmil / wires)
    return (2 * layers + 1) * strand_mils / 1000.0


def sizes():
    """(label, solid diameter in inches, area in cmil) from the largest size down."""
    out = []
    for k in KCMIL:
        cmil = k * 1000.0
        out.append((str(k), math.sqrt(cmil) / 1000.0, cmil))
    for label in AWG:
        d = awg_diameter_in(awg_number(label))
        out.append((label, d, (d * 1000.0) ** 2))
    return out


def rows_for(metal, ampacity):
    """Per size: label and the computed figures in SI base units for both tables."""
    result = []
    for label, d_in, cmil in sizes():
        area_mm2 = cmil * CMIL_MM2
        r20_ohm_per_m = metal["rho20"] / area_mm2
        r75_ohm_per_m = r20_ohm_per_m * (1.0 + metal["alpha"] * 55.0)
        kg_per_m = metal["density"] * area_mm2 / 1000.0  # g/cm3 x mm2 = g/m ... / 1000 = kg/m
        wires = strand_count(label, cmil)
        strand_in = stranded_diameter_in(cmil, wires) if wires else None
        amps = ampacity.get(label, (None, None, None))
        result.append({"label": label, "d_in": d_in, "strand_in": strand_in, "cmil": cmil,
                       "mm2": area_mm2, "r20": r20_ohm_per_m, "r75": r75_ohm_per_m,
                       "kg_m": kg_per_m, "amps": amps})
    return result


def amp_text(a):
    return NONE if a is None else str(a)


def us_cells(rows):
    cells = [
        ["Size", "Solid", "Strand", "Area", "Area", "Ohms/", "Ohms/", "Weight", "Amps", "Amps", "Amps"],
        ["AWG/", "dia.", "dia.", "", "", "1000 ft", "1000 ft", "lb per", "60 C", "75 C", "90 C"],
        ["kcmil", "in", "in", "cmil", "mm2", "20 C", "75 C", "1000 ft", "", "", ""],
    ]
    for r in rows:
        cells.append([
            r["label"],
            fixed(r["d_in"], 4),
            NONE if r["strand_in"] is None else fixed(r["strand_in"], 3),
            sig(r["cmil"], 4),
            sig(r["mm2"], 4),
            sig(r["r20"] * FOOT_M * 1000.0, 4),
            sig(r["r75"] * FOOT_M * 1000.0, 4),
            sig(r["kg_m"] / LB_KG * FOOT_M * 1000.0, 4),
        ] + [amp_text(a) for a in r["amps"]])
    return cells


def metric_cells(rows):
    cells = [
        ["Size", "Solid", "Strand", "Area", "Ohms/km", "Ohms/km", "Mass", "Amps", "Amps", "Amps"],
        ["AWG/", "dia.", "dia.", "", "", "", "kg per", "60 C", "75 C", "90 C"],
        ["kcmil", "mm", "mm", "mm2", "20 C", "75 C", "km", "", "", ""],
    ]
    for r in rows:
        cells.append([
            r["label"],
            sig(r["d_in"] * 25.4, 4),
            NONE if r["strand_in"] is None else fixed(r["strand_in"] * 25.4, 2),
            sig(r["mm2"], 4),
            sig(r["r20"] * 1000.0, 4),
            sig(r["r75"] * 1000.0, 4),
            sig(r["kg_m"] * 1000.0, 4),
        ] + [amp_text(a) for a in r["amps"]])
    return cells


def main():
    metals = [
        ("COPRWIRE.dat", "CoprWirM.dat", "Copper", "annealed copper, 100 % IACS", COPPER, AMPACITY_COPPER),
        ("alumWIRE.dat", "AlumWirM.dat", "Aluminum", "EC aluminum (1350), 61.0 % IACS", ALUMINIUM,
         AMPACITY_ALUMINIUM),
    ]
    for us_name, si_name, metal_name, grade, metal, ampacity in metals:
        rows = rows_for(metal, ampacity)
        heading = (f"{metal_name} wire, 1000 kcmil to AWG 40: AWG definition, {grade}; ampacities "
                   f"NFPA 70 Table 310.16. Made by tools/gen_wire_tables.py")
        us = us_cells(rows)
        write_table(data_path(us_name), heading,
                    f"{metal_name} Wire - Sizes, Resistance and Ampacity (U.S. units)",
                    3, 1, [ALIGN_CENTRE] + [ALIGN_RIGHT] * (len(us[0]) - 1), us, ELECTRICAL_COLUMNS)
        si = metric_cells(rows)
        write_table(data_path(si_name), heading,
                    f"{metal_name} Wire - Sizes, Resistance and Ampacity (metric units)",
                    3, 1, [ALIGN_CENTRE] + [ALIGN_RIGHT] * (len(si[0]) - 1), si, ELECTRICAL_COLUMNS)


if __name__ == "__main__":
    main()
