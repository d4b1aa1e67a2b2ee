#!/usr/bin/env python3
"""Writes the document templates of the Data folder (data/*.docx, data/*.xlsx).

The templates are ours: plain Office Open XML with the tables, cells and markers the document
commands fill. Run it again after changing a layout here; the workshop may instead edit the
written files in Word or LibreOffice, keeping the tables in their order.
"""
import os
import sys
import zipfile
from xml.sax.saxutils import escape

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'data')

W = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main'
R = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
WP = 'http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing'


def write_zip(path, parts):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, data in parts:
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)


# ---------------------------------------------------------------- Word

def run(text, bold=False, size=None, italic=False):
    rpr = ''
    if bold:
        rpr += '<w:b/>'
    if italic:
        rpr += '<w:i/>'
    if size:
        rpr += '<w:sz w:val="%d"/><w:szCs w:val="%d"/>' % (size, size)
    rpr = '<w:rPr>%s</w:rPr>' % rpr if rpr else ''
    return '<w:r>%s<w:t xml:space="preserve">%s</w:t></w:r>' % (rpr, escape(text))


def para(text='', bold=False, size=None, align=None, italic=False, after=None):
    ppr = ''
    if after is not None:
        ppr += '<w:spacing w:after="%d"/>' % after
    if align:
        ppr += '<w:jc w:val="%s"/>' % align
    rpr = ''
    if bold:
        rpr += '<w:b/>'
    if size:
        rpr += '<w:sz w:val="%d"/><w:szCs w:val="%d"/>' % (size, size)
    if rpr:
        ppr += '<w:rPr>%s</w:rPr>' % rpr
    ppr = '<w:pPr>%s</w:pPr>' % ppr if ppr else ''
    return '<w:p>%s%s</w:p>' % (ppr, run(text, bold, size, italic) if text else '')


def cell(text='', width=1000, bold=False, align=None, span=1, size=None, shade=False):
    tcpr = '<w:tcW w:w="%d" w:type="dxa"/>' % width
    if span > 1:
        tcpr += '<w:gridSpan w:val="%d"/>' % span
    if shade:
        tcpr += '<w:shd w:val="clear" w:color="auto" w:fill="E7E6E6"/>'
    tcpr += '<w:vAlign w:val="center"/>'
    return '<w:tc><w:tcPr>%s</w:tcPr>%s</w:tc>' % (tcpr, para(text, bold, size, align, after=0))


def table(widths, rows, borders=True):
    b = ''
    if borders:
        b = '<w:tblBorders>' + ''.join(
            '<w:%s w:val="single" w:sz="4" w:space="0" w:color="000000"/>' % e
            for e in ('top', 'left', 'bottom', 'right', 'insideH', 'insideV')) + '</w:tblBorders>'
    else:
        b = '<w:tblBorders>' + ''.join(
            '<w:%s w:val="nil"/>' % e for e in ('top', 'left', 'bottom', 'right', 'insideH', 'insideV')) + '</w:tblBorders>'
    pr = ('<w:tblPr><w:tblW w:w="%d" w:type="dxa"/>%s<w:tblLayout w:type="fixed"/>'
          '<w:tblCellMar><w:left w:w="70" w:type="dxa"/><w:right w:w="70" w:type="dxa"/></w:tblCellMar>'
          '<w:tblLook w:val="0000"/></w:tblPr>') % (sum(widths), b)
    grid = '<w:tblGrid>' + ''.join('<w:gridCol w:w="%d"/>' % w for w in widths) + '</w:tblGrid>'
    return '<w:tbl>%s%s%s</w:tbl>' % (pr, grid, ''.join('<w:tr>%s</w:tr>' % ''.join(r) for r in rows))


