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
from make_templates import xlsx, col_number, col_letters  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'data')

CAPTION = 2   # bold caption with a grey fill and a frame
LINE = 4      # framed value, right-aligned
LINE_LEFT = 3  # framed text, left-aligned
TEXT = 6      # plain text
TITLE = 1     # large bold title
BOLD_RIGHT = 5  # bold label, right-aligned
TWO_LINES, THREE_LINES, FOUR_LINES = 26, 38, 50  # heights of caption rows, in points


class Sheet:
    """The cells of one template sheet: row -> column letters -> (text, style)."""

    def __init__(self):
        self.rows = {}
        self.merges = []
        self.tables = {}
        self.heights = {}

    def merge(self, first, last, row):
        """Merges the cells of a row from one column to another ("B", "D")."""
        self.merges.append('%s%d:%s%d' % (first, row, last, row))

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

    def table(self, row, widest=3, spans=None, only=None, rows=None, depth=1):
        """Marks a row of captions as one table: each caption, and the framed cells in its column
        below it, become boxes of the same columns, from the caption's own up to the next caption's of
        the table, so that the table prints as one box with no empty column inside; the last caption's
        box takes `widest` columns, or those of `spans` ({"AC": "AK"}), and ends before the next
        caption of the row. The framed cells are found downwards from the captions (after a gap of a
        row at most), or are those of `rows`, each box `depth` rows high; `only` names the table's
        captions when the row holds other tables too."""
        self.tables[(row, tuple(only or ()))] = (widest, spans or {}, only, rows, depth)

    def line_up(self):
        """Merges the boxes of the marked tables (see table)."""
        for (row, _), (widest, spans, only, rows, depth) in sorted(self.tables.items()):
            captions = sorted((c for c, (_, style) in self.rows[row].items() if style == CAPTION), key=col_number)
            for i, c in enumerate(captions):
                if only is not None and c not in only:
                    continue
                first = col_number(c)
                following = captions[i + 1] if i + 1 < len(captions) else None
                if following is not None and (only is None or following in only):
                    last = col_number(following) - 1
                else:
                    last = col_number(spans[c]) if c in spans else first + widest - 1
                    if following is not None:
                        last = min(last, col_number(following) - 1)
                self.box(row, first, last)
                for r in rows if rows is not None else self.framed_below(row, c):
                    self.box(r, first, last, depth)

    def framed_below(self, row, column):
        r, found = row + 1, []
        while True:
            cell = self.rows.get(r, {}).get(column)
            if cell is not None and cell[1] in (LINE, LINE_LEFT):
                found.append(r)
            elif found or r > row + 2:
                return found
            r += 1

    def band(self, row, first, last, text):
        """A caption over several boxes of the table below it."""
        self.put(row, first, text, CAPTION)
        self.box(row, col_number(first), col_number(last))

    def box(self, row, first, last, depth=1):
        if last <= first and depth == 1:
            return
        style = self.rows[row][col_letters(first)][1]
        for r in range(row, row + depth):
            cells = self.rows.setdefault(r, {})
            taken = [col_letters(k) for k in range(first, last + 1) if col_letters(k) in cells and (r, k) != (row, first)]
            assert not taken, 'row %d: the box of %s covers %s' % (row, col_letters(first), taken)
            # The covered cells carry the box's look too: a reader draws the lines of a merged range
            # from the cells at its edges.
            for k in range(first, last + 1):
                cells.setdefault(col_letters(k), ('', style))
        self.merges.append('%s%d:%s%d' % (col_letters(first), row, col_letters(last), row + depth - 1))


# ---------------------------------------------------------------- galvanised: rectangular products

RECT_SIDES = [100, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 2000]
ROUND = [100, 125, 160, 200, 250, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000]


def rect_pairs(count):
    """The workshop's usual A x B sections, narrow to wide, at most four to one: the first `count`."""
    pairs = [(a, b) for a in RECT_SIDES for b in RECT_SIDES if b <= a <= 4 * b]
    return pairs[:count]


def rect_spread(items, count):
    """`count` of the items, evenly from the first to the last, in order."""
    if len(items) <= count:
        return items[:count]
    return [items[round(i * (len(items) - 1) / (count - 1))] for i in range(count)]


def rect_page_heading(s, date_row, title):
    """The page's title and its date cell (filled by the run)."""
    s.band(date_row, 'B', 'AB', title)
    s.put(date_row, 'AD', 'Дата:', BOLD_RIGHT)
    s.put(date_row, 'AG', '', TEXT)


