#!/usr/bin/python3
"""Writes the electrical reference tables in the table viewers' file format.

A table file holds a heading line (ignored by the viewers), the caption line, then the fields
rows, cols, fixed rows, fixed cols, one column width per column in twips, one alignment code per
column, and rows x cols cell texts, row by row. Each table row goes on its own text line, lines
end in CR LF, every file is plain ASCII, and a cell holding a comma is written in double quotes.
"""

import math

ALIGN_LEFT = 1
ALIGN_CENTRE = 4
ALIGN_RIGHT = 7

# Twips per character of the grid font, and the margin a column needs beyond its longest text.
TWIPS_PER_CHAR = 110
COLUMN_MARGIN = 180

# The plain viewer fits its window to a table narrower than this (sum of widths + cols + 1).
VIEWER_FIT_WIDTH = 9255

NONE = "-"  # a cell the standard leaves empty (no rating, no such size)


def sig(value, digits):
    """Fixed-point text of `value` to `digits` significant figures, never in exponent form."""
    if value == 0:
        return "0"
    exponent = math.floor(math.log10(abs(value)))
    decimals = digits - 1 - exponent
    rounded = round(value, decimals)
    if rounded != 0 and math.floor(math.log10(abs(rounded))) > exponent:
        decimals -= 1  # 9.9996 rounds up into the next decade
        rounded = round(value, decimals)
    if decimals <= 0:
        return str(int(round(rounded)))
    return f"{rounded:.{decimals}f}"


def fixed(value, decimals):
    text = f"{value:.{decimals}f}"
    if float(text) == 0.0:
        text = f"{0.0:.{decimals}f}"
    return text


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


def _field(text):
    if '"' in text:
        raise ValueError(f"a cell cannot hold a double quote: {text!r}")
    if "," in text or text != text.strip() or text == "":
        return f'"{text}"'
    return text


def _check_line(text):
    text.encode("ascii")  # raises on anything else
    if "\r" in text or "\n" in text:
        raise ValueError(f"a line item cannot hold a line end: {text!r}")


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


def column_widths(cells, minimum=520):
    widths = []
    for c in range(len(cells[0])):
        longest = max(text_width(row[c]) for row in cells)
        width = max(minimum, longest * TWIPS_PER_CHAR + COLUMN_MARGIN)
        widths.append(int(math.ceil(width / 10.0)) * 10)
    return widths


def write_table(path, heading, caption, fixed_rows, fixed_cols, aligns, cells, widths=None,
                fit_width=VIEWER_FIT_WIDTH):
    """Writes one table file; `cells` holds every row, the fixed header rows first.

    `fit_width` is the width the table must stay under so that it shows without a horizontal
    scroll bar (None where the table may scroll sideways)."""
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
    if fit_width is not None and sum(widths) + cols + 1 >= fit_width:
        raise ValueError(f"{path}: {sum(widths)} twips of columns do not fit the window")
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