def docx(path, body):
    doc = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
           '<w:document xmlns:w="%s" xmlns:r="%s" xmlns:wp="%s"><w:body>%s'
           '<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>'
           '<w:pgMar w:top="850" w:right="567" w:bottom="850" w:left="1134" w:header="708" w:footer="708" w:gutter="0"/>'
           '</w:sectPr></w:body></w:document>') % (W, R, WP, body)
    styles = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
              '<w:styles xmlns:w="%s"><w:docDefaults><w:rPrDefault><w:rPr>'
              '<w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:cs="Arial" w:eastAsia="Arial"/>'
              '<w:sz w:val="20"/><w:szCs w:val="20"/><w:lang w:val="ru-RU"/></w:rPr></w:rPrDefault>'
              '<w:pPrDefault><w:pPr><w:spacing w:after="60" w:line="240" w:lineRule="auto"/></w:pPr></w:pPrDefault>'
              '</w:docDefaults><w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>'
              '<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/>'
              '<w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/>'
              '<w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/>'
              '</w:tblCellMar></w:tblPr></w:style></w:styles>') % W
    settings = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                '<w:settings xmlns:w="%s"><w:zoom w:percent="100"/><w:defaultTabStop w:val="708"/>'
                '<w:characterSpacingControl w:val="doNotCompress"/><w:compat>'
                '<w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/>'
                '</w:compat></w:settings>') % W
    types = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
             '<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>'
             '<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>'
             '</Types>')
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>'
            '</Relationships>')
    docrels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
               '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
               '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
               '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>'
               '</Relationships>')
    write_zip(path, [('[Content_Types].xml', types), ('_rels/.rels', rels), ('word/document.xml', doc),
                     ('word/_rels/document.xml.rels', docrels), ('word/styles.xml', styles),
                     ('word/settings.xml', settings)])


FIRM = [
    para('НАИМЕНОВАНИЕ ОРГАНИЗАЦИИ', bold=True, size=24, after=0),
    para('Адрес: индекс, город, улица, дом. Телефон: (000) 000-00-00. E-mail: info@example.ru', size=16, after=0),
    para('ИНН 0000000000 / КПП 000000000, р/с 00000000000000000000 в банке ..., БИК 000000000, '
         'к/с 00000000000000000000', size=16, after=120),
]
SOLE = [
    para('ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ ФАМИЛИЯ ИМЯ ОТЧЕСТВО', bold=True, size=24, after=0),
    para('Адрес: индекс, город, улица, дом. Телефон: (000) 000-00-00. E-mail: info@example.ru', size=16, after=0),
    para('ИНН 000000000000, ОГРНИП 000000000000000, р/с 00000000000000000000 в банке ..., БИК 000000000', size=16,
         after=120),
]
FULL = 9900


def title_table(text):
    return table([FULL], [[cell(text, FULL, bold=True, align='center', size=24)]], borders=False)


def parties_table(seller_label, seller):
    return table([2200, FULL - 2200], [
        [cell(seller_label, 2200, bold=True), cell(seller, FULL - 2200)],
        [cell('Покупатель:', 2200, bold=True), cell('', FULL - 2200)],
    ], borders=False)


LINE_WIDTHS = [500, 4700, 1000, 700, 1300, 1700]


def lines_table():
    heads = ['№', 'Наименование товара, работ, услуг', 'Кол-во', 'Ед.', 'Цена, руб.', 'Сумма, руб.']
    return table(LINE_WIDTHS, [
        [cell(h, w, bold=True, align='center', shade=True) for h, w in zip(heads, LINE_WIDTHS)],
        [cell('', w, align=a) for w, a in zip(LINE_WIDTHS, ['center', 'left', 'right', 'center', 'right', 'right'])],
    ])


def totals_table(vat_label, vat_value):
    # The sums column is wide enough for hundreds of millions with kopecks in bold on one line.
    widths = [5300, 2600, 2000]
    return table(widths, [
        [cell('', 5300), cell('Итого:', 2600, bold=True, align='right'), cell('', 2000, bold=True, align='right')],
        [cell('', 5300), cell(vat_label, 2600, bold=True, align='right'), cell(vat_value, 2000, bold=True, align='right')],
        [cell('', 5300), cell('Всего к оплате:', 2600, bold=True, align='right'), cell('', 2000, bold=True, align='right')],
        [cell('', FULL, span=3)],
        [cell('', FULL, bold=True, span=3)],
    ], borders=False)


def executor_table(text):
    return table([FULL], [[cell(text, FULL)]], borders=False)


SIGN = [
    para('', after=240),
    para('Руководитель ____________________          Бухгалтер ____________________'),
    para('М.П.', after=0),
]


def offer(path, header, vat_label, vat_value, seller):
    body = ''.join(header) + title_table('Коммерческое предложение №') + para(after=0)
    body += parties_table('Поставщик:', seller) + para(after=0) + lines_table() + totals_table(vat_label, vat_value)
    body += para('Предложение действительно 10 банковских дней. Срок изготовления согласовывается при заказе.', size=16)
    body += executor_table('Исполнитель:') + ''.join(SIGN)
    docx(path, body)