def rect_size_table(s, caption_row, first, groups, sizes, spans=None, height=TWO_LINES):
    """Groups of columns side by side: captions above, the sizes down the size columns, the value
    columns framed. Each group is ([(column, caption)...] of sizes, [(column, caption)...] of values,
    number of rows); `sizes` gives the rows' size tuples in order, group after group. A caption and
    the boxes under it take three columns, or the columns of `spans` (see Sheet.table)."""
    it = iter(sizes)
    for size_cols, value_cols, rows in groups:
        for column, caption in size_cols + value_cols:
            s.put(caption_row, column, caption, CAPTION)
        for r in range(first, first + rows):
            for (column, _), value in zip(size_cols, next(it)):
                s.put(r, column, value)
            s.frame(r, [c for c, _ in value_cols])
        s.table(caption_row, 3, spans, only=[c for c, _ in size_cols + value_cols])
    s.heights[caption_row] = height


def galvanised_rectangular(s):
    # Page 1: rectangular ducts of the standard length (the heading AH59 says which).
    rect_page_heading(s, 56, 'Воздуховоды прямоугольные из оцинкованной стали')
    s.put(59, 'AH', 'L = 1250 мм.', BOLD_RIGHT)
    duct = lambda a, b, area, price: ([(a, 'A, мм'), (b, 'B, мм')], [(area, 'S, м²'), (price, 'Цена, руб.')])
    groups = [duct('B', 'E', 'H', 'K') + (39,), duct('P', 'S', 'V', 'Y') + (37,), duct('AD', 'AG', 'AJ', 'AM') + (39,)]
    rect_size_table(s, 67, 68, groups, rect_pairs(115))

    # Pages 2 and 3: elbows 90 and 45 degrees.
    for date_row, first, angle in ((111, 123, '90°'), (166, 178, '45°')):
        rect_page_heading(s, date_row, 'Отводы прямоугольные %s из оцинкованной стали' % angle)
        groups = [duct('B', 'E', 'H', 'K') + (43,), duct('P', 'S', 'V', 'Y') + (40,), duct('AD', 'AG', 'AJ', 'AM') + (43,)]
        rect_size_table(s, first - 1, first, groups, rect_pairs(126))

    # Page 4: square-to-round transitions; the round end is no wider than the square one.
    rect_page_heading(s, 221, 'Переходы с прямоугольного сечения на круглое из оцинкованной стали')
    to_round = rect_spread([(a, b, max(d for d in ROUND if d <= b)) for a, b in rect_pairs(135) if b <= 1000], 37)
    groups = [([('O', 'A, мм'), ('R', 'B, мм'), ('U', 'D, мм')],
               [('X', 'L, мм'), ('AA', 'S, м²'), ('AD', 'Цена, руб.')], 37)]
    rect_size_table(s, 232, 233, groups, to_round)

    # Page 5: transitions from a square end to a rectangle.
    rect_page_heading(s, 276, 'Переходы прямоугольные из оцинкованной стали (A = B)')
    to_rect = rect_spread([(a, c, d) for a in RECT_SIDES[2:] for c, d in rect_pairs(135) if a * 0.5 <= c < a and d < a], 42)
    groups = [([('Q', 'A = B, мм'), ('W', 'C, мм'), ('Z', 'D, мм')],
               [('AC', 'L, мм'), ('AF', 'S, м²'), ('AI', 'Цена, руб.')], 42)]
    rect_size_table(s, 287, 288, groups, to_rect, {'Q': 'V'})

    # Page 6: tees with a branch as wide as the main duct (A = C); the radius in AH334.
    rect_page_heading(s, 331, 'Тройники прямоугольные из оцинкованной стали (A = C)')
    s.put(334, 'AH', 'R = 150 мм', BOLD_RIGHT)
    tees = rect_spread([(a, b, h) for a, h in rect_pairs(135) for b in RECT_SIDES if a * 0.5 <= b <= a], 76)
    tee = lambda a, b, h, area, price: ([(a, 'A = C, мм'), (b, 'B, мм'), (h, 'H, мм')],
                                        [(area, 'S, м²'), (price, 'Цена, руб.')], 38)
    rect_size_table(s, 342, 343, [tee('B', 'F', 'I', 'L', 'O'), tee('Z', 'AD', 'AG', 'AJ', 'AM')], tees,
                    {'B': 'E', 'Z': 'AC'})

    # Page 7: rectangular branch-ins into a round duct, with the rail and without a connection.
    rect_page_heading(s, 386, 'Врезки прямоугольные в круглый воздуховод из оцинкованной стали')
    branch_ins = rect_spread([(a, b, d) for d in ROUND[4:] for a, b in rect_pairs(135)
                         if d * 0.3 <= b <= d * 0.8 and a <= d * 1.6], 76)
    branch = lambda a, b, d, area, rail, bare: ([(a, 'A, мм'), (b, 'B, мм'), (d, 'D возд., мм')],
                                                [(area, 'S, м²'), (rail, 'Цена (шинка), руб.'),
                                                 (bare, 'Цена (без соед.), руб.')], 38)
    rect_size_table(s, 397, 398, [branch('B', 'E', 'H', 'K', 'N', 'R'), branch('X', 'AA', 'AD', 'AG', 'AJ', 'AN')],
                    branch_ins, {'N': 'Q', 'R': 'U', 'AJ': 'AM', 'AN': 'AQ'}, THREE_LINES)

    # Page 8: rectangular caps, with the rail and with a flanged edge.
    rect_page_heading(s, 441, 'Заглушки прямоугольные из оцинкованной стали')
    cap = lambda a, b, area, rail, edge: ([(a, 'A, мм'), (b, 'B, мм')],
                                          [(area, 'S, м²'), (rail, 'Цена (шинка), руб.'),
                                           (edge, 'Цена (отбортовка), руб.')], 38)
    rect_size_table(s, 451, 452, [cap('B', 'E', 'H', 'K', 'O'), cap('Z', 'AC', 'AF', 'AI', 'AN')],
                    rect_spread(rect_pairs(135), 76), {'K': 'N', 'O': 'S', 'AI': 'AM', 'AN': 'AR'}, THREE_LINES)


