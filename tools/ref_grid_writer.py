#!/usr/bin/python3
"""Writes the materials and mechanical reference tables in the viewers' table file format.

A file is: a heading line (ignored by the viewers), the caption line, then the fields rows, cols,
fixed rows, fixed cols, one width per column in twips, one alignment code per column, and
rows x cols cell texts, one table row per text line, with CR LF line ends. A cell that holds a
comma (or is empty) is written in double quotes; every file is plain ASCII.

`read_table` parses a file back the way the viewers do, so each generator checks what it wrote.
"""

import math

ALIGN_LEFT = 1
ALIGN_CENTRE = 4
ALIGN_RIGHT = 7

# The viewer fits its window to a table narrower than this (sum of widths + cols + 1).
FIT_WIDTH = 9255

# The grid font is an 8-point sans serif of Arial's widths: about 90 twips a character, and a
# column needs some margin besides.
TWIPS_PER_CHAR = 90
COLUMN_MARGIN = 120
# Short texts of wide letters ("(mm)") need more than the average: no column is narrower.
MIN_COLUMN = 560


def column_widths(cells, minimum=None):
    """Twips for each column, wide enough for its longest text (and at least `minimum`)."""
    widths = []
    for c in range(len(cells[0])):
        longest = max(len(row[c]) for row in cells)
        need = max(longest * TWIPS_PER_CHAR + COLUMN_MARGIN, MIN_COLUMN)
        if minimum is not None:
            need = max(need, minimum[c])
        widths.append(int(math.ceil(need / 10.0)) * 10)
    return widths


def fixed(value, decimals):
    """Fixed-point text that never shows a negative zero."""
    text = f"{value:.{decimals}f}"
    if float(text) == 0.0:
        text = f"{0.0:.{decimals}f}"
    return text


def sig(value, digits):
    """The value to `digits` significant figures in fixed-point form (never exponent form)."""
    if value == 0:
        return "0"
    exponent = math.floor(math.log10(abs(value)))
    decimals = digits - 1 - exponent
    rounded = round(value, decimals)
    if rounded != 0 and math.floor(math.log10(abs(rounded))) > exponent:
        decimals -= 1  # 9.996 -> 10.00 carried into the next decade
        rounded = round(value, decimals)
    if decimals <= 0:
        return str(int(round(rounded)))
    return fixed(rounded, decimals)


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


def write_table(path, heading, caption, fixed_rows, fixed_cols, aligns, cells, widths=None,
                fit=True):
    """Writes one table file; `cells` holds every row, the fixed header rows first.

    Column widths fit each column's longest text (`widths`, where given, are minimums). With
    `fit`, the columns must also fit the viewer's window without a horizontal scroll bar.
    """
    rows = len(cells)
    cols = len(cells[0])
    if any(len(row) != cols for row in cells):
        bad = [i for i, row in enumerate(cells) if len(row) != cols]
        raise ValueError(f"{path}: rows {bad} do not have {cols} cells")
    if rows < 2 or cols < 2 or not (0 <= fixed_rows < rows) or not (0 <= fixed_cols < cols):
        raise ValueError(f"{path}: dimensions out of range")
    widths = column_widths(cells, widths)
    if len(aligns) != cols:
        raise ValueError(f"{path}: one alignment code per column")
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
    data = ("\r\n".join(lines) + "\r\n").encode("ascii")
    with open(path, "wb") as out:
        out.write(data)
    back = read_table(path)
    if back["cells"] != [list(r) for r in cells] or back["caption"] != caption:
        raise ValueError(f"{path}: the file does not read back as written")
    return back


def _fields(text):
    """Splits the text after the caption into fields as the viewers' reader does."""
    out = []
    i, n = 0, len(text)
    while i < n:
        while i < n and text[i] in " \t":
            i += 1
        if i < n and text[i] == '"':
            j = text.index('"', i + 1)
            out.append(text[i + 1:j])
            i = j + 1
            while i < n and text[i] not in ",\r\n":
                i += 1
        else:
            j = i
            while j < n and text[j] not in ",\r\n":
                j += 1
            out.append(text[i:j].rstrip())
            i = j
        if i < n and text[i] == ",":
            i += 1
        elif i < n and text[i] == "\r":
            i += 2 if text[i:i + 2] == "\r\n" else 1
        elif i < n and text[i] == "\n":
            i += 1
    return out


def read_table(path):
    with open(path, "rb") as f:
        text = f.read().decode("ascii")
    first = text.index("\r\n")
    second = text.index("\r\n", first + 2)
    caption = text[first + 2:second]
    fields = _fields(text[second + 2:])
    rows, cols, fixed_rows, fixed_cols = (int(x) for x in fields[:4])
    widths = [int(x) for x in fields[4:4 + cols]]
    aligns = [int(x) for x in fields[4 + cols:4 + 2 * cols]]
    body = fields[4 + 2 * cols:]
    if len(body) < rows * cols:
        raise ValueError(f"{path}: the file ends before its last cell")
    cells = [body[r * cols:(r + 1) * cols] for r in range(rows)]
    return {"caption": caption, "rows": rows, "cols": cols, "fixed_rows": fixed_rows,
            "fixed_cols": fixed_cols, "widths": widths, "aligns": aligns, "cells": cells}