def invoice(path, header, vat_label, vat_value, seller):
    body = ''.join(header)
    body += para('Образец заполнения платежного поручения: получатель, ИНН, банк, БИК и счета — как указано выше.',
                 size=16, italic=True)
    body += title_table('Счет на оплату №') + para(after=0)
    body += parties_table('Поставщик:', seller) + para(after=0) + lines_table() + totals_table(vat_label, vat_value)
    body += para('Оплата настоящего счета означает согласие с условиями поставки товара. '
                  'Счет действителен в течение 5 банковских дней.', size=16)
    body += executor_table('Руководитель ____________________        Бухгалтер ____________________')
    body += para('М.П.', after=0)
    docx(path, body)


def appendix(path):
    widths = [3300, 3300, 3300]
    body = title_table('Графическое приложение') + para(after=0)
    body += table(widths, [
        [cell('', w, bold=True, align='center', shade=True) for w in widths],
        [cell('', w, align='center') for w in widths],
    ])
    docx(path, body)


# ---------------------------------------------------------------- Excel

def col_number(letters):
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n


def col_letters(n):
    s = ''
    while n:
        n, r = divmod(n - 1, 26)
        s = chr(65 + r) + s
    return s


STYLES = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
          '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
          '<fonts count="3"><font><sz val="10"/><name val="Arial"/><family val="2"/><charset val="204"/></font>'
          '<font><b/><sz val="10"/><name val="Arial"/><family val="2"/><charset val="204"/></font>'
          '<font><b/><sz val="14"/><name val="Arial"/><family val="2"/><charset val="204"/></font></fonts>'
          '<fills count="3"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>'
          '<fill><patternFill patternType="solid"><fgColor rgb="FFE7E6E6"/><bgColor indexed="64"/></patternFill></fill></fills>'
          '<borders count="5"><border><left/><right/><top/><bottom/><diagonal/></border>'
          '<border><left style="thin"><color indexed="64"/></left><right style="thin"><color indexed="64"/></right>'
          '<top style="thin"><color indexed="64"/></top><bottom style="thin"><color indexed="64"/></bottom><diagonal/></border>'
          # the left and the right half of a box of two cells: no line between them
          '<border><left style="thin"><color indexed="64"/></left><right/>'
          '<top style="thin"><color indexed="64"/></top><bottom style="thin"><color indexed="64"/></bottom><diagonal/></border>'
          '<border><left/><right style="thin"><color indexed="64"/></right>'
          '<top style="thin"><color indexed="64"/></top><bottom style="thin"><color indexed="64"/></bottom><diagonal/></border>'
          # the middle of a box three cells wide
          '<border><left/><right/>'
          '<top style="thin"><color indexed="64"/></top><bottom style="thin"><color indexed="64"/></bottom><diagonal/></border>'
          '</borders><cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
          '<cellXfs count="10">'
          '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
          # 1 title
          '<xf numFmtId="0" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1" applyAlignment="1"><alignment horizontal="center" vertical="center"/></xf>'
          # 2 column caption
          '<xf numFmtId="0" fontId="1" fillId="2" borderId="1" xfId="0" applyFont="1" applyFill="1" applyBorder="1" applyAlignment="1"><alignment horizontal="center" vertical="center" wrapText="1"/></xf>'
          # 3 line, left
          '<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1" applyAlignment="1"><alignment horizontal="left" vertical="center" wrapText="1"/></xf>'
          # 4 line, right
          '<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1" applyAlignment="1"><alignment horizontal="right" vertical="center"/></xf>'
          # 5 bold label, right
          '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1" applyAlignment="1"><alignment horizontal="right" vertical="center"/></xf>'
          # 6 plain, left
          '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" applyAlignment="1"><alignment horizontal="left" vertical="center"/></xf>'
          # 7 and 8 the left and the right cell of a value box two cells wide, right-aligned: a line the
          # program merges the two of shows as one box, and so does one it leaves unmerged
          '<xf numFmtId="0" fontId="0" fillId="0" borderId="2" xfId="0" applyBorder="1" applyAlignment="1"><alignment horizontal="right" vertical="center"/></xf>'
          '<xf numFmtId="0" fontId="0" fillId="0" borderId="3" xfId="0" applyBorder="1" applyAlignment="1"><alignment horizontal="right" vertical="center"/></xf>'
          # 9 the middle cell of a value box three cells wide
          '<xf numFmtId="0" fontId="0" fillId="0" borderId="4" xfId="0" applyBorder="1" applyAlignment="1"><alignment horizontal="right" vertical="center"/></xf>'
          '</cellXfs><cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles></styleSheet>')