# ---------------------------------------------------------------- galvanised: round ducts

def rnd_page_title(s, row, title):
    """A page's title with the date cell the list writes on the right."""
    # Centred left of the date.
    s.put(row, 'A', title, TITLE)
    s.merge('A', 'AB', row)
    s.put(row, 'AC', 'Цены на:', TEXT)
    s.put(row, 'AG', '', TEXT)


def rnd_headings(s, row, texts, widest=4, spans=None):
    """The captions of one table: {column: text}; they and the boxes under them line up."""
    for c, t in texts.items():
        s.put(row, c, t, CAPTION)
    s.table(row, widest, spans, only=list(texts))
    s.heights[row] = TWO_LINES


def rnd_framed_rows(s, rows, columns):
    for r in rows:
        s.frame(r, columns)


CONSUMABLE_ROWS = [912, 914, 916, 918]
RND_DIAMETERS = [100, 125, 140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900]


def rnd_pairs(series, count, strict=False):
    """(large, small) pairs by increasing large diameter, the first `count` of them."""
    out = [(a, b) for a in series for b in series if (b < a if strict else b <= a)]
    return out[:count]


def rnd_pairs_down(s, groups, values):
    """Fills the column groups [(first, last, col1, col2)] one after the other with the pairs."""
    it = iter(values)
    for first, last, c1, c2 in groups:
        for r in range(first, last + 1):
            a, b = next(it)
            s.put(r, c1, a)
            s.put(r, c2, b)


def galvanised_round_ducts(s):
    rnd_page_title(s, 496, 'Воздуховоды круглые')
    s.put(511, 'A', 'Воздуховод круглый спирально-навивной, цена за 1 м', TEXT)
    s.put(511, 'AB', 'Воздуховод полужесткий круглый, L=1000 мм', TEXT)
    rnd_headings(s, 512, {'A': 'δ, мм', 'B': 'D, мм', 'G': 'S, м2/м', 'K': 'руб./м'})
    rnd_headings(s, 512, {'AB': 'δ, мм', 'AD': 'D, мм', 'AI': 'S, м2', 'AM': 'Цена, р.'})
    s.sizes('B', 513, [100, 125, 140, 160, 200, 250, 280, 315, 355, 400, 450, 500, 560, 630])
    rnd_framed_rows(s, range(513, 527), ['A', 'G', 'K'])
    s.sizes('AD', 513, [60, 80, 100, 125, 132, 160, 200, 250, 315, 355])
    rnd_framed_rows(s, range(513, 523), ['AB', 'AI', 'AM'])
    # The oval sizes are the items of the calculator's list; the cells only show them.
    s.put(538, 'A', 'Воздуховод полужесткий овальный, L=1000 мм', TEXT)
    rnd_headings(s, 539, {'B': 'a x b, мм', 'M': 'δ, мм', 'AI': 'S, м2', 'AM': 'Цена, р.'})
    s.sizes('B', 540, ['124x60', '152x80', '191x80', '180x100', '207x80', '196x100', '272x80', '260x100', '339x100'])
    rnd_framed_rows(s, range(540, 549), ['M', 'AI', 'AM'])


# ---------------------------------------------------------------- galvanised: round fittings

