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
BOLD_RIGHT = 5  # bold label, right-aligned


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

RECT_SIDES = [100, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 2000]
ROUND = [100, 125, 160, 200, 250, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000]


def rect_pairs(count):
    """The workshop's usual A x B sections, narrow to wide, at most four to one: the first `count`."""
    pairs = [(a, b) for a in RECT_SIDES for b in RECT_SIDES if b <= a <= 4 * b]
    return pairs[:count]


def spread(items, count):
    """`count` of the items, evenly from the first to the last, in order."""
    if len(items) <= count:
        return items[:count]
    return [items[round(i * (len(items) - 1) / (count - 1))] for i in range(count)]


def page_heading(s, date_row, title, note=None):
    """The page's title, its date cell (filled by the run) and a note under the title."""
    s.put(date_row, 'B', title, CAPTION)
    s.put(date_row, 'AD', 'Дата:', BOLD_RIGHT)
    s.put(date_row, 'AG', '', TEXT)
    if note:
        s.put(date_row + 1, 'B', note, TEXT)


def size_table(s, caption_row, first, groups, sizes):
    """Groups of columns side by side: captions above, the sizes down the size columns, the value
    columns framed. Each group is ([(column, caption)...] of sizes, [(column, caption)...] of values,
    number of rows); `sizes` gives the rows' size tuples in order, group after group."""
    it = iter(sizes)
    for size_cols, value_cols, rows in groups:
        for column, caption in size_cols + value_cols:
            s.put(caption_row, column, caption, CAPTION)
        for r in range(first, first + rows):
            for (column, _), value in zip(size_cols, next(it)):
                s.put(r, column, value)
            s.frame(r, [c for c, _ in value_cols])


def galvanised_rectangular(s):
    # Page 1: rectangular ducts of the standard length (the heading AH59 says which).
    page_heading(s, 56, 'Воздуховоды прямоугольные из оцинкованной стали')
    s.put(59, 'AH', 'L = 1250 мм.', BOLD_RIGHT)
    duct = lambda a, b, area, price: ([(a, 'A, мм'), (b, 'B, мм')], [(area, 'S, м²'), (price, 'Цена, руб.')])
    groups = [duct('B', 'E', 'H', 'K') + (39,), duct('P', 'S', 'V', 'Y') + (37,), duct('AD', 'AG', 'AJ', 'AM') + (39,)]
    size_table(s, 67, 68, groups, rect_pairs(115))

    # Pages 2 and 3: elbows 90 and 45 degrees.
    for date_row, first, angle in ((111, 123, '90°'), (166, 178, '45°')):
        page_heading(s, date_row, 'Отводы прямоугольные %s из оцинкованной стали' % angle)
        groups = [duct('B', 'E', 'H', 'K') + (43,), duct('P', 'S', 'V', 'Y') + (40,), duct('AD', 'AG', 'AJ', 'AM') + (43,)]
        size_table(s, first - 1, first, groups, rect_pairs(126))

    # Page 4: square-to-round transitions; the round end is no wider than the square one.
    page_heading(s, 221, 'Переходы с прямоугольного сечения на круглое из оцинкованной стали')
    to_round = spread([(a, b, max(d for d in ROUND if d <= b)) for a, b in rect_pairs(135) if b <= 1000], 37)
    groups = [([('O', 'A, мм'), ('R', 'B, мм'), ('U', 'D, мм')],
               [('X', 'L, мм'), ('AA', 'S, м²'), ('AD', 'Цена, руб.')], 37)]
    size_table(s, 232, 233, groups, to_round)

    # Page 5: transitions from a square end to a rectangle.
    page_heading(s, 276, 'Переходы прямоугольные из оцинкованной стали (A = B)')
    to_rect = spread([(a, c, d) for a in RECT_SIDES[2:] for c, d in rect_pairs(135) if a * 0.5 <= c < a and d < a], 42)
    groups = [([('Q', 'A = B, мм'), ('W', 'C, мм'), ('Z', 'D, мм')],
               [('AC', 'L, мм'), ('AF', 'S, м²'), ('AI', 'Цена, руб.')], 42)]
    size_table(s, 287, 288, groups, to_rect)

    # Page 6: tees with a branch as wide as the main duct (A = C); the radius in AH334.
    page_heading(s, 331, 'Тройники прямоугольные из оцинкованной стали (A = C)')
    s.put(334, 'AH', 'R = 150 мм', BOLD_RIGHT)
    tees = spread([(a, b, h) for a, h in rect_pairs(135) for b in RECT_SIDES if a * 0.5 <= b <= a], 76)
    tee = lambda a, b, h, area, price: ([(a, 'A = C, мм'), (b, 'B, мм'), (h, 'H, мм')],
                                        [(area, 'S, м²'), (price, 'Цена, руб.')], 38)
    size_table(s, 342, 343, [tee('B', 'F', 'I', 'L', 'O'), tee('Z', 'AD', 'AG', 'AJ', 'AM')], tees)

    # Page 7: rectangular branch-ins into a round duct, with the rail and without a connection.
    page_heading(s, 386, 'Врезки прямоугольные в круглый воздуховод из оцинкованной стали')
    branch_ins = spread([(a, b, d) for d in ROUND[4:] for a, b in rect_pairs(135)
                         if d * 0.3 <= b <= d * 0.8 and a <= d * 1.6], 76)
    branch = lambda a, b, d, area, rail, bare: ([(a, 'A, мм'), (b, 'B, мм'), (d, 'D возд., мм')],
                                                [(area, 'S, м²'), (rail, 'Цена (шинка), руб.'),
                                                 (bare, 'Цена (без соед.), руб.')], 38)
    size_table(s, 397, 398, [branch('B', 'E', 'H', 'K', 'N', 'R'), branch('X', 'AA', 'AD', 'AG', 'AJ', 'AN')],
               branch_ins)

    # Page 8: rectangular caps, with the rail and with a flanged edge.
    page_heading(s, 441, 'Заглушки прямоугольные из оцинкованной стали')
    cap = lambda a, b, area, rail, edge: ([(a, 'A, мм'), (b, 'B, мм')],
                                          [(area, 'S, м²'), (rail, 'Цена (шинка), руб.'),
                                           (edge, 'Цена (отбортовка), руб.')], 38)
    size_table(s, 451, 452, [cap('B', 'E', 'H', 'K', 'O'), cap('Z', 'AC', 'AF', 'AI', 'AN')], spread(rect_pairs(135), 76))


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
