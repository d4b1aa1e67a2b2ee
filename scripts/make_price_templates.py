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

STAINLESS_FITTINGS = [100, 125, 140, 150, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500, 560, 630,
                      710, 800]
STAINLESS_TEE_DIAMETERS = [100, 125, 140, 150, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500]
STAINLESS_TRANSITION_DIAMETERS = [100, 125, 140, 150, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450]
OVAL_SIZES = ['124x60', '152x80', '191x80', '180x100', '207x80', '196x100', '272x80', '260x100', '339x100']


def page_heading(s, row, title):
    """A page's title, with the date cell the run fills at AG."""
    s.put(row, 'A', title, CAPTION)
    s.put(row, 'AE', 'Дата:', TEXT)
    s.frame(row, ['AG'])


def columns(s, row, captions):
    for column, caption in captions:
        s.put(row, column, caption, CAPTION)


def values(s, first, last, cols):
    for r in range(first, last + 1):
        s.frame(r, cols)


def pairs(diameters, count, strict):
    """(D, d) pairs, the larger first, d up to D (below D when strict), by D then d."""
    out = [(big, small) for big in diameters for small in diameters if small < big or (small == big and not strict)]
    return out[:count]


def stainless(s):
    # Round ducts.
    page_heading(s, 56, 'Воздуховоды круглые из нержавеющей стали')
    s.put(72, 'A', 'Воздуховод круглый жесткий (спирально-навивной), за 1 м', CAPTION)
    columns(s, 73, [('B', 'D, мм'), ('G', 'S, м2/м'), ('K', 'Цена, руб./м')])
    s.sizes('B', 74, [100, 125, 160, 200, 250, 315, 355, 400])
    values(s, 74, 81, ['G', 'K'])
    s.put(72, 'AD', 'Воздуховод круглый полужесткий, 1 м', CAPTION)
    columns(s, 73, [('AD', 'D, мм'), ('AI', 'S, м2'), ('AM', 'Цена, руб.')])
    s.sizes('AD', 74, [80, 100, 125, 132, 160, 200, 250, 315, 355])
    values(s, 74, 82, ['AI', 'AM'])
    s.put(95, 'AA', 'Воздуховод овальный полужесткий, 1 м', CAPTION)
    columns(s, 96, [('AA', 'axb, мм'), ('AE', 'S, м2'), ('AI', 'Цена, руб.')])
    s.sizes('AA', 97, OVAL_SIZES)
    values(s, 97, 105, ['AE', 'AI'])

    # Round fittings: one size column for every product of the row.
    page_heading(s, 107, 'Фасонные части к круглым воздуховодам из нержавеющей стали')
    for column, name in [('E', 'Врезка прямая'), ('L', 'Зонт'), ('T', 'Дефлектор'), ('AB', 'Шибер'),
                         ('AJ', 'Дроссель-клапан')]:
        s.put(116, column, name, CAPTION)
    columns(s, 117, [('A', 'D, мм'), ('E', 'S, м2'), ('H', 'Цена, руб.'), ('L', 'S, м2'), ('O', 'Цена, руб.'),
                     ('T', 'S, м2'), ('X', 'Цена, руб.'), ('AB', 'S, м2'), ('AE', 'Цена, руб.'),
                     ('AJ', 'L, мм'), ('AL', 'S, м2'), ('AN', 'Цена, руб.')])
    s.sizes('A', 119, STAINLESS_FITTINGS)
    values(s, 119, 137, ['E', 'H'])
    values(s, 119, 128, ['L', 'O'])
    values(s, 119, 127, ['T', 'X'])
    values(s, 119, 132, ['AB', 'AE'])
    values(s, 119, 128, ['AJ', 'AL', 'AN'])
    for column, name in [('D', 'Отвод 90°'), ('L', 'Отвод 45°'), ('T', 'Ниппель'), ('AB', 'Заглушка'),
                         ('AJ', 'Заглушка с конденсатоотводом')]:
        s.put(140, column, name, CAPTION)
    columns(s, 141, [('A', 'D, мм'), ('D', 'S, м2'), ('G', 'Цена, руб.'), ('L', 'S, м2'), ('O', 'Цена, руб.'),
                     ('T', 'S, м2'), ('X', 'Цена, руб.'), ('AB', 'S, м2'), ('AE', 'Цена, руб.'),
                     ('AJ', 'S, м2'), ('AM', 'Цена, руб.')])
    s.sizes('A', 143, STAINLESS_FITTINGS)
    values(s, 143, 161, ['D', 'G', 'L', 'O', 'AB', 'AE', 'AJ', 'AM'])
    values(s, 143, 152, ['T', 'X'])

    # Round tees: D1 the passage, D2 the branch.
    page_heading(s, 162, 'Тройники круглые из нержавеющей стали')
    tees = pairs(STAINLESS_TEE_DIAMETERS, 39 + 38 + 31, strict=False)
    for (d1, d2, area, price), (first, last) in zip(
            [('B', 'E', 'H', 'K'), ('P', 'S', 'V', 'Y'), ('AD', 'AG', 'AJ', 'AM')],
            [(174, 212), (174, 211), (174, 204)]):
        columns(s, 172, [(d1, 'D1, мм'), (d2, 'D2, мм'), (area, 'S, м2'), (price, 'Цена, руб.')])
        part, tees = tees[:last - first + 1], tees[last - first + 1:]
        for i, (big, small) in enumerate(part):
            s.put(first + i, d1, big)
            s.put(first + i, d2, small)
        values(s, first, last, [area, price])

    # Round transitions: D the larger end, d the smaller.
    page_heading(s, 217, 'Переходы круглые из нержавеющей стали')
    transitions = pairs(STAINLESS_TRANSITION_DIAMETERS, 43 + 38, strict=True)
    for (big, small, length, area, price), (first, last) in zip(
            [('B', 'E', 'H', 'K', 'N'), ('AA', 'AD', 'AG', 'AJ', 'AM')], [(229, 271), (229, 266)]):
        columns(s, 227, [(big, 'D, мм'), (small, 'd, мм'), (length, 'L, мм'), (area, 'S, м2'),
                         (price, 'Цена, руб.')])
        part, transitions = transitions[:last - first + 1], transitions[last - first + 1:]
        for i, (d1, d2) in enumerate(part):
            s.put(first + i, big, d1)
            s.put(first + i, small, d2)
        values(s, first, last, [length, area, price])

    # Brackets.
    page_heading(s, 272, 'Кронштейны из нержавеющей стали')
    columns(s, 279, [('M', 'D, мм'), ('P', 'Цена, руб.')])
    s.sizes('M', 281, [100, 125, 160, 200, 250, 315, 400])
    values(s, 281, 287, ['P'])


