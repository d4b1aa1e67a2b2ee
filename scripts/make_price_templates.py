#!/usr/bin/env python3
"""Writes the price-list templates of the Data folder (data/PrOzin.xlsx, data/PrOzinMagaz.xlsx,
data/PrNerg.xlsx, data/PrNergMagaz.xlsx, data/Dym.xlsx, data/DymMagaz.xlsx).

The price lists read the workshop's standard sizes from fixed cells of the first sheet and write the
prices, areas, lengths and thicknesses into fixed cells of the same rows. A workshop that prices
other sizes edits the size cells of the written files in a spreadsheet program (keeping the rows and
columns), or changes the tables below and runs this script again.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_templates import xlsx, col_number  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'data')

CAPTION = 2   # bold caption with a grey fill and a frame
LINE = 4      # framed value, right-aligned
TEXT = 6      # plain text
TITLE = 1     # large bold title


class Sheet:
    """The cells of one template sheet: row -> column letters -> (text, style)."""

    def __init__(self):
        self.rows = {}

    def put(self, row, column, text, style=LINE):
        self.rows.setdefault(row, {})[column] = (str(text), style)

    def sizes(self, column, first, values, style=LINE):
        """Writes the values down a column from the first row on."""
        for i, v in enumerate(values):
            self.put(first + i, column, v, style)

    def frame(self, row, columns):
        """Empty framed value cells, so that the written values show in a grid."""
        for c in columns:
            self.rows.setdefault(row, {}).setdefault(c, ('', LINE))


# ---------------------------------------------------------------- galvanised: rectangular products

def galvanised_rectangular(s):
    pass


# ---------------------------------------------------------------- galvanised: round ducts

def galvanised_round_ducts(s):
    pass


# ---------------------------------------------------------------- galvanised: round fittings

def galvanised_round_fittings(s):
    pass


# ---------------------------------------------------------------- galvanised: tees, branch-ins, transitions

def galvanised_tees_branches_transitions(s):
    pass


# ---------------------------------------------------------------- galvanised: inserts, supports, flanges, consumables

def galvanised_inserts_supports(s):
    pass


# ---------------------------------------------------------------- stainless

def stainless(s):
    pass


# ---------------------------------------------------------------- chimneys

def chimneys(s):
    pass


# ---------------------------------------------------------------- the files

WIDTHS = [9] * 46


def write(name, title, regions):
    s = Sheet()
    s.put(1, 'A', title, TITLE)
    for region in regions:
        region(s)
    xlsx(os.path.join(OUT, name), 'Прайс', WIDTHS, s.rows, [], {1: 24}, landscape=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    galvanised = [galvanised_rectangular, galvanised_round_ducts, galvanised_round_fittings,
                  galvanised_tees_branches_transitions, galvanised_inserts_supports]
    write('PrOzin.xlsx', 'Прайс-лист: изделия из оцинкованной стали (опт)', galvanised)
    write('PrOzinMagaz.xlsx', 'Прайс-лист: изделия из оцинкованной стали (розница)', galvanised)
    write('PrNerg.xlsx', 'Прайс-лист: изделия из нержавеющей стали (опт)', [stainless])
    write('PrNergMagaz.xlsx', 'Прайс-лист: изделия из нержавеющей стали (розница)', [stainless])
    write('Dym.xlsx', 'Прайс-лист: дымоходы (опт)', [chimneys])
    write('DymMagaz.xlsx', 'Прайс-лист: дымоходы (розница)', [chimneys])


if __name__ == '__main__':
    main()
