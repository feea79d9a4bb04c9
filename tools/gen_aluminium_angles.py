#!/usr/bin/python3
"""The aluminium angle families of the shape tables: [ALUMINUM EQUAL ANGLES] and
[ALUMINUM UNEQUAL ANGLES] in data/structre.dat (inches) and data/structrm.dat (millimetres).

Source (see data/SOURCES.md): the Aluminum Design Manual's table of Aluminum Association standard
angles, kept in tools/shape_sources/aluminum_angles.csv as published (one row per size: size name,
legs d and b, thickness t, fillet radius R1, tip radius R2 and the published section properties).

An angle row is leg 1 (the long leg, d), leg 2 (b), thickness t, root radius r1 = R1 and toe radius
r2 = R2. Inch rows carry the published figures as written; metric rows are their soft conversion
by 25.4 mm/in, as the metric aluminium beams and channels are. Rows run in order of size: leg 1,
then leg 2, then thickness.

The shape tables are written whole by tools/gen_shape_tables.py, which takes these two families
from here; running this file runs that one, so either regenerates both tables byte for byte.

Run from the repository root: /usr/bin/python3 tools/gen_aluminium_angles.py
"""

import csv
import os
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "shape_sources", "aluminum_angles.csv")

# The published table's sizes: 49 with equal legs, 67 with unequal legs.
EQUAL_SIZES = 49
UNEQUAL_SIZES = 67


def size_figures(name):
    """The legs and thickness a size name gives ("L 3 1/2 x 3 x 5/16"; some names lack the "L ")."""
    if name.startswith("L "):
        name = name[2:]
    figures = []
    for part in name.split(" x "):
        value = Fraction(0)
        for word in part.split():
            value += Fraction(word)
        figures.append(value)
    if len(figures) != 3:
        raise ValueError(f"size {name!r} is not leg x leg x thickness")
    return figures


def published_angles():
    """The published rows, in the table's own order, as dicts of the CSV's columns (texts)."""
    with open(TABLE, newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        if r["Type"] != "Aluminum Association":
            raise ValueError(f"{r['Size']}: not an Aluminum Association angle")
        for key in ("d", "b", "t", "R1", "R2"):
            if float(r[key]) <= 0:
                raise ValueError(f"{r['Size']}: {key} is not positive")
        # The legs and thickness columns agree with the size name (thicknesses are published to
        # three decimals: 5/16 as 0.312 or 0.313).
        d, b, t = size_figures(r["Size"])
        if Fraction(r["d"]) != d or Fraction(r["b"]) != b or abs(float(r["t"]) - float(t)) > 0.001:
            raise ValueError(f"{r['Size']}: legs or thickness differ from the size name")
        if d < b:
            raise ValueError(f"{r['Size']}: the long leg must come first")
    names = [r["Size"] for r in rows]
    if len(set(names)) != len(names):
        raise ValueError("a size is listed twice")
    return rows


def inch_angle_rows():
    """(equal, unequal) inch rows: leg 1, leg 2, t, r1, r2 as published, in order of size."""
    equal, unequal = [], []
    for r in published_angles():
        key = (float(r["d"]), float(r["b"]), float(r["t"]))
        fields = [r["d"], r["b"], r["t"], r["R1"], r["R2"]]
        (equal if key[0] == key[1] else unequal).append((key, fields))
    if len(equal) != EQUAL_SIZES or len(unequal) != UNEQUAL_SIZES:
        raise ValueError(f"{len(equal)} equal and {len(unequal)} unequal sizes read")
    return [f for _, f in sorted(equal)], [f for _, f in sorted(unequal)]


if __name__ == "__main__":
    import gen_shape_tables

    gen_shape_tables.main()
