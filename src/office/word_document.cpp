/*
 * Edits a Word document in memory: open loads the main part into a pugixml tree, the table methods
 * change that tree, and saveAs writes it back into the package and the package to disk. Tables,
 * rows and columns are numbered from 1, and only tables directly under the body count. Row handles
 * are cached per table and the number of drawings for the whole document, so code that adds or
 * removes rows or drawings must keep both caches right. Picture bytes and form protection enter
 * the package at once, while new relationships wait for saveAs.
 */
#include "office/word_document.h"

#include "office/xml_part.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QStringList>
#include <pugixml.hpp>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace office {

namespace {

constexpr const char* kDocumentRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr const char* kImageRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr const char* kStylesRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr const char* kSettingsRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";

std::string mainPartName(const Package& p)
{
    std::string name = relationshipTarget(p, "", kDocumentRel);
    if (name.empty()) throw Error(u"Файл не является документом Word"_s);
    return name;
}

// The handles are copied into a vector, so callers can remove or insert children while they walk
// the result.
std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, const char* name)
{
    std::vector<pugi::xml_node> out;
    for (auto c : parent.children(name)) out.push_back(c);
    return out;
}

// Line breaks become w:br elements between w:t elements: "a\n\nb" gives a, break, an empty w:t,
// break, b. An empty text still gives one empty w:t.
void appendText(pugi::xml_node run, const QString& text)
{
    const QStringList lines = xmlText(text).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) run.append_child("w:br");
        auto t = run.append_child("w:t");
        // Without this attribute Word drops spaces at the ends of the text.
        t.append_attribute("xml:space") = "preserve";
        t.text().set(lines[i].toUtf8().constData());
    }
}

// Paragraph text, line breaks included.
QString paragraphText(pugi::xml_node p)
{
    struct Walker : pugi::xml_tree_walker {
        QString s;
        bool for_each(pugi::xml_node& n) override
        {
            const std::string name = n.name();
            if (name == "w:t") s += QString::fromUtf8(n.text().get());
            else if (name == "w:br") s += u'\n';
            else if (name == "w:tab") s += u'\t';
            // Returning false would end the whole traversal at this node.
            return true;
        }
    } walker;
    p.traverse(walker);
    return walker.s;
}

// Word first folds the password into the 32-bit key of its older formats and hashes that key's
// hexadecimal text, so a document protected here opens with the same password in Word.
}  // namespace