def galvanised_round_fittings(s):
    rnd_page_title(s, 550, 'Фасонные части к круглым воздуховодам')
    # One table: the diameters, then each product's name over its two boxes, the area's and the
    # price's, up to the next product's.
    products = [('E', 'H', 'L', 'Врезка прямая', 580), ('M', 'O', 'T', 'Зонт (от D 355 с фланцем, от D 630 сталь 1,5 мм)', 578),
                ('U', 'X', 'AA', 'Дефлектор (от D 315 с фланцем)', 578), ('AB', 'AE', 'AK', 'Шибер', 575),
                ('AL', 'AN', 'AQ', 'Дроссель-клапан', 571)]
    captions = {'A': 'D, мм'}
    for area, price, end, name, last in products:
        s.band(560, area, end, name)
        captions.update({area: 'S, м2', price: 'Цена, р.'})
        rnd_framed_rows(s, range(562, last + 1), [area, price])
    rnd_headings(s, 561, captions)
    s.heights[560] = FOUR_LINES
    s.sizes('A', 562, RND_DIAMETERS)
    products = [('D', 'G', 'K', 'Отвод 90°'), ('L', 'O', 'S', 'Отвод 45°'), ('T', 'X', 'AA', 'Ниппель'),
                ('AB', 'AE', 'AI', 'Заглушка'), ('AJ', 'AM', 'AQ', 'Заглушка с конденсатоотводом')]
    captions = {'A': 'D, мм'}
    for area, price, end, name in products:
        s.band(584, area, end, name)
        captions.update({area: 'S, м2', price: 'Цена, р.'})
        rnd_framed_rows(s, range(586, 605), [area, price])
    rnd_headings(s, 585, captions, 4, {'AM': 'AQ'})
    s.heights[584] = THREE_LINES
    s.sizes('A', 586, RND_DIAMETERS)


# ---------------------------------------------------------------- galvanised: tees, branch-ins, transitions

def galvanised_tees_branches_transitions(s):
    series = [100, 125, 140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500, 560]
    groups = [(617, 655, 'B', 'E', 'H', 'K'), (617, 654, 'P', 'S', 'V', 'Y'), (617, 655, 'AD', 'AG', 'AJ', 'AM')]
    rnd_page_title(s, 605, 'Тройники круглые')
    for first, last, d1, d2, area, price in groups:
        rnd_headings(s, 616, {d1: 'D1, мм', d2: 'D2, мм', area: 'S, м2', price: 'Цена, р.'}, 3)
        rnd_framed_rows(s, range(first, last + 1), [area, price])
    rnd_pairs_down(s, [g[:4] for g in groups], rnd_pairs(series, 116))

    series = [100, 125, 160, 200, 250, 315, 355, 400, 450, 500, 560, 630, 710]
    groups = [(672, 699, 'B', 'E', 'H', 'K'), (672, 698, 'P', 'S', 'V', 'Y'), (672, 699, 'AD', 'AG', 'AJ', 'AM')]
    rnd_page_title(s, 660, 'Врезка круглая в воздуховод (с накладкой)')
    for first, last, duct, branch, area, price in groups:
        rnd_headings(s, 671, {duct: 'D возд.', branch: 'D врезки', area: 'S, м2', price: 'Цена, р.'}, 3)
        rnd_framed_rows(s, range(first, last + 1), [area, price])
    rnd_pairs_down(s, [g[:4] for g in groups], rnd_pairs(series, 83))

    series = [100, 125, 160, 200, 250, 315, 355, 400, 450, 500, 560, 630, 710, 800]
    groups = [(726, 768, 'B', 'E', 'H', 'K', 'N'), (726, 768, 'AA', 'AD', 'AG', 'AJ', 'AM')]
    rnd_page_title(s, 714, 'Переход круглый')
    for first, last, big, small, length, area, price in groups:
        rnd_headings(s, 725, {big: 'D, мм', small: 'd, мм', length: 'L, мм', area: 'S, м2', price: 'Цена, р.'})
        rnd_framed_rows(s, range(first, last + 1), [length, area, price])
    rnd_pairs_down(s, [g[:4] for g in groups], rnd_pairs(series, 86, strict=True))


# ---------------------------------------------------------------- galvanised: inserts, supports, flanges, consumables