# The left, the right and the middle cells of a value box two or three cells wide (see STYLES).
BOX_LEFT, BOX_RIGHT, BOX_MIDDLE = 7, 8, 9


def xlsx(path, title, widths, rows, merges, heights, landscape=False, header_lines=1, hidden=(), pages=()):
    """A workbook of one sheet, printed one page wide. `hidden` are rows that neither show nor print;
    each row of `pages` begins a new printed page."""
    cols = '<cols>' + ''.join('<col min="%d" max="%d" width="%s" customWidth="1"/>' % (i + 1, i + 1, w)
                              for i, w in enumerate(widths)) + '</cols>' if widths else ''
    data = ''
    for r in sorted(set(rows) | set(hidden)):
        cells = ''
        for c, (text, style) in sorted(rows.get(r, {}).items(), key=lambda kv: col_number(kv[0])):
            s = ' s="%d"' % style if style else ''
            if text == '':
                cells += '<c r="%s%d"%s/>' % (c, r, s)
            else:
                cells += '<c r="%s%d"%s t="inlineStr"><is><t xml:space="preserve">%s</t></is></c>' % (c, r, s, escape(text))
        ht = ' ht="%s" customHeight="1"' % heights[r] if r in heights else ''
        if r in hidden:
            ht += ' hidden="1"'
        data += '<row r="%d"%s>%s</row>' % (r, ht, cells)
    mc = ''
    if merges:
        mc = '<mergeCells count="%d">%s</mergeCells>' % (len(merges), ''.join('<mergeCell ref="%s"/>' % m for m in merges))
    breaks = ''
    if pages:
        # A break's id is the last row of the page before it.
        breaks = '<rowBreaks count="%d" manualBreakCount="%d">%s</rowBreaks>' % (
            len(pages), len(pages), ''.join('<brk id="%d" max="16383" man="1"/>' % (r - 1) for r in sorted(pages)))
    sheet = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="%s">'
             '<sheetPr><pageSetUpPr fitToPage="1"/></sheetPr>'
             '<sheetViews><sheetView workbookViewId="0"/></sheetViews><sheetFormatPr defaultRowHeight="12.75"/>'
             '%s<sheetData>%s</sheetData>%s'
             '<pageMargins left="0.4" right="0.4" top="%s" bottom="0.5" header="0.3" footer="0.3"/>'
             '<pageSetup paperSize="9" orientation="%s" fitToWidth="1" fitToHeight="0"/>%s</worksheet>') % (
        R, cols, data, mc, 0.5 + 0.2 * (header_lines - 1), 'landscape' if landscape else 'portrait', breaks)
    book = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="%s">'
            '<sheets><sheet name="%s" sheetId="1" r:id="rId1"/></sheets></workbook>') % (R, escape(title))
    types = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
             '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
             '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
             '</Types>')
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
            '</Relationships>')
    bookrels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
                '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
                '</Relationships>')
    write_zip(path, [('[Content_Types].xml', types), ('_rels/.rels', rels), ('xl/workbook.xml', book),
                     ('xl/_rels/workbook.xml.rels', bookrels), ('xl/worksheets/sheet1.xml', sheet),
                     ('xl/styles.xml', STYLES)])


def production_order(path):
    rows = {
        1: {'A': ('Заказ на производство', 1)},
        2: {'A': ('Заказчик:', 6), 'F': ('Дата:', 6)},
        3: {'A': ('Срок изготовления:', 6), 'F': ('Мастер:', 6)},
        4: {'A': ('№', 2), 'B': ('Наименование изделия', 2), 'C': ('', 2), 'D': ('', 2), 'E': ('', 2),
            'F': ('Кол-во', 2), 'G': ('Раскрой', 2), 'H': ('Сборка', 2), 'I': ('ОТК', 2)},
    }
    merges = ['A1:I1', 'A2:E2', 'F2:I2', 'A3:E3', 'F3:I3', 'B4:E4']
    xlsx(path, 'Заказ', [5, 22, 14, 14, 14, 12, 9, 9, 9], rows, merges, {1: 24, 4: 26})