// Builds two 16-bit words from at most 15 characters and prints each with its low byte first. For
// "a" (0x61, bits 0, 5 and 6) the high word is 0xE1F0 ^ 0x1021 ^ 0x2462 ^ 0x48C4 = 0x9D77. The low
// word goes 0x61, rotated 0xC2, ^ 1 = 0xC3, ^ 0xCE4B = 0xCE88. The result is "88CE779D".
QString WordPasswordKey(const QString& password)
{
    static constexpr std::uint16_t kInitialCode[15] = {0xE1F0, 0x1D0F, 0xCC9C, 0x84C0, 0x110C, 0x0E10, 0xF1CE, 0x313E,
                                                       0x1872, 0xE139, 0xD40F, 0x84F9, 0x280C, 0xA96A, 0x4EC3};
    static constexpr std::uint16_t kMatrix[15][7] = {
        {0xAEFC, 0x4DD9, 0x9BB2, 0x2745, 0x4E8A, 0x9D14, 0x2A09}, {0x7B61, 0xF6C2, 0xFDA5, 0xEB6B, 0xC6F7, 0x9DCF, 0x2BBF},
        {0x4563, 0x8AC6, 0x05AD, 0x0B5A, 0x16B4, 0x2D68, 0x5AD0}, {0x0375, 0x06EA, 0x0DD4, 0x1BA8, 0x3750, 0x6EA0, 0xDD40},
        {0xD849, 0xA0B3, 0x5147, 0xA28E, 0x553D, 0xAA7A, 0x44D5}, {0x6F45, 0xDE8A, 0xAD35, 0x4A4B, 0x9496, 0x390D, 0x721A},
        {0xEB23, 0xC667, 0x9CEF, 0x29FF, 0x53FE, 0xA7FC, 0x5FD9}, {0x47D3, 0x8FA6, 0x0F6D, 0x1EDA, 0x3DB4, 0x7B68, 0xF6D0},
        {0xB861, 0x60E3, 0xC1C6, 0x93AD, 0x377B, 0x6EF6, 0xDDEC}, {0x45A0, 0x8B40, 0x06A1, 0x0D42, 0x1A84, 0x3508, 0x6A10},
        {0xAA51, 0x4483, 0x8906, 0x022D, 0x045A, 0x08B4, 0x1168}, {0x76B4, 0xED68, 0xCAF1, 0x85C3, 0x1BA7, 0x374E, 0x6E9C},
        {0x3730, 0x6E60, 0xDCC0, 0xA9A1, 0x4363, 0x86C6, 0x1DAD}, {0x3331, 0x6662, 0xCCC4, 0x89A9, 0x0373, 0x06E6, 0x0DCC},
        {0x1021, 0x2042, 0x4084, 0x8108, 0x1231, 0x2462, 0x48C4}};
    if (password.isEmpty()) return u"00000000"_s;
    std::vector<std::uint8_t> bytes;
    for (QChar c : password.left(15)) {
        const std::uint8_t low = c.unicode() & 0xFF, high = c.unicode() >> 8;
        // One byte stands for each character: the low one, or the high one where the low is zero,
        // as for U+0400, which gives 0x04.
        bytes.push_back(low ? low : high);
    }
    const int n = static_cast<int>(bytes.size());
    std::uint16_t highWord = kInitialCode[n - 1];
    // Shorter passwords start further down the matrix, so the last character always uses the last
    // row: 3 characters take rows 12, 13 and 14.
    int line = 15 - n;
    for (std::uint8_t ch : bytes) {
        // Seven entries test bits 0 to 6; the top bit of a byte affects the low word alone.
        for (std::uint16_t x : kMatrix[line++]) {
            if (ch & 1) highWord ^= x;
            ch >>= 1;
        }
    }
    // Rotates left within 15 bits: bit 14 comes back as bit 0, and bit 15 stays clear. 0x4001
    // becomes 0x0003.
    auto rotate = [](std::uint16_t v) { return static_cast<std::uint16_t>(((v & 0x4000) ? 1 : 0) | ((v << 1) & 0x7FFF)); };
    std::uint16_t lowWord = 0;
    // The characters are folded in from last to first, the opposite of the loop above; the order
    // changes the result.
    for (int i = n - 1; i >= 0; --i) lowWord = rotate(lowWord) ^ bytes[static_cast<size_t>(i)];
    lowWord = static_cast<std::uint16_t>((rotate(lowWord) ^ n) ^ 0xCE4B);
    return u"%1%2%3%4"_s.arg(lowWord & 0xFF, 2, 16, QChar(u'0'))
        .arg(lowWord >> 8, 2, 16, QChar(u'0'))
        .arg(highWord & 0xFF, 2, 16, QChar(u'0'))
        .arg(highWord >> 8, 2, 16, QChar(u'0'))
        .toUpper();
}