def galvanised_inserts_supports(s):
    rnd_page_title(s, 769, 'Гибкие вставки')
    s.band(780, 'J', 'R', 'Вставка гибкая прямоугольная')
    s.band(780, 'Z', 'AN', 'Вставка гибкая круглая')
    s.heights[780] = TWO_LINES
    for c, t in {'J': 'A, мм', 'M': 'B, мм', 'P': 'Цена, р.', 'Z': 'D, мм', 'AC': 'Фланцы', 'AL': 'Цена, р.'}.items():
        s.put(781, c, t, CAPTION)
    s.heights[781] = TWO_LINES
    rect = [(300, 150), (400, 200), (500, 250), (500, 300), (600, 300), (600, 350), (700, 400), (800, 500), (900, 500)]
    for i, (a, b) in enumerate(rect):
        r = 782 + 3 * i
        s.put(r, 'J', a)
        s.put(r, 'M', b)
        s.frame(r, ['P'])
    ends = ['без фланцев', 'фланец с одной стороны', 'фланцы с двух сторон']
    for i, d in enumerate([100, 125, 160, 200, 250, 315, 355, 400, 500]):
        for k in range(3):
            r = 782 + 3 * i + k
            s.put(r, 'Z', d)
            s.put(r, 'AC', ends[k], LINE_LEFT)
            s.frame(r, ['AL'])
    # A rectangular insert stands beside the three rows of a round one: its boxes are three rows high.
    s.table(781, 3, {'AC': 'AK'}, only=['J', 'M', 'P'], rows=range(782, 809, 3), depth=3)
    s.table(781, 3, {'AC': 'AK'}, only=['Z', 'AC', 'AL'])
    rnd_headings(s, 813, {'P': 'A, мм', 'S': 'B, мм', 'V': 'Ширина', 'AA': 'Цена, р.'}, 3, {'V': 'Z'})
    rect = [(1000, 500), (1000, 600), (1200, 600), (1200, 800), (1400, 800), (1600, 800), (1600, 1000),
            (1800, 1000), (2000, 1000), (2000, 1200)]
    for i, (a, b) in enumerate(rect):
        s.put(814 + i, 'P', a)
        s.put(814 + i, 'S', b)
        s.frame(814 + i, ['V', 'AA'])

    rnd_page_title(s, 824, 'Кронштейны, фланцы, хомуты, шинка, уголок')
    s.put(837, 'A', 'Кронштейн', TEXT)
    s.put(837, 'AA', 'Шинка, уголок (оцинк.)', TEXT)
    rnd_headings(s, 838, {'A': 'D, мм', 'D': 'Цена, р.'})
    rnd_headings(s, 838, {'AA': 'Наименование', 'AL': 'Цена, р.'})
    s.sizes('A', 839, [100, 125, 160, 200, 250, 315, 355])
    rnd_framed_rows(s, range(839, 846), ['D'])
    for r, name in zip(range(839, 844), ['Шинка 20, за 1 м', 'Шинка 30, за 1 м', 'Уголок 65, за 1 шт.',
                                         'Уголок 95, за 1 шт.', 'Уголок 105, за 1 шт.']):
        s.put(r, 'AA', name, LINE_LEFT)
        s.frame(r, ['AL'])
    s.put(846, 'AA', 'Хомут подвесной', TEXT)
    rnd_headings(s, 847, {'AA': 'D, мм', 'AL': 'Цена, р.'})
    s.sizes('AA', 848, [100, 125, 160, 200, 250, 315, 355, 400])
    rnd_framed_rows(s, range(848, 856), ['AL'])
    s.put(857, 'AA', 'Фланец круглый', TEXT)
    rnd_headings(s, 858, {'AA': 'D, мм', 'AL': 'Цена, р.'})
    s.sizes('AA', 859, RND_DIAMETERS)
    rnd_framed_rows(s, range(859, 878), ['AL'])

    rnd_page_title(s, 878, 'Резиновый уплотнитель')
    s.put(888, 'M', 'Уплотнитель резиновый на одно соединение', TEXT)
    rnd_headings(s, 889, {'M': 'D, мм', 'S': 'Цена, р.'})
    s.sizes('M', 890, RND_DIAMETERS[:18])
    rnd_framed_rows(s, range(890, 908), ['S'])
    s.put(910, 'A', 'Расходные материалы', TEXT)
    for c, t in (('A', 'Наименование'), ('O', 'Цена, р.')):
        s.put(911, c, t, CAPTION)
    for r, name in zip(CONSUMABLE_ROWS, ['Скоба стяжная, руб./шт.', 'Перфолента, руб./шт.',
                                        'Лента уплотнительная, руб./шт.', 'Скотч алюминиевый, руб./шт.']):
        s.put(r, 'A', name, LINE_LEFT)
        s.frame(r, ['O'])
    s.table(911, 4, {'A': 'N'}, rows=CONSUMABLE_ROWS)
    # The list writes the date of the consumables here too; the row stays hidden, as the page shows
    # its date under the title already.
    s.put(933, 'AC', 'Цены на:', TEXT)
    s.put(933, 'AG', '', TEXT)

    rnd_page_title(s, 988, 'Шумоглушитель круглый')
    s.band(1004, 'A', 'S', 'Изоляция 50 мм')
    s.band(1004, 'AE', 'AR', 'Изоляция 100 мм')
    rnd_headings(s, 1005, {'A': 'D, мм', 'L': 'L, мм', 'P': 'Цена, р.'})
    rnd_headings(s, 1005, {'AE': 'L, мм', 'AI': 'Цена, р.', 'AO': 'D, мм', 'AS': 'D1 (50), мм', 'AT': 'D1 (100), мм'},
                 4, {'AT': 'AT'})
    s.heights[1005] = THREE_LINES
    r = 1006
    for d in [100, 125, 160, 200, 250, 315, 355, 400]:
        for length in [500, 1000, 1500]:
            s.put(r, 'A', d)
            s.put(r, 'L', length)
            s.put(r, 'AS', d + 100)
            s.put(r, 'AO', d)
            s.put(r, 'AE', length)
            s.put(r, 'AT', d + 200)
            s.frame(r, ['P', 'AI'])
            r += 1


