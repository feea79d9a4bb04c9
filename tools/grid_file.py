#!/usr/bin/python3
"""Writes reference tables in the table viewers' file format, for every table generator in tools/.

A file is: a heading line (ignored by the viewers), the caption line, a line of the fields rows,
cols, fixed rows, fixed cols, a line of one width per column in twips, a line of one alignment
code per column, and one line of cols cell texts for each table row, with CR LF line ends. A cell
that holds a comma (or is empty) is written in double quotes; the viewers drop blanks around a
cell, so a cell cannot start or end in one. Every file is plain ASCII.

`read_table` parses a file back the way the viewers do, and `write_table` checks each file it
writes with it.
"""

import math
import os
from collections import namedtuple

ALIGN_LEFT = 1
ALIGN_CENTRE = 4
ALIGN_RIGHT = 7

NONE = "-"  # a cell the source leaves empty (no rating, no such size, no figure)

# The viewer fits its window to a table narrower than this (sum of widths + cols + 1).
FIT_WIDTH = 9255

DATA_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data")


def data_path(name):
    """Where the table file `name` goes: the repository's data/ folder."""
    return os.path.join(DATA_DIR, name)


# ---------------------------------------------------------------- cell texts

def fixed(value, decimals):
    """Fixed-point text that never shows a negative zero."""
    text = f"{value:.{decimals}f}"
    if float(text) == 0.0:
        text = f"{0.0:.{decimals}f}"
    return text


def _significant(value, digits, keep_whole):
    if value == 0:
        return "0"
    exponent = math.floor(math.log10(abs(value)))
    decimals = digits - 1 - exponent
    if keep_whole:
        decimals = max(0, decimals)
    rounded = round(value, decimals)
    if rounded != 0 and math.floor(math.log10(abs(rounded))) > exponent:
        # 9.9996 -> 10.000 carried into the next decade: one decimal fewer then.
        decimals = max(0, decimals - 1) if keep_whole else decimals - 1
        rounded = round(value, decimals)
    if decimals <= 0:
        return str(int(round(rounded)))
    return fixed(rounded, decimals)


def sig(value, digits):
    """The value to `digits` significant figures in fixed-point form (never exponent form);
    whole places beyond them are rounded off (12345 to 3 figures is 12300)."""
    return _significant(value, digits, keep_whole=False)


def sig_whole(value, digits):
    """As `sig`, but a value with more whole places than `digits` keeps them all (12345 to 3
    figures is 12345): the figure is rounded to units, never to tens or more."""
    return _significant(value, digits, keep_whole=True)


def round_sig(value, digits):
    """The value rounded to `digits` significant figures, written without a decimal point when
    whole (capacities: 12345 to 3 figures is 12300, 1.234 is 1.23)."""
    if value == 0:
        return "0"
    exponent = math.floor(math.log10(abs(value)))
    factor = 10 ** (digits - 1 - exponent)
    rounded = round(value * factor) / factor
    if rounded >= 10 ** (digits - 1) or exponent >= digits - 1:
        return str(int(round(rounded)))
    return sig_whole(rounded, digits)


def plain(value):
    """A tabulated figure written as the standard prints it: 15, 4.9, 0.35 (no trailing zeros)."""
    text = repr(float(value))
    if text.endswith(".0"):
        text = text[:-2]
    return text


def fraction(value):
    """Horsepower and shaft sizes as nameplates write them: 3/4, 1-1/2, 7-1/2, 10."""
    whole = int(math.floor(value + 1e-9))
    rest = value - whole
    if abs(rest) < 1e-9:
        return str(whole)
    for den in (2, 3, 4, 6, 8, 16, 32):
        num = round(rest * den)
        if abs(num / den - rest) < 1e-6:
            g = math.gcd(num, den)
            text = f"{num // g}/{den // g}"
            return f"{whole}-{text}" if whole else text
    raise ValueError(f"{value} is not a simple fraction")


# ---------------------------------------------------------------- column widths

def text_width(text):
    """Approximate width of a text in character widths: points and blanks are narrow, capitals wide."""
    units = 0.0
    for ch in text:
        if ch in ".,:; il|'":
            units += 0.5
        elif ch in "MW":
            units += 1.4
        elif ch.isupper():
            units += 1.2
        else:
            units += 1.0
    return units


# How a family of tables sizes its columns: `measure` gives a text's length in characters, a
# character takes `per_char` twips, a column needs `margin` twips beyond its longest text and is
# never narrower than `minimum`; widths are rounded up to a multiple of `step` twips.
ColumnSizing = namedtuple("ColumnSizing", "per_char margin minimum step measure")

# Electrical tables: measured glyph by glyph, 110 twips a character.
ELECTRICAL_COLUMNS = ColumnSizing(per_char=110, margin=180, minimum=520, step=10, measure=text_width)
# Steam, air, solar and pipe tables: 110 twips a character, widths in steps of 50 twips.
HVAC_COLUMNS = ColumnSizing(per_char=110, margin=200, minimum=500, step=50, measure=len)
# Materials and mechanical tables: the grid font is an 8-point sans serif of Arial's widths, about
# 90 twips a character; short texts of wide letters ("(mm)") need more than the average, hence
# the minimum.
REFERENCE_COLUMNS = ColumnSizing(per_char=90, margin=120, minimum=560, step=10, measure=len)