namespace {

// Hashes the salt followed by the key, then hashes the result again spins times, each time with
// the round number appended. Salt, spin count and byte order must match between protecting and
// checking, or the right password is refused.
QByteArray passwordHash(const QString& password, const QByteArray& salt, int spins)
{
    const QString key = WordPasswordKey(password);
    QByteArray pw;
    // The key's text is hashed as UTF-16, low byte first, so its eight characters give 16 bytes.
    for (QChar c : key) {
        pw.append(static_cast<char>(c.unicode() & 0xFF));
        pw.append(static_cast<char>(c.unicode() >> 8));
    }
    QByteArray h = QCryptographicHash::hash(salt + pw, QCryptographicHash::Sha512);
    for (int i = 0; i < spins; ++i) {
        // The round number is four bytes, lowest first, counted from 0: round 258 appends 02 01 00
        // 00.
        QByteArray it(4, '\0');
        it[0] = static_cast<char>(i & 0xFF);
        it[1] = static_cast<char>((i >> 8) & 0xFF);
        it[2] = static_cast<char>((i >> 16) & 0xFF);
        it[3] = static_cast<char>((i >> 24) & 0xFF);
        h = QCryptographicHash::hash(h + it, QCryptographicHash::Sha512);
    }
    return h;
}

// Written into the document beside the hash and read back by checkPassword, so a changed value
// affects newly protected documents only.
constexpr int kSpinCount = 100000;

}  // namespace

// The tree lives on the heap, so moving a WordDocument does not move it, and the node handles
// cached in m_rows still point into it.
WordDocument::WordDocument() : m_doc(std::make_unique<pugi::xml_document>()) {}
WordDocument::WordDocument(WordDocument&&) noexcept = default;
WordDocument& WordDocument::operator=(WordDocument&&) noexcept = default;
WordDocument::~WordDocument() = default;

WordDocument WordDocument::open(const QString& path)
{
    if (!QFileInfo(path).isFile()) throw Error(u"Не найден файл "_s + path);
    WordDocument d;
    d.m_package = Package::open(path);
    d.m_docPart = mainPartName(d.m_package);
    loadPart(*d.m_doc, d.m_package, d.m_docPart);
    // Other Office files, such as workbooks, name their main part through the same relationship
    // type; the missing w:body tells them apart.
    if (!d.m_doc->child("w:document").child("w:body")) throw Error(u"Файл не является документом Word: "_s + path);
    return d;
}

int WordDocument::tableCount() const
{
    return static_cast<int>(childrenNamed(m_doc->child("w:document").child("w:body"), "w:tbl").size());
}

// Tables nested in cells are not counted and cannot be reached by number. A node returned here
// belongs to m_doc and lives no longer than it.
pugi::xml_node WordDocument::table(int t) const
{
    auto tables = childrenNamed(m_doc->child("w:document").child("w:body"), "w:tbl");
    if (t < 1 || t > static_cast<int>(tables.size()))
        throw Error(u"В документе нет таблицы %1"_s.arg(t));
    return tables[static_cast<size_t>(t - 1)];
}

// Finds a table's rows once and keeps the handles, so filling a long table cell by cell does not
// walk all its rows each time. Any code that adds or removes a w:tr must change this vector too,
// as addRow does. A wrong table number throws in table() before an entry is made.
std::vector<pugi::xml_node>& WordDocument::rows(int t) const
{
    auto it = m_rows.find(t);
    if (it == m_rows.end()) it = m_rows.emplace(t, childrenNamed(table(t), "w:tr")).first;
    return it->second;
}

int WordDocument::rowCount(int t) const
{
    return static_cast<int>(rows(t).size());
}

// Counts the cells that stand in the row, so a merged cell counts once and rows of one table can
// differ. A row out of range gives 0, where cell() throws.
int WordDocument::columnCount(int t, int row) const
{
    const auto& rs = rows(t);
    if (row < 1 || row > static_cast<int>(rs.size())) return 0;
    return static_cast<int>(childrenNamed(rs[static_cast<size_t>(row - 1)], "w:tc").size());
}

// The column is the cell's place in its row, not a grid column: after a first cell that spans two
// columns, cell 2 stands in grid column 3.
pugi::xml_node WordDocument::cell(int t, int row, int column) const
{
    const auto& rs = rows(t);
    if (row >= 1 && row <= static_cast<int>(rs.size())) {
        auto cells = childrenNamed(rs[static_cast<size_t>(row - 1)], "w:tc");
        if (column >= 1 && column <= static_cast<int>(cells.size())) return cells[static_cast<size_t>(column - 1)];
    }
    throw Error(u"В таблице %1 документа нет ячейки (%2, %3)"_s.arg(t).arg(row).arg(column));
}