# ---------------------------------------------------------------- stainless

STAINLESS_FITTINGS = [100, 125, 140, 150, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500, 560, 630,
                      710, 800]
STAINLESS_TEE_DIAMETERS = [100, 125, 140, 150, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500]
STAINLESS_TRANSITION_DIAMETERS = [100, 125, 140, 150, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450]
OVAL_SIZES = ['124x60', '152x80', '191x80', '180x100', '207x80', '196x100', '272x80', '260x100', '339x100']


def st_page_heading(s, row, title):
    """A page's title, with the date cell the run fills at AG."""
    s.put(row, 'A', title, TEXT)
    s.put(row, 'AD', 'Дата:', BOLD_RIGHT)
    s.put(row, 'AG', '', TEXT)


def st_columns(s, row, captions, widest=4, spans=None):
    """The captions of one table: [(column, caption)...]."""
    for column, caption in captions:
        s.put(row, column, caption, CAPTION)
    s.table(row, widest, spans, only=[c for c, _ in captions])
    s.heights[row] = TWO_LINES


def st_values(s, first, last, cols):
    for r in range(first, last + 1):
        s.frame(r, cols)


def st_pairs(diameters, count, strict):
    """(D, d) pairs, the larger first, d up to D (below D when strict), by D then d."""
    out = [(big, small) for big in diameters for small in diameters if small < big or (small == big and not strict)]
    return out[:count]