# ---------------------------------------------------------------- chimneys

def chimneys(s):
    # Single-wall pipes for gas boilers: three blocks side by side, the socket variant in the first.
    s.put(50, 'A', 'Дымоходы из нержавеющей стали', CAPTION)
    s.put(52, 'A', 'Труба одностенная (газ, жидкое топливо)', CAPTION)
    s.put(52, 'Z', 'Дата:', TEXT)
    s.frame(52, ['AB'])
    s.put(58, 'E', 'Раструб', CAPTION)
    s.put(58, 'J', 'Фланец', CAPTION)
    for size, thick, length, h, price, first, last in [('A', 'B', 'C', 'J', 'L', 60, 94),
                                                        ('P', 'Q', 'R', 'T', 'V', 60, 99),
                                                        ('Z', 'AA', 'AB', 'AD', 'AF', 60, 79)]:
        columns(s, 59, [(size, 'D, мм'), (thick, 'S, мм'), (length, 'L, мм'), (h, 'H, мм'), (price, 'Цена, руб.')])
        values(s, first, last, [size, thick, length, h, price])
    columns(s, 59, [('E', 'H, мм'), ('G', 'Цена, руб.')])
    values(s, 60, 94, ['E', 'G'])

    # Insulated pipes, flanged at both ends.
    s.put(103, 'A', 'Труба утепленная с фланцами', CAPTION)
    s.put(103, 'Z', 'Дата:', TEXT)
    s.frame(103, ['AB'])
    for size, thick, length, h, price, first, last in [('A', 'B', 'C', 'E', 'G', 112, 151),
                                                        ('M', 'N', 'O', 'Q', 'S', 112, 151),
                                                        ('Z', 'AA', 'AB', 'AD', 'AF', 112, 131)]:
        columns(s, 111, [(size, 'd/D, мм'), (thick, 'S, мм'), (length, 'L, мм'), (h, 'H, мм'),
                         (price, 'Цена, руб.')])
        values(s, first, last, [size, thick, length, h, price])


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