// Copies the model row to the end of the table, whichever row it is; modelRow 0 takes the last
// one. Each cell of the copy keeps its first paragraph with its properties but without the runs
// directly in it, so the new row looks like the model and is ready for setCellText.
void WordDocument::addRow(int t, int modelRow)
{
    auto tbl = table(t);
    auto& rs = rows(t);
    if (rs.empty()) throw Error(u"В таблице %1 документа нет строк"_s.arg(t));
    if (modelRow < 0 || modelRow > static_cast<int>(rs.size())) throw Error(u"В таблице %1 документа нет строки %2"_s.arg(t).arg(modelRow));
    auto model = modelRow == 0 ? rs.back() : rs[static_cast<size_t>(modelRow - 1)];
    auto copy = tbl.insert_copy_after(model, rs.back());
    // Keeps the cached rows in step with the tree; without it rowCount and cell would not see the
    // new row.
    rs.push_back(copy);
    // A drawing the model row holds outside its paragraphs' runs is copied with it.
    m_drawings = -1;
    for (auto tc : copy.children("w:tc")) {
        auto paragraphs = childrenNamed(tc, "w:p");
        for (size_t i = 0; i < paragraphs.size(); ++i) {
            auto p = paragraphs[i];
            if (i > 0) {
                tc.remove_child(p);
                continue;
            }
            for (auto r : childrenNamed(p, "w:r")) p.remove_child(r);
        }
        // A w:tc must hold at least one paragraph, or Word reports the file as damaged.
        if (paragraphs.empty()) tc.append_child("w:p");
    }
}

// Marks the first count rows to be repeated at the top of each page the table runs over. The count
// is checked before anything changes, and zero or less marks nothing.
void WordDocument::repeatHeaderRows(int t, int count)
{
    auto& rs = rows(t);
    if (count > static_cast<int>(rs.size())) throw Error(u"В таблице %1 документа нет строки %2"_s.arg(t).arg(count));
    for (int i = 0; i < count; ++i) {
        auto tr = rs[static_cast<size_t>(i)];
        auto trPr = tr.child("w:trPr");
        // The row's properties follow the table-level exceptions, and come before the cells.
        if (!trPr) trPr = tr.child("w:tblPrEx") ? tr.insert_child_after("w:trPr", tr.child("w:tblPrEx")) : tr.prepend_child("w:trPr");
        if (!trPr.child("w:tblHeader")) trPr.append_child("w:tblHeader");
    }
}

// Counts marked rows from the top and stops at the first unmarked one, since Word repeats only an
// unbroken run: with rows 1, 2 and 4 marked the result is 2. A mark without a w:val is on; "0" or
// "false" switches it off.
int WordDocument::headerRowCount(int t) const
{
    int count = 0;
    for (auto tr : rows(t)) {
        const auto mark = tr.child("w:trPr").child("w:tblHeader");
        const std::string_view on = mark.attribute("w:val").value();
        if (!mark || on == "0" || on == "false") break;
        ++count;
    }
    return count;
}

// Ties the rows from the given one, and the paragraphs and tables after the table, into one chain,
// so that a page break does not part the last rows from the closing text as long as it all fits on
// a page. Each paragraph is told to stay with the next one.
void WordDocument::keepToEnd(int t, int row)
{
    auto& rs = rows(t);
    if (row < 1 || row > static_cast<int>(rs.size())) throw Error(u"В таблице %1 документа нет строки %2"_s.arg(t).arg(row));
    std::vector<pugi::xml_node> paragraphs;
    for (size_t i = static_cast<size_t>(row - 1); i < rs.size(); ++i) {
        // The search goes to any depth, so paragraphs of tables nested in the cells join the
        // chain.
        for (auto p : rs[i].select_nodes(".//w:p")) paragraphs.push_back(p.node());
    }
    for (auto n = table(t).next_sibling(); n; n = n.next_sibling()) {
        const std::string_view name = n.name();
        if (name == "w:p") paragraphs.push_back(n);
        else if (name == "w:tbl") {
            for (auto p : n.select_nodes(".//w:p")) paragraphs.push_back(p.node());
        }
    }
    // The last has nothing after it to keep with.
    if (!paragraphs.empty()) paragraphs.pop_back();
    for (auto p : paragraphs) {
        auto pPr = p.child("w:pPr");
        if (!pPr) pPr = p.prepend_child("w:pPr");
        if (pPr.child("w:keepNext")) continue;
        // It follows the paragraph's style, before the other properties.
        if (auto style = pPr.child("w:pStyle")) pPr.insert_child_after("w:keepNext", style);
        else pPr.prepend_child("w:keepNext");
    }
}