def stainless(s):
    # Round ducts.
    st_page_heading(s, 56, 'Воздуховоды круглые из нержавеющей стали')
    s.put(72, 'A', 'Воздуховод круглый жесткий (спирально-навивной), за 1 м', TEXT)
    st_columns(s, 73, [('B', 'D, мм'), ('G', 'S, м2/м'), ('K', 'Руб./м')])
    s.sizes('B', 74, [100, 125, 160, 200, 250, 315, 355, 400])
    st_values(s, 74, 81, ['G', 'K'])
    s.put(72, 'AD', 'Воздуховод круглый полужесткий, 1 м', TEXT)
    st_columns(s, 73, [('AD', 'D, мм'), ('AI', 'S, м2'), ('AM', 'Руб.')])
    s.sizes('AD', 74, [80, 100, 125, 132, 160, 200, 250, 315, 355])
    st_values(s, 74, 82, ['AI', 'AM'])
    s.put(95, 'AA', 'Воздуховод овальный полужесткий, 1 м', TEXT)
    st_columns(s, 96, [('AA', 'axb, мм'), ('AE', 'S, м2'), ('AI', 'Руб.')])
    s.sizes('AA', 97, OVAL_SIZES)
    st_values(s, 97, 105, ['AE', 'AI'])

    # Round fittings: one size column for every product of the row.
    st_page_heading(s, 107, 'Фасонные части к круглым воздуховодам из нержавеющей стали')
    # Each product's name over its boxes.
    for first, last, name in [('E', 'K', 'Врезка прямая'), ('L', 'S', 'Зонт'), ('T', 'AA', 'Дефлектор'),
                              ('AB', 'AI', 'Шибер'), ('AJ', 'AQ', 'Дроссель-клапан')]:
        s.band(116, first, last, name)
    st_columns(s, 117, [('A', 'D, мм'), ('E', 'S, м2'), ('H', 'Руб.'), ('L', 'S, м2'), ('O', 'Руб.'),
                        ('T', 'S, м2'), ('X', 'Руб.'), ('AB', 'S, м2'), ('AE', 'Руб.'),
                        ('AJ', 'L, мм'), ('AL', 'S, м2'), ('AN', 'Руб.')])
    s.sizes('A', 119, STAINLESS_FITTINGS)
    st_values(s, 119, 137, ['E', 'H'])
    st_values(s, 119, 128, ['L', 'O'])
    st_values(s, 119, 127, ['T', 'X'])
    st_values(s, 119, 132, ['AB', 'AE'])
    st_values(s, 119, 128, ['AJ', 'AL', 'AN'])
    for first, last, name in [('D', 'K', 'Отвод 90°'), ('L', 'S', 'Отвод 45°'), ('T', 'AA', 'Ниппель'),
                              ('AB', 'AI', 'Заглушка'), ('AJ', 'AQ', 'Заглушка с конденсатоотводом')]:
        s.band(140, first, last, name)
    s.heights[140] = THREE_LINES
    st_columns(s, 141, [('A', 'D, мм'), ('D', 'S, м2'), ('G', 'Руб.'), ('L', 'S, м2'), ('O', 'Руб.'),
                        ('T', 'S, м2'), ('X', 'Руб.'), ('AB', 'S, м2'), ('AE', 'Руб.'),
                        ('AJ', 'S, м2'), ('AM', 'Руб.')], 4, {'AM': 'AQ'})
    s.sizes('A', 143, STAINLESS_FITTINGS)
    st_values(s, 143, 161, ['D', 'G', 'L', 'O', 'AB', 'AE', 'AJ', 'AM'])
    st_values(s, 143, 152, ['T', 'X'])

    # Round tees: D1 the passage, D2 the branch.
    st_page_heading(s, 162, 'Тройники круглые из нержавеющей стали')
    tees = st_pairs(STAINLESS_TEE_DIAMETERS, 39 + 38 + 31, strict=False)
    for (d1, d2, area, price), (first, last) in zip(
            [('B', 'E', 'H', 'K'), ('P', 'S', 'V', 'Y'), ('AD', 'AG', 'AJ', 'AM')],
            [(174, 212), (174, 211), (174, 204)]):
        st_columns(s, 172, [(d1, 'D1, мм'), (d2, 'D2, мм'), (area, 'S, м2'), (price, 'Руб.')], 3)
        part, tees = tees[:last - first + 1], tees[last - first + 1:]
        for i, (big, small) in enumerate(part):
            s.put(first + i, d1, big)
            s.put(first + i, d2, small)
        st_values(s, first, last, [area, price])

    # Round transitions: D the larger end, d the smaller.
    st_page_heading(s, 217, 'Переходы круглые из нержавеющей стали')
    transitions = st_pairs(STAINLESS_TRANSITION_DIAMETERS, 43 + 38, strict=True)
    for (big, small, length, area, price), (first, last) in zip(
            [('B', 'E', 'H', 'K', 'N'), ('AA', 'AD', 'AG', 'AJ', 'AM')], [(229, 271), (229, 266)]):
        st_columns(s, 227, [(big, 'D, мм'), (small, 'd, мм'), (length, 'L, мм'), (area, 'S, м2'),
                            (price, 'Руб.')])
        part, transitions = transitions[:last - first + 1], transitions[last - first + 1:]
        for i, (d1, d2) in enumerate(part):
            s.put(first + i, big, d1)
            s.put(first + i, small, d2)
        st_values(s, first, last, [length, area, price])

    # Brackets.
    st_page_heading(s, 272, 'Кронштейны из нержавеющей стали')
    st_columns(s, 279, [('M', 'D, мм'), ('P', 'Руб.')])
    s.sizes('M', 281, [100, 125, 160, 200, 250, 315, 400])
    st_values(s, 281, 287, ['P'])


# ---------------------------------------------------------------- chimneys

def chimneys(s):
    # Single-wall pipes for gas boilers: three blocks side by side, the socket variant in the first.
    s.put(50, 'A', 'Дымоходы из нержавеющей стали', TEXT)
    s.put(52, 'A', 'Труба одностенная (газ, жидкое топливо)', TEXT)
    s.put(52, 'Z', 'Дата:', BOLD_RIGHT)
    s.put(52, 'AB', '', TEXT)
    # The socket and the flanged variant of the first block, each over its two boxes.
    s.band(58, 'E', 'I', 'Раструб')
    s.band(58, 'J', 'N', 'Фланец')
    for size, thick, length, h, price, first, last in [('A', 'B', 'C', 'J', 'L', 60, 94),
                                                        ('P', 'Q', 'R', 'T', 'V', 60, 99),
                                                        ('Z', 'AA', 'AB', 'AD', 'AF', 60, 79)]:
        socket = [('E', 'H, мм'), ('G', 'Руб.')] if size == 'A' else []
        st_columns(s, 59, [(size, 'D, мм'), (thick, 'S, мм'), (length, 'L, мм')] + socket + [(h, 'H, мм'), (price, 'Руб.')], 3)
        st_values(s, first, last, [size, thick, length, h, price] + [c for c, _ in socket])

    # Insulated pipes, flanged at both ends.
    s.put(103, 'A', 'Труба утепленная с фланцами', TEXT)
    s.put(103, 'Z', 'Дата:', BOLD_RIGHT)
    s.put(103, 'AB', '', TEXT)
    for size, thick, length, h, price, first, last in [('A', 'B', 'C', 'E', 'G', 112, 151),
                                                        ('M', 'N', 'O', 'Q', 'S', 112, 151),
                                                        ('Z', 'AA', 'AB', 'AD', 'AF', 112, 131)]:
        st_columns(s, 111, [(size, 'd/D, мм'), (thick, 'S, мм'), (length, 'L, мм'), (h, 'H, мм'),
                            (price, 'Руб.')], 3)
        st_values(s, first, last, [size, thick, length, h, price])


