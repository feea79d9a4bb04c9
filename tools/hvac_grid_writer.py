#!/usr/bin/python3
"""Writes reference tables in the viewers' table file format, shared by the HVAC table generators.

Layout of a file: a heading line (ignored by the viewers), the caption line, then the fields
rows, cols, fixed rows, fixed cols, one width per column in twips, one alignment code per column,
and rows x cols cell texts, one table row per text line, with CR LF line ends.
A cell that holds a comma is written in double quotes; every file is plain ASCII.
"""

import math

ALIGN_LEFT = 1
ALIGN_CENTRE = 4
ALIGN_RIGHT = 7

# Twips per character of the grid font and the margin a column needs beyond its text.
TWIPS_PER_CHAR = 110
COLUMN_MARGIN = 200


def fixed(value, decimals):
    """Fixed-point text that never shows a negative zero."""
    text = f"{value:.{decimals}f}"
    if float(text) == 0.0:
        text = f"{0.0:.{decimals}f}"
    return text


def sig(value, digits):
    """Fixed-point text with `digits` significant figures (no exponent form)."""
    if value == 0:
        return "0"
    exponent = math.floor(math.log10(abs(value)))
    decimals = max(0, digits - 1 - exponent)
    rounded = round(value, decimals)
    # Rounding may carry into a new decade (9.9996 -> 10.000): one decimal fewer then.
    if rounded != 0 and math.floor(math.log10(abs(rounded))) > exponent:
        decimals = max(0, decimals - 1)
    return fixed(value, decimals)


def round_sig(value, digits):
    """The value rounded to `digits` significant figures, written without a decimal point when whole."""
    if value == 0:
        return "0"
    exponent = math.floor(math.log10(abs(value)))
    factor = 10 ** (digits - 1 - exponent)
    rounded = round(value * factor) / factor
    if rounded >= 10 ** (digits - 1) or exponent >= digits - 1:
        return str(int(round(rounded)))
    return sig(rounded, digits)


def _field(text):
    if '"' in text:
        raise ValueError(f"a cell cannot hold a double quote: {text!r}")
    if "," in text or text != text.strip() or text == "":
        return f'"{text}"'
    return text


def _check_ascii(text):
    text.encode("ascii")  # raises on anything else
    if "\r" in text or "\n" in text:
        raise ValueError(f"a line item cannot hold a line end: {text!r}")


def column_widths(cells, minimum=500):
    """Twips for each column, wide enough for its longest cell text."""
    cols = len(cells[0])
    widths = []
    for c in range(cols):
        longest = max(len(row[c]) for row in cells)
        width = max(minimum, longest * TWIPS_PER_CHAR + COLUMN_MARGIN)
        widths.append(int(math.ceil(width / 50.0)) * 50)
    return widths


def write_table(path, heading, caption, fixed_rows, fixed_cols, aligns, cells, widths=None):
    """Writes one table file; `cells` holds every row, the fixed header rows first."""
    rows = len(cells)
    cols = len(cells[0])
    if any(len(row) != cols for row in cells):
        raise ValueError(f"{path}: rows of unequal length")
    if rows < 2 or cols < 2 or not (0 <= fixed_rows < rows) or not (0 <= fixed_cols < cols):
        raise ValueError(f"{path}: dimensions out of range")
    if len(aligns) != cols:
        raise ValueError(f"{path}: one alignment code per column")
    if widths is None:
        widths = column_widths(cells)
    _check_ascii(heading)
    _check_ascii(caption)
    lines = [heading, caption, f"{rows},{cols},{fixed_rows},{fixed_cols}",
             ",".join(str(w) for w in widths), ",".join(str(a) for a in aligns)]
    for row in cells:
        for text in row:
            _check_ascii(text)
        lines.append(",".join(_field(text) for text in row))
    with open(path, "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode("ascii"))