// Reads the table's grid, not the cells, in twentieths of a point: 1440 is one inch. A grid column
// without a width gives 0.
int WordDocument::columnWidth(int t, int column) const
{
    const auto grid = childrenNamed(table(t).child("w:tblGrid"), "w:gridCol");
    if (column < 1 || column > static_cast<int>(grid.size())) throw Error(u"В таблице %1 документа нет столбца %2"_s.arg(t).arg(column));
    return grid[static_cast<size_t>(column - 1)].attribute("w:w").as_int();
}

// Widens a column to hold the text on one line and takes the space from its right neighbour, so
// the table's width stays the same. It never narrows a column. The last column has no right
// neighbour, so asking for it throws.
void WordDocument::fitColumnToText(int t, int column, const QString& text)
{
    auto tbl = table(t);
    auto grid = childrenNamed(tbl.child("w:tblGrid"), "w:gridCol");
    if (column < 1 || column >= static_cast<int>(grid.size())) throw Error(u"В таблице %1 документа нет столбца %2"_s.arg(t).arg(column + 1));
    // The font size in half points: the document's default, as the table's cells take it.
    pugi::xml_document styles;
    // Without a styles part the tree stays empty, and the lookups through its null nodes end in
    // the default of 22, which is 11 points.
    if (const std::string part = relationshipTarget(m_package, m_docPart, kStylesRel); !part.empty()) loadPart(styles, m_package, part);
    const int halfPoints = styles.child("w:styles").child("w:docDefaults").child("w:rPrDefault").child("w:rPr").child("w:sz").attribute("w:val").as_int(22);
    // Word's cell margins unless the table sets its own; a point to spare for the programs' rounding.
    const auto margins = tbl.child("w:tblPr").child("w:tblCellMar");
    const int padding = margins.child("w:left").attribute("w:w").as_int(108) + margins.child("w:right").attribute("w:w").as_int(108) + 20;
    double ems = 0;
    // Estimates the width from rough shares of the font size, since no font is measured: "100" is
    // 3 × 0.556 = 1.668 ems.
    for (QChar c : text) ems += c.isDigit() ? 0.556 : c.isUpper() ? 0.75 : 0.6;
    // Half points times 10 are twentieths of a point. For "100" at 22 half points that is 366.96,
    // rounded up to 367, and with the default margins 367 + 108 + 108 + 20 = 603.
    const int needed = static_cast<int>(std::ceil(ems * halfPoints * 10)) + padding;
    auto widthOf = [](pugi::xml_node n) { return n.attribute("w:w").as_int(); };
    const int grow = needed - widthOf(grid[static_cast<size_t>(column - 1)]);
    const int next = widthOf(grid[static_cast<size_t>(column)]);
    // Nothing changes when the text already fits, or when the neighbour would be left with no
    // width. With 500 and 2000, a need of 603 moves 103 and gives 603 and 1897; with 500 and 100
    // both stay.
    if (grow <= 0 || grow >= next) return;
    grid[static_cast<size_t>(column - 1)].attribute("w:w") = needed;
    grid[static_cast<size_t>(column)].attribute("w:w") = next - grow;
    // Each row's cells of the two columns, where a cell stands for each.
    for (auto tr : rows(t)) {
        int at = 1;
        pugi::xml_node mine, following;
        for (auto tc : childrenNamed(tr, "w:tc")) {
            // A cell that spans several columns moves the position by its span; max keeps a span
            // of 0 from stopping the count.
            const int span = std::max(1, tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1));
            if (at == column && span == 1) mine = tc;
            if (at == column + 1) following = tc;
            at += span;
        }
        // A row that merges the two columns keeps its cell's width, because the sum of both has
        // not changed.
        if (!mine || !following) continue;
        for (auto [tc, change] : {std::pair{mine, grow}, {following, -grow}}) {
            auto w = tc.child("w:tcPr").child("w:tcW");
            // Only widths given in twentieths of a point are changed; percentages and automatic
            // widths use other units.
            if (w && std::string_view(w.attribute("w:type").value()) == "dxa") w.attribute("w:w") = widthOf(w) + change;
        }
    }
}