# ---------------------------------------------------------------- the files

# Narrow columns, so that the boxes of three of them print one page wide on upright A4 at a
# readable scale; wider where a box is one column (the diameters of column A, the silencer's
# casings in AS and AT).
NARROW = 2.6
STEEL_WIDTHS = [5] + [NARROW] * 43 + [5, 5]
# The chimney blocks put a size, a thickness and a length side by side, each a box of its own; the
# insulated pipes' sizes and walls are several numbers ("100/200", the wall, insulation and casing).
# O and Y keep the single-wall blocks a clear gap apart.
CHIMNEY_WIDTHS = {'A': 9, 'B': 9.5, 'M': 9, 'N': 9.5, 'O': 4.6, 'P': 6, 'Q': 4, 'Y': 4.6, 'Z': 9.5, 'AA': 9.5}


class Kind:
    """How a kind's sheet prints: its pages (the first row of each; every page after the first
    begins a printed page) and the rows that neither show nor print besides those above the first
    page (the title row excepted) and the empty bands (see empty_bands)."""

    def __init__(self, regions, widths, pages, hidden=()):
        self.regions, self.widths, self.pages, self.hidden = regions, widths, pages, hidden


GALVANISED = Kind([galvanised_rectangular, galvanised_round_ducts, galvanised_round_fittings,
                   galvanised_tees_branches_transitions, galvanised_inserts_supports], STEEL_WIDTHS,
                  [56, 111, 166, 221, 276, 331, 386, 441, 496, 550, 605, 660, 714, 769, 824, 878, 988],
                  # The rows between the consumables, so that their table prints as one box.
                  [913, 915, 917] + list(range(919, 988)))
STAINLESS = Kind([stainless], STEEL_WIDTHS, [56, 107, 162, 217, 272])
CHIMNEYS = Kind([chimneys], [CHIMNEY_WIDTHS.get(col_letters(i), NARROW) for i in range(1, 35)], [50, 103])


def empty_bands(s, kind):
    """The empty rows of the pages that would print as bands: a run of empty rows between two
    printed rows keeps one as a space (none under a table's captions, whose boxes follow them), and
    the empty rows at a page's end go."""
    captions = {row for row, _ in s.tables}
    last = max(s.rows)
    starts = kind.pages + [last + 1]
    out = []
    for first, end in zip(starts, starts[1:]):
        run, above = [], None
        for r in range(first, end):
            if r in kind.hidden:
                continue
            if not s.rows.get(r):
                run.append(r)
                continue
            out += run if above in captions else run[1:]
            run, above = [], r
        out += run
    return out


def write(name, title, kind):
    s = Sheet()
    for region in kind.regions:
        region(s)
    s.line_up()
    # The title is centred over the printed columns, not cut at column A.
    last = max([col_number(c) for cells in s.rows.values() for c in cells]
               + [col_number(m.split(':')[1].rstrip('0123456789')) for m in s.merges])
    s.put(1, 'A', title, TITLE)
    s.merge('A', col_letters(last), 1)
    heights = dict(s.heights)
    heights[1] = 24
    hidden = set(range(2, kind.pages[0])) | set(kind.hidden) | set(empty_bands(s, kind))
    xlsx(os.path.join(OUT, name), 'Прайс', kind.widths, s.rows, s.merges, heights, hidden=hidden,
         pages=kind.pages[1:])


def main():
    os.makedirs(OUT, exist_ok=True)
    write('PrOzin.xlsx', 'Прайс-лист: изделия из оцинкованной стали (опт)', GALVANISED)
    write('PrOzinMagaz.xlsx', 'Прайс-лист: изделия из оцинкованной стали (розница)', GALVANISED)
    write('PrNerg.xlsx', 'Прайс-лист: изделия из нержавеющей стали (опт)', STAINLESS)
    write('PrNergMagaz.xlsx', 'Прайс-лист: изделия из нержавеющей стали (розница)', STAINLESS)
    write('Dym.xlsx', 'Прайс-лист: дымоходы (опт)', CHIMNEYS)
    write('DymMagaz.xlsx', 'Прайс-лист: дымоходы (розница)', CHIMNEYS)


if __name__ == '__main__':
    main()