def order_blank(path):
    # Columns A..AK of narrow width: a form grid on which both sections are drawn, each caption over
    # two columns or more ("Сборка" in bold takes two whole); X..AA wider for the areas of a large
    # order (S1 and Sобщ of the production section), AI..AK for the sums of the goods section
    # (the one marked IdBegSpec).
    widths = [3.6] * 37
    for c in ('X', 'Y', 'Z', 'AA'):
        widths[col_number(c) - 1] = 5.5
    for c in ('AI', 'AJ', 'AK'):
        widths[col_number(c) - 1] = 4.5
    rows = {
        1: {'A': ('Заказ:', 6), 'D': ('', 6), 'F': ('', 0), 'H': ('', 6), 'AE': ('Дата:', 5), 'AG': ('', 6)},
    }
    merges = []
    m = 3  # marker line of the "Спецификация" section
    rows[m] = {'A': ('IdBegSpec', 0)}
    rows[m + 1] = {'A': ('Спецификация', 1)}
    merges.append('A%d:AK%d' % (m + 1, m + 1))
    heads = [('A', 'B', '№'), ('C', 'Z', 'Наименование'), ('AA', 'AB', 'Ед.'), ('AC', 'AE', 'Кол-во'),
             ('AF', 'AH', 'Цена, руб.'), ('AI', 'AK', 'Сумма, руб.')]
    rows[m + 3] = {}
    for a, b, t in heads:
        rows[m + 3][a] = (t, 2)
        merges.append('%s%d:%s%d' % (a, m + 3, b, m + 3))
    for i in range(1, 38):
        rows[m + 3].setdefault(col_letters(i), ('', 2))
    rows[m + 4] = {col_letters(i): ('', 3 if 3 <= i <= 26 else 4) for i in range(1, 38)}
    rows[m + 5] = {'AF': ('Итого:', 5), 'AI': ('', 5)}
    merges += ['AF%d:AH%d' % (m + 5, m + 5), 'AI%d:AK%d' % (m + 5, m + 5)]
    p = m + 8  # marker of the production section
    rows[p] = {'A': ('IdBegProizv', 0)}
    rows[p + 1] = {'A': ('Заказ:', 6), 'D': ('', 6), 'H': ('', 6), 'AE': ('Дата:', 5), 'AG': ('', 6)}
    rows[p + 2] = {'A': ('Задание на производство', 1)}
    merges.append('A%d:AK%d' % (p + 2, p + 2))
    heads = [('A', 'A', '№'), ('B', 'S', 'Наименование'), ('T', 'U', 'Ед.'), ('V', 'W', 'Кол.'),
             ('X', 'Y', 'S1, м2'), ('Z', 'AA', 'Sобщ'), ('AB', 'AC', 'Раскр.'), ('AD', 'AE', 'Гибка'),
             ('AF', 'AG', 'Сборка'), ('AH', 'AI', 'Упак.'), ('AJ', 'AK', 'ОТК')]
    rows[p + 4] = {}
    for a, b, t in heads:
        rows[p + 4][a] = (t, 2)
        if a != b:
            merges.append('%s%d:%s%d' % (a, p + 4, b, p + 4))
    for i in range(1, 38):
        rows[p + 4].setdefault(col_letters(i), ('', 2))
    rows[p + 5] = {col_letters(i): ('', 3 if 2 <= i <= 19 else 4) for i in range(1, 38)}
    rows[p + 6] = {'T': ('Итого:', 5), 'V': ('', 5), 'Z': ('', 5)}
    merges += ['T%d:U%d' % (p + 6, p + 6), 'V%d:W%d' % (p + 6, p + 6), 'Z%d:AA%d' % (p + 6, p + 6)]
    rows[p + 8] = {'A': ('Заказ принял ______________        Заказ выдал ______________', 6)}
    xlsx(path, 'Бланк', widths, rows, merges, {m + 1: 22, m + 3: 26, p + 2: 22, p + 4: 26}, landscape=True)