def column_widths(cells, sizing, min_widths=None):
    """Twips for each column, wide enough for its longest text (and at least `min_widths[c]`)."""
    widths = []
    for c in range(len(cells[0])):
        longest = max(sizing.measure(row[c]) for row in cells)
        need = max(sizing.minimum, longest * sizing.per_char + sizing.margin)
        if min_widths is not None:
            need = max(need, min_widths[c])
        widths.append(int(math.ceil(need / sizing.step)) * sizing.step)
    return widths


# ---------------------------------------------------------------- the file

def _field(text):
    if '"' in text:
        raise ValueError(f"a cell cannot hold a double quote: {text!r}")
    if "," in text or text != text.strip() or text == "":
        return f'"{text}"'
    return text


def _check_line(text):
    text.encode("ascii")  # raises on anything else
    if "\r" in text or "\n" in text:
        raise ValueError(f"a line cannot hold a line end: {text!r}")


def write_table(path, heading, caption, fixed_rows, fixed_cols, aligns, cells, sizing,
                min_widths=None, fit=True):
    """Writes one table file; `cells` holds every row, the fixed header rows first.

    Column widths fit each column's longest text as `sizing` measures it; `min_widths`, where
    given, are per-column minimums. With `fit`, the columns must also fit the viewer's window
    without a horizontal scroll bar (fit=False where the table may scroll sideways).
    The file is read back as the viewers read it and must give the same caption and cells.
    """
    rows = len(cells)
    cols = len(cells[0])
    if any(len(row) != cols for row in cells):
        bad = [i for i, row in enumerate(cells) if len(row) != cols]
        raise ValueError(f"{path}: rows {bad} do not have {cols} cells")
    if rows < 2 or cols < 2 or not (0 <= fixed_rows < rows) or not (0 <= fixed_cols < cols):
        raise ValueError(f"{path}: dimensions out of range")
    if len(aligns) != cols:
        raise ValueError(f"{path}: one alignment code per column")
    widths = column_widths(cells, sizing, min_widths)
    if fit and sum(widths) + cols + 1 >= FIT_WIDTH:
        raise ValueError(f"{path}: columns too wide for the window ({sum(widths) + cols + 1} twips)")
    _check_line(heading)
    _check_line(caption)
    lines = [heading, caption, f"{rows},{cols},{fixed_rows},{fixed_cols}",
             ",".join(str(w) for w in widths), ",".join(str(a) for a in aligns)]
    for row in cells:
        for text in row:
            _check_line(text)
        lines.append(",".join(_field(text) for text in row))
    with open(path, "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode("ascii"))
    back = read_table(path)
    if back["cells"] != [list(r) for r in cells] or back["caption"] != caption:
        raise ValueError(f"{path}: the file does not read back as written")
    return back


def _fields(line):
    """Splits one line into fields as the viewers' reader does: blanks around each dropped, a
    quoted field running to its closing quote and keeping its commas."""
    out = []
    i, n = 0, len(line)
    while i < n:
        while i < n and line[i] in " \t":
            i += 1
        if i < n and line[i] == '"':
            j = line.find('"', i + 1)
            j = n if j < 0 else j
            value = line[i + 1:j]
            i = j + 1
            while i < n and line[i] != ",":
                i += 1
        else:
            j = i
            while j < n and line[j] != ",":
                j += 1
            value = line[i:j]
            i = j
        out.append(value.strip())
        if i < n:
            i += 1
    if line.endswith(","):
        out.append("")
    return out


def read_table(path):
    """Reads a table file back as the viewers do, one item to a line; a line that does not hold
    the fields its place asks for is an error here, where the viewers would leave it out."""
    with open(path, "rb") as f:
        text = f.read().decode("ascii")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    caption = lines[1]
    items = [_fields(line) for line in lines[2:] if line.strip(" \t")]
    if len(items[0]) != 4:
        raise ValueError(f"{path}: the size line does not hold four fields")
    rows, cols, fixed_rows, fixed_cols = (int(x) for x in items[0])
    widths = [int(x) for x in items[1]]
    aligns = [int(x) for x in items[2]]
    cells = items[3:3 + rows]
    if len(widths) != cols or len(aligns) != cols:
        raise ValueError(f"{path}: one width and one alignment code per column")
    if len(cells) < rows:
        raise ValueError(f"{path}: the file ends before its last row")
    bad = [3 + 3 + r for r, row in enumerate(cells) if len(row) != cols]
    if bad:
        raise ValueError(f"{path}: lines {bad} do not hold {cols} cells")
    return {"caption": caption, "rows": rows, "cols": cols, "fixed_rows": fixed_rows,
            "fixed_cols": fixed_cols, "widths": widths, "aligns": aligns, "cells": cells}