// Replaces all the cell's own paragraphs with one that takes over the first one's paragraph and
// run properties. Pictures in the old paragraphs go with them, so a cell that needs both gets its
// text first and addPicture after.
void WordDocument::setCellText(int t, int row, int column, const QString& text)
{
    auto tc = cell(t, row, column);
    auto paragraphs = childrenNamed(tc, "w:p");
    pugi::xml_node pPr, rPr;
    if (!paragraphs.empty()) {
        pPr = paragraphs.front().child("w:pPr");
        rPr = paragraphs.front().child("w:r").child("w:rPr");
        // A cell without a run, such as one made by addRow, takes the formatting of its paragraph
        // mark instead.
        if (!rPr) rPr = pPr.child("w:rPr");
    }
    // The new paragraph is finished before the old ones go, because pPr and rPr point into the
    // first of them.
    auto p = tc.append_child("w:p");
    if (pPr) p.append_copy(pPr);
    auto r = p.append_child("w:r");
    if (rPr) r.append_copy(rPr).set_name("w:rPr");
    appendText(r, text);
    for (auto old : paragraphs) {
        // A negative count means it is not known yet; subtracting from it would spoil the mark
        // that makes pictureCount count again.
        if (m_drawings >= 0) m_drawings -= static_cast<int>(old.select_nodes(".//w:drawing").size());
        tc.remove_child(old);
    }
}

QString WordDocument::cellText(int t, int row, int column) const
{
    QStringList parts;
    for (auto p : cell(t, row, column).children("w:p")) parts << paragraphText(p);
    return parts.join(u'\n');
}