def material_accounting(path):
    # Columns A..AD: the line number, the description over B..O, then narrow figure columns. Every
    # box of a line lies under a caption box of the same columns: the first line of captions over
    # the first row of figures, the second over the second.
    widths = [4.5] + [3.2] * 14 + [9] + [7.5] * 14
    last = 30
    rows = {}
    merges = []
    rows[1] = {'A': ('Учет материалов', 1)}
    merges.append('A1:AD1')
    s = 3  # the marker row: the order date goes into AA, A and E are emptied
    rows[s] = {'A': ('IdUchetBegin', 0), 'E': ('', 0), 'Y': ('Дата:', 5), 'AA': ('', 6)}
    rows[s + 1] = {'A': ('', 6), 'C': ('', 0), 'D': ('', 6)}
    caps = {'A': '№', 'B': 'Наименование, размеры, материал', 'P': 'Кол-во', 'Q': 'Площадь, м2',
            'S': 'Себест. / ФОТ, руб.', 'U': 'Вес, кг', 'W': 'Ш20 оц.', 'X': 'Ш30 оц.', 'Y': 'У65 оц.',
            'Z': 'У95 оц.', 'AA': 'У105 оц.', 'AB': 'Ш20 нерж.', 'AC': 'У65 нерж.'}
    subcaps = {'Q': 'общ. / факт.', 'S': 'себест. / ФОТ', 'U': 'чист. / факт.', 'W': 'Уг.32', 'Y': 'Уг.40',
               'AA': 'Уг.35', 'AC': 'Уг.25'}
    for r in (s + 2, s + 3):
        rows[r] = {col_letters(i): ('', 2) for i in range(1, last + 1)}
    for c, t in caps.items():
        rows[s + 2][c] = (t, 2)
    for c, t in subcaps.items():
        rows[s + 3][c] = (t, 2)
    # The number, the description and the quantity take both rows of captions.
    merges += ['A%d:A%d' % (s + 2, s + 3), 'B%d:O%d' % (s + 2, s + 3), 'P%d:P%d' % (s + 2, s + 3)]
    merges += ['%s%d:%s%d' % (a, s + 2, b, s + 2) for a, b in (('Q', 'R'), ('S', 'T'), ('U', 'V'), ('AC', 'AD'))]
    pairs = [('Q', 'R'), ('S', 'T'), ('U', 'V'), ('W', 'X'), ('Y', 'Z'), ('AA', 'AB'), ('AC', 'AD')]
    merges += ['%s%d:%s%d' % (a, s + 3, b, s + 3) for a, b in pairs]
    # The block of one line, four rows; the reports copy it for every further line. Its first row
    # holds the number, the description and the quantity; the totals of the line come in its second
    # row (under the first line of captions) and its fourth (under the second).
    b = s + 4
    rows[b] = {col_letters(i): ('', 3) for i in range(1, 16)}
    rows[b]['P'] = ('', 4)
    merges.append('B%d:O%d' % (b, b))
    rows[b + 1] = {'P': ('общ.', 5)}
    for c in ('Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', 'AA', 'AB', 'AC', 'AD'):
        rows[b + 1][c] = ('', 4)
    merges += ['%s%d:%s%d' % (x, b + 1, y, b + 1) for x, y in (('Q', 'R'), ('S', 'T'), ('U', 'V'), ('AC', 'AD'))]
    rows[b + 2] = {c: (t, 6) for c, t in subcaps.items() if c in ('W', 'Y', 'AA', 'AC')}
    rows[b + 3] = {'P': ('факт.', 5)}
    for x, y in pairs:
        rows[b + 3][x] = ('', 4)
        rows[b + 3][y] = ('', 4)
        merges.append('%s%d:%s%d' % (x, b + 3, y, b + 3))
    rows[s + 9] = {'A': ('Материал', 2), 'T': ('Толщ.', 2), 'V': ('Sобщ, м2', 2), 'X': ('Sфакт, м2', 2),
                   'Z': ('Вес чист., кг', 2), 'AC': ('Вес факт., кг', 2)}
    for col in range(1, last + 1):
        rows[s + 9].setdefault(col_letters(col), ('', 2))
    summary = [('A', 'S'), ('T', 'U'), ('V', 'W'), ('X', 'Y'), ('Z', 'AB'), ('AC', 'AD')]
    merges += ['%s%d:%s%d' % (a, s + 9, z, s + 9) for a, z in summary]
    # The summary row: a material line merges all its boxes, a special item and a bus-bar line only
    # some of them; the boxes show alike whichever are merged.
    rows[s + 10] = {col_letters(i): ('', 3) for i in range(1, 20)}
    for a, z in summary[1:]:
        first, end = col_number(a), col_number(z)
        for i in range(first, end + 1):
            rows[s + 10][col_letters(i)] = ('', BOX_LEFT if i == first else BOX_RIGHT if i == end else BOX_MIDDLE)
    rows[s + 12] = {'P': ('Себест.', 5), 'S': ('ФОТ', 5), 'V': ('Sобщ', 5), 'X': ('Sфакт', 5), 'Z': ('Вес чист.', 5),
                    'AC': ('Вес факт.', 5)}
    rows[s + 13] = {'A': ('Итого:', 5), 'P': ('', 5), 'S': ('', 5), 'V': ('', 5), 'X': ('', 5), 'Z': ('', 5),
                    'AC': ('', 5)}
    merges.append('A%d:O%d' % (s + 13, s + 13))
    # Each total, and its caption above it, over the columns up to the next: room for millions.
    for a, b in [('P', 'R'), ('S', 'U'), ('V', 'W'), ('X', 'Y'), ('Z', 'AB'), ('AC', 'AD')]:
        merges += ['%s%d:%s%d' % (a, s + 12, b, s + 12), '%s%d:%s%d' % (a, s + 13, b, s + 13)]
    xlsx(path, 'Учет', widths, rows, merges, {1: 24, s + 2: 26, s + 9: 26}, landscape=True)


