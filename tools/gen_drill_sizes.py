#!/usr/bin/python3
"""Generates data/drillsiz.dat: every number, letter and fractional twist drill to 1 in, and the
common metric drills, in one list from the smallest to the largest with inch and millimetre sizes.

Number (wire gauge) and letter drill diameters are the standard decimal-inch values of the
American twist drill series (ASME B94.11M); fractional sizes are exact 64ths; metric drills are
the preferred diameters of the ISO 235 series that shops stock. Millimetres are inch x 25.4 and
inches are millimetres / 25.4, exactly, before rounding.

Run from the repository root: /usr/bin/python3 tools/gen_drill_sizes.py
With GNU units installed (Debian package "units"), the number and letter sizes are also checked
against its drill gauge definitions.
"""

import os
import shutil
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from grid_file import (ALIGN_CENTRE, ALIGN_LEFT, ALIGN_RIGHT, REFERENCE_COLUMNS,  # noqa: E402
                       data_path, fixed, write_table)

# Wire-gauge (number) drills 1 to 80, decimal inches.
NUMBER_DRILLS = [
    0.2280, 0.2210, 0.2130, 0.2090, 0.2055, 0.2040, 0.2010, 0.1990, 0.1960, 0.1935,  # 1-10
    0.1910, 0.1890, 0.1850, 0.1820, 0.1800, 0.1770, 0.1730, 0.1695, 0.1660, 0.1610,  # 11-20
    0.1590, 0.1570, 0.1540, 0.1520, 0.1495, 0.1470, 0.1440, 0.1405, 0.1360, 0.1285,  # 21-30
    0.1200, 0.1160, 0.1130, 0.1110, 0.1100, 0.1065, 0.1040, 0.1015, 0.0995, 0.0980,  # 31-40
    0.0960, 0.0935, 0.0890, 0.0860, 0.0820, 0.0810, 0.0785, 0.0760, 0.0730, 0.0700,  # 41-50
    0.0670, 0.0635, 0.0595, 0.0550, 0.0520, 0.0465, 0.0430, 0.0420, 0.0410, 0.0400,  # 51-60
    0.0390, 0.0380, 0.0370, 0.0360, 0.0350, 0.0330, 0.0320, 0.0310, 0.0292, 0.0280,  # 61-70
    0.0260, 0.0250, 0.0240, 0.0225, 0.0210, 0.0200, 0.0180, 0.0160, 0.0145, 0.0135,  # 71-80
]

# Letter drills A to Z, decimal inches.
LETTER_DRILLS = [
    0.234, 0.238, 0.242, 0.246, 0.250, 0.257, 0.261, 0.266, 0.272, 0.277, 0.281, 0.290, 0.295,
    0.302, 0.316, 0.323, 0.332, 0.339, 0.348, 0.358, 0.368, 0.377, 0.386, 0.397, 0.404, 0.413,
]


def metric_drills():
    """Preferred metric jobber drill diameters in mm (tenths to 10 mm, then halves, plus the
    tap-drill sizes 10.2 and 14.5 that the coarse and fine metric threads call for)."""
    sizes = [Fraction(n, 10) for n in range(3, 10)]            # 0.3 .. 0.9
    sizes += [Fraction(n, 10) for n in range(10, 101)]          # 1.0 .. 10.0 by 0.1
    sizes += [Fraction(102, 10)]                                # M12 tap drill
    sizes += [Fraction(n, 2) for n in range(21, 51)]            # 10.5 .. 25.0 by 0.5
    return sizes


def inch_to_mm(d):
    """Millimetres of an inch size, exactly x 25.4 and rounded half up to three decimals."""
    exact = Decimal(repr(d)) * Decimal("25.4")
    return str(exact.quantize(Decimal("0.001"), rounding=ROUND_HALF_UP))


def inch_text(d):
    """Decimal inches to four places, halves rounded up as drill charts show them (3/64 = .0469)."""
    return str(Decimal(repr(d)).quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP))


def mm_text(mm):
    """A metric drill's own size as it is marked: one decimal, two for the odd hundredths."""
    text = fixed(float(mm), 2)
    return text[:-1] if text.endswith("0") else text


def fraction_text(f):
    whole, rest = divmod(f.numerator, f.denominator)
    if rest == 0:
        return f"{whole}"
    frac = Fraction(rest, f.denominator)
    return f"{frac.numerator}/{frac.denominator}" if whole == 0 else f"{whole}-{frac.numerator}/{frac.denominator}"


def check_with_units():
    """Compares the number and letter drills with GNU units' drill gauge, where it is installed."""
    exe = shutil.which("units")
    if not exe:
        print("GNU units not installed: gauge check skipped")
        return
    exprs = [f"drillgauge({n})" for n in range(1, 81)] + [f"drill{chr(65 + i)}" for i in range(26)]
    expected = NUMBER_DRILLS + LETTER_DRILLS
    for expr, want in zip(exprs, expected):
        out = subprocess.run([exe, "-t", expr, "in"], capture_output=True, text=True, check=True)
        got = float(out.stdout.split()[0])
        if abs(got - want) > 5e-6:
            raise SystemExit(f"{expr}: table {want} in, GNU units {got} in")
    print(f"checked {len(exprs)} gauge sizes against GNU units")


def rows():
    """(designation, series, inches as a Fraction-free float, inch text, mm text) sorted by size."""
    out = []
    for n, d in enumerate(NUMBER_DRILLS, start=1):
        out.append((d, 0, f"#{n}", "Number", inch_text(d), inch_to_mm(d)))
    for i, d in enumerate(LETTER_DRILLS):
        out.append((d, 1, chr(65 + i), "Letter", inch_text(d), inch_to_mm(d)))
    for k in range(1, 65):
        f = Fraction(k, 64)
        d = f.numerator / f.denominator  # exact in binary: 64ths
        out.append((d, 2, fraction_text(f), "Fraction", inch_text(d), inch_to_mm(d)))
    for mm in metric_drills():
        d = float(mm) / 25.4
        out.append((d, 3, f"{mm_text(mm)} mm", "Metric", fixed(d, 4), fixed(float(mm), 3)))
    # Equal diameters (letter E and 1/4 in) list the inch series first.
    out.sort(key=lambda r: (r[0], r[1]))
    return [list(r[2:]) for r in out]


def main():
    check_with_units()
    header = [["Drill", "Series", "Decimal", "Metric"],
              ["Size", "", "(in)", "(mm)"]]
    body = rows()
    write_table(
        data_path("drillsiz.dat"),
        "Twist drill sizes: number, letter, fractional and metric. Made by tools/gen_drill_sizes.py",
        "Drill Sizes - Number, Letter, Fractional and Metric Drills",
        2, 1, [ALIGN_LEFT, ALIGN_CENTRE, ALIGN_RIGHT, ALIGN_RIGHT], header + body, REFERENCE_COLUMNS,
        min_widths=[1000, 1100, 1100, 1100])
    print(f"drillsiz.dat: {len(body)} drills")


if __name__ == "__main__":
    main()