// Adds the picture to the end of the cell's first paragraph. Each image path is read and stored in
// the package once; later calls with the same path reuse its relationship and size, even if the
// file has changed since. An unreadable or unsupported image throws before the package is touched.
void WordDocument::addPicture(int t, int row, int column, const QString& imagePath)
{
    auto tc = cell(t, row, column);
    auto stored = m_stored.find(imagePath);
    if (stored == m_stored.end()) {
        QImageReader reader(imagePath);
        const QSize size = reader.size();
        QFile f(imagePath);
        if (!size.isValid() || size.isEmpty() || !f.open(QIODevice::ReadOnly))
            throw Error(u"Не удалось прочитать рисунок "_s + imagePath);
        const QByteArray bytes = f.readAll();
        const QByteArray format = reader.format().toLower();
        std::string ext, type;
        if (format == "png") ext = "png", type = "image/png";
        else if (format == "gif") ext = "gif", type = "image/gif";
        else if (format == "jpeg" || format == "jpg") ext = "jpeg", type = "image/jpeg";
        else if (format == "bmp") ext = "bmp", type = "image/bmp";
        else throw Error(u"Не удалось прочитать рисунок "_s + imagePath);

        if (m_mediaParts < 0) {
            m_mediaParts = 0;
            for (const auto& part : m_package.parts()) m_mediaParts += part.first.rfind("word/media/", 0) == 0 ? 1 : 0;
        }
        // Numbering starts after the media parts counted at first use, and the loop skips names
        // already taken: with three parts present the first try is stimage4.
        int n = m_mediaParts + 1;
        std::string media;
        do {
            media = "word/media/stimage" + std::to_string(n++) + "." + ext;
        } while (m_package.has(media));
        m_package.setPart(media, bytes);
        ++m_mediaParts;
        if (m_knownExtensions.insert(ext).second) addDefaultContentType(m_package, ext, type.c_str());
        if (!m_relationships) m_relationships = std::make_unique<Relationships>(m_package, m_docPart);
        // The target is written relative to the word folder: "word/media/stimage4.png" becomes
        // "media/stimage4.png".
        const std::string rid = m_relationships->add(kImageRel, media.substr(media.find('/') + 1));
        stored = m_stored.emplace(imagePath, StoredPicture{rid, ext, size}).first;
    }
    const std::string& rid = stored->second.relationship;
    const std::string& ext = stored->second.extension;
    const QSize size = stored->second.size;

    // At most 5,5 cm wide and 4 cm high, at 96 pixels an inch (9525 EMU a pixel).
    double cx = size.width() * 9525.0, cy = size.height() * 9525.0;
    // One factor for both sides keeps the proportions, and 1.0 keeps small pictures from being
    // enlarged. 400 × 300 pixels are 3810000 × 2857500 EMU; the height sets the factor, about
    // 0.504, and gives about 1920000 × 1440000.
    const double scale = std::min({1.0, 1980000.0 / cx, 1440000.0 / cy});
    const long long w = static_cast<long long>(cx * scale), h = static_cast<long long>(cy * scale);
    // This call also turns an unknown count into a real one, which the increment at the end relies
    // on.
    const int id = pictureCount() + 100;
    const std::string xml =
        "<w:r xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
        " xmlns:wp='http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing'"
        " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'><w:drawing>"
        "<wp:inline distT='0' distB='0' distL='0' distR='0'><wp:extent cx='" + std::to_string(w) + "' cy='" +
        std::to_string(h) + "'/><wp:docPr id='" + std::to_string(id) + "' name='Picture " + std::to_string(id) +
        "'/><a:graphic xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'>"
        "<a:graphicData uri='http://schemas.openxmlformats.org/drawingml/2006/picture'>"
        "<pic:pic xmlns:pic='http://schemas.openxmlformats.org/drawingml/2006/picture'><pic:nvPicPr><pic:cNvPr id='" +
        std::to_string(id) + "' name='picture." + ext + "'/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed='" +
        rid + "'/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x='0' y='0'/><a:ext cx='" +
        std::to_string(w) + "' cy='" + std::to_string(h) +
        "'/></a:xfrm><a:prstGeom prst='rect'><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
        "</wp:inline></w:drawing></w:r>";
    pugi::xml_document frag;
    frag.load_string(xml.c_str());
    auto run = frag.first_child();
    // The namespaces live on the document's root; the copy must not repeat them.
    auto root = m_doc->child("w:document");
    for (const char* ns : {"xmlns:wp", "xmlns:r"}) {
        // The root must have the prefix before the run loses its own declaration. The a and pic
        // prefixes are declared on inner elements and travel with the copy.
        if (!root.attribute(ns)) root.append_attribute(ns) = run.attribute(ns).value();
        run.remove_attribute(ns);
    }
    run.remove_attribute("xmlns:w");
    auto p = tc.child("w:p");
    if (!p) p = tc.append_child("w:p");
    p.append_copy(run);
    ++m_drawings;
}

// Counts the tree only when the cached number is negative, and otherwise trusts the adjustments
// that setCellText and addPicture make.
int WordDocument::pictureCount() const
{
    if (m_drawings < 0) m_drawings = static_cast<int>(m_doc->select_nodes("//w:drawing").size());
    return m_drawings;
}