def shift_report(path):
    # Row 1 the titles, row 2 the first line, row 5 the total line. Each total has a merged cell of
    # its own, wide enough for a sum of millions, under a caption of the same width.
    widths = [3.5] * 9 + [5.5] * 6 + [7] * 10
    caps = [('A', 'O', 'Материал'), ('P', 'Q', 'Толщ.'), ('R', 'S', 'Sобщ, м2'), ('T', 'U', 'Sфакт, м2'),
            ('V', 'W', 'Вес чист., кг'), ('X', 'Y', 'Вес факт., кг')]
    rows = {1: {}, 2: {}}
    merges = []
    for a, b, t in caps:
        rows[1][a] = (t, 2)
        merges.append('%s1:%s1' % (a, b))
    for i in range(1, 26):
        rows[1].setdefault(col_letters(i), ('', 2))
    # The line row: the material over A..O, then a box of two cells under each caption. A material
    # line merges the pairs, a bus-bar line only A..O; both show the same boxes.
    for i in range(1, 16):
        rows[2][col_letters(i)] = ('', 3)
    for i in range(16, 26):
        rows[2][col_letters(i)] = ('', BOX_LEFT if i % 2 == 0 else BOX_RIGHT)
    rows[4] = {'J': ('Со скидкой', 5), 'M': ('Себест.', 5), 'P': ('ФОТ', 5), 'R': ('Sобщ', 5), 'T': ('Sфакт', 5),
               'V': ('Вес чист.', 5), 'X': ('Вес факт.', 5)}
    rows[5] = {'A': ('Итого:', 5), 'J': ('', 5), 'M': ('', 5), 'P': ('', 5), 'R': ('', 5), 'T': ('', 5),
               'V': ('', 5), 'X': ('', 5)}
    merges.append('A5:I5')
    for a, b in [('J', 'L'), ('M', 'O'), ('P', 'Q'), ('R', 'S'), ('T', 'U'), ('V', 'W'), ('X', 'Y')]:
        merges += ['%s4:%s4' % (a, b), '%s5:%s5' % (a, b)]
    xlsx(path, 'Смена', widths, rows, merges, {1: 26}, landscape=True)


def detailed_report(path):
    # One title row; the estimate's rows are listed from row 2 in columns A..O.
    caps = ['Наименование', 'Размер 1', 'Размер 2', 'Материал', 'Толщ.', 'Кол.', 'Длина, мм', 'Sобщ, м2',
            'Sфакт, м2', 'Вес чист., кг', 'Вес факт., кг', 'Шина оц. 20/30', 'Уг. оц. 65/95/105',
            'Шина нерж. 20/30', 'Уг. нерж. 65/95']
    widths = [30, 10, 10, 14, 6, 6, 9, 9, 9, 9, 9, 10, 12, 10, 10]
    rows = {1: {col_letters(i + 1): (t, 2) for i, t in enumerate(caps)}}
    # The report writes three lines into the page header: the top margin leaves room for them.
    xlsx(path, 'Учет', widths, rows, [], {1: 26}, landscape=True, header_lines=3)


def export_1c(path):
    # The 1C export writes the whole grid from A1 on: an empty sheet.
    xlsx(path, 'Лист1', [], {}, [], {}, landscape=True)


# ---------------------------------------------------------------- OpenDocument

ODF_NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
          'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
          'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
          'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
          'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
          'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.2"')
ODF_FONTS = ('<office:font-face-decls><style:font-face style:name="Liberation Sans" svg:font-family="&apos;Liberation Sans&apos;" '
             'style:font-family-generic="swiss" style:font-pitch="variable"/></office:font-face-decls>')


def ods_template(path):
    """An empty sheet in a readable 10-point font, for the exports to OpenOffice Calc."""
    styles = ('<?xml version="1.0" encoding="UTF-8"?>'
              '<office:document-styles %s>%s<office:styles>'
              '<style:default-style style:family="table-cell">'
              '<style:text-properties style:font-name="Liberation Sans" fo:font-size="10pt"/></style:default-style>'
              '<style:style style:name="Default" style:family="table-cell">'
              '<style:text-properties style:font-name="Liberation Sans" fo:font-size="10pt"/></style:style>'
              '</office:styles></office:document-styles>') % (ODF_NS, ODF_FONTS)
    content = ('<?xml version="1.0" encoding="UTF-8"?>'
               '<office:document-content %s>%s<office:automatic-styles>'
               '<style:style style:name="co1" style:family="table-column">'
               '<style:table-column-properties fo:break-before="auto" style:column-width="2.258cm"/></style:style>'
               '<style:style style:name="ro1" style:family="table-row">'
               '<style:table-row-properties style:row-height="0.452cm" fo:break-before="auto" '
               'style:use-optimal-row-height="true"/></style:style>'
               '<style:style style:name="ta1" style:family="table" style:master-page-name="Default">'
               '<style:table-properties table:display="true"/></style:style>'
               '</office:automatic-styles><office:body><office:spreadsheet>'
               '<table:table table:name="Лист1" table:style-name="ta1">'
               '<table:table-column table:style-name="co1" table:number-columns-repeated="1024" '
               'table:default-cell-style-name="Default"/>'
               '<table:table-row table:style-name="ro1" table:number-rows-repeated="1048576">'
               '<table:table-cell table:number-columns-repeated="1024"/></table:table-row>'
               '</table:table></office:spreadsheet></office:body></office:document-content>') % (ODF_NS, ODF_FONTS)
    kind = 'application/vnd.oasis.opendocument.spreadsheet-template'
    manifest = ('<?xml version="1.0" encoding="UTF-8"?>'
                '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
                '<manifest:file-entry manifest:full-path="/" manifest:version="1.2" manifest:media-type="%s"/>'
                '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
                '<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>'
                '</manifest:manifest>') % kind
    with zipfile.ZipFile(path, 'w') as z:
        # The mimetype comes first and uncompressed, as OpenDocument readers expect.
        info = zipfile.ZipInfo('mimetype', date_time=(2026, 1, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_STORED
        z.writestr(info, kind)
        for name, data in [('META-INF/manifest.xml', manifest), ('content.xml', content), ('styles.xml', styles)]:
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)


def print_table(path):
    # Three header rows of our own; the print export writes its title row 4 and the lines below it.
    rows = {
        1: {'A': ('Расчет изделий', 1)},
        2: {'A': ('Дата: ____________    Заказчик: ________________________________', 6)},
        3: {},
    }
    xlsx(path, 'Лист1', [9] * 13, rows, ['A1:M1', 'A2:M2'], {1: 24}, landscape=True)


def price_analysis(path):
    # An empty sheet: the analysis writes its title row 1 and the lines below it.
    xlsx(path, 'Таблица из Marvek', [9] * 31, {1: {}}, [], {}, landscape=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    offer(os.path.join(OUT, 'Schet.docx'), FIRM, 'В том числе НДС:', '', 'НАИМЕНОВАНИЕ ОРГАНИЗАЦИИ')
    offer(os.path.join(OUT, 'ShabKpIP.docx'), SOLE, 'В том числе НДС:', 'Без НДС', 'ИП ФАМИЛИЯ И.О.')
    invoice(os.path.join(OUT, 'FirmBlanckDoc.docx'), FIRM, 'В том числе НДС:', '', 'НАИМЕНОВАНИЕ ОРГАНИЗАЦИИ')
    invoice(os.path.join(OUT, 'ShabKpORG.docx'), SOLE, 'В том числе НДС:', 'Без НДС', 'ИП ФАМИЛИЯ И.О.')
    appendix(os.path.join(OUT, 'GrafPrilFile.docx'))
    production_order(os.path.join(OUT, 'ZakazProizvod.xlsx'))
    order_blank(os.path.join(OUT, 'BlankKorsim.xlsx'))
    material_accounting(os.path.join(OUT, 'ShablonZakaz.xlsx'))
    shift_report(os.path.join(OUT, 'OtchetZaSmenu.xlsx'))
    detailed_report(os.path.join(OUT, 'Uchet.xlsx'))
    export_1c(os.path.join(OUT, 'Otch1C.xlsx'))
    ods_template(os.path.join(OUT, 'ShablonOO.ots'))
    print_table(os.path.join(OUT, 'TabPechat.xlsx'))
    price_analysis(os.path.join(OUT, 'AnalisPrays.xlsx'))


if __name__ == '__main__':
    main()