// Restricts editing to form fields, under a salted hash of the password. The change goes into the
// package's settings part at once, not into the main tree, and reaches the disk with saveAs. A
// document without a settings part is refused.
void WordDocument::protectForms(const QString& password)
{
    const std::string settingsPart = relationshipTarget(m_package, m_docPart, kSettingsRel);
    if (settingsPart.empty()) throw Error(u"В шаблоне нет настроек документа"_s);
    pugi::xml_document settings;
    loadPart(settings, m_package, settingsPart);
    auto root = settings.child("w:settings");
    // Protection already in the template goes first, so the element does not appear twice.
    root.remove_child("w:documentProtection");
    // The protection stands before the tab stop and compatibility settings.
    pugi::xml_node before = root.child("w:defaultTabStop");
    auto prot = before ? root.insert_child_before("w:documentProtection", before) : root.append_child("w:documentProtection");
    QByteArray salt(16, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = passwordHash(password, salt, kSpinCount);
    prot.append_attribute("w:edit") = "forms";
    prot.append_attribute("w:enforcement") = "1";
    prot.append_attribute("w:cryptProviderType") = "rsaAES";
    prot.append_attribute("w:cryptAlgorithmClass") = "hash";
    prot.append_attribute("w:cryptAlgorithmType") = "typeAny";
    prot.append_attribute("w:cryptAlgorithmSid") = 14;  // SHA-512
    prot.append_attribute("w:cryptSpinCount") = kSpinCount;
    prot.append_attribute("w:hash") = hash.toBase64().constData();
    prot.append_attribute("w:salt") = salt.toBase64().constData();
    storePart(settings, m_package, settingsPart);
}

// The returned node points into the settings document that the caller passes in, which must
// therefore outlive it. A null node means no settings part was found or it holds no protection.
static pugi::xml_node protectionNode(const Package& package, pugi::xml_document& settings)
{
    for (const auto& [name, data] : package.parts()) {
        if (name.size() >= 12 && name.compare(name.size() - 12, 12, "settings.xml") == 0 && name.rfind("word/", 0) == 0) {
            loadPart(settings, package, name);
            return settings.child("w:settings").child("w:documentProtection");
        }
    }
    return {};
}

// Gives the kind of restriction, "forms" after protectForms, or a null string for a document
// without protection.
QString WordDocument::protection() const
{
    pugi::xml_document settings;
    auto prot = protectionNode(m_package, settings);
    return prot ? QString::fromUtf8(prot.attribute("w:edit").value()) : QString();
}

// Repeats the hash with the salt and spin count stored in the document, so counts other than
// kSpinCount can be checked too. An unprotected document, or one hashed with another algorithm
// than SHA-512, gives false.
bool WordDocument::checkPassword(const QString& password) const
{
    pugi::xml_document settings;
    auto prot = protectionNode(m_package, settings);
    if (!prot) return false;
    const QByteArray salt = QByteArray::fromBase64(prot.attribute("w:salt").value());
    const QByteArray hash = QByteArray::fromBase64(prot.attribute("w:hash").value());
    return prot.attribute("w:cryptAlgorithmSid").as_int() == 14 &&
           passwordHash(password, salt, prot.attribute("w:cryptSpinCount").as_int()) == hash;
}

// The tree and the relationships must be written into the package before it is saved; until then
// it holds the main part as it was read, and a new picture's bytes without the relationship that
// leads to them.
void WordDocument::saveAs(const QString& path)
{
    storePart(*m_doc, m_package, m_docPart);
    if (m_relationships) m_relationships->store(m_package);
    // A template saved as a document becomes a document.
    QByteArray types = m_package.part("[Content_Types].xml");
    types.replace("wordprocessingml.template.main+xml", "wordprocessingml.document.main+xml");
    m_package.setPart("[Content_Types].xml", types);
    m_package.save(path);
}

// The search takes paragraphs at any depth, so the text of table cells is included, one line for
// each paragraph and more where it holds line breaks.
QString WordDocument::text() const
{
    QStringList lines;
    for (auto p : m_doc->select_nodes("//w:p")) lines << paragraphText(p.node());
    return lines.join(u'\n');
}

}  // namespace office
