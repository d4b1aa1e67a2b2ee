#pragma once

#include "app/login_window.h"
#include "calc/calc_fixture.h"
#include "documents/documents.h"
#include "documents/organisation_dialog.h"
#include "estimate/estimate_grid.h"
#include "forms/data_grid.h"
#include "office/word_document.h"
#include "office/workbook.h"
#include "test_support/well_formed.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// How many characters of the default font wide the merged range of a workbook's cell is.
inline double room(const office::Workbook& b, int row, const QString& column)
{
    const int c = office::Workbook::columnNumber(column);
    int first = c, last = c;
    for (const QString& m : b.merges()) {
        const QStringList ends = m.split(u':');
        const auto letters = [](const QString& ref) { return QString(ref).remove(QRegularExpression(u"\\d"_s)); };
        const auto rowOf = [](const QString& ref) { return QString(ref).remove(QRegularExpression(u"\\D"_s)).toInt(); };
        const int a = office::Workbook::columnNumber(letters(ends[0])), z = office::Workbook::columnNumber(letters(ends[1]));
        if (rowOf(ends[0]) <= row && row <= rowOf(ends[1]) && a <= c && c <= z) first = a, last = z;
    }
    double width = 0;
    for (int i = first; i <= last; ++i) width += b.columnWidth(office::Workbook::columnLetters(i));
    return width;
}

// The main window with its calculators and documents, the templates and counter files of the default
// Data folder, and a client. The organisation dialog is answered with OK (after `onDialog`).
class DocumentsTest : public CalcTest {
public:
    std::unique_ptr<documents::Documents> docs;
    std::function<void(documents::OrganisationDialog&)> onDialog;
    int dialogsShown = 0;

    void SetUp() override
    {
        CalcTest::SetUp();
        const QDir source(QStringLiteral(STAVLO_TEST_DATA));
        for (const QString& f : source.entryList({u"*.docx"_s, u"*.xlsx"_s, u"nomer*.inf"_s, u"fp.inf"_s}, QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(f), data(f)));
        ASSERT_TRUE(QFile::exists(data(u"pict/nopic.gif"_s))
                    || QFile::copy(source.filePath(u"pict/nopic.gif"_s), data(u"pict/nopic.gif"_s)));
        docs = documents::installDocuments(w());
        w().showModal = [this](forms::Form& f) {
            ++dialogsShown;
            auto& d = dynamic_cast<documents::OrganisationDialog&>(f);
            if (onDialog) onDialog(d);
            d.button(u"sButton1"_s).click();
        };
        w().databases()->exec(db::Base::ViDuvo,
                              u"INSERT INTO stClient (id, stName, stNameFull, Adress) VALUES (20, 'Вентмонтаж', "
                              u"'ООО \"Вентмонтаж\"', 'г. Тверь, ул. Лесная, 5'), (21, 'Альфа', '', '')"_s);
        w().loginWindow().combo(u"sDBLookupComboBox1"_s).setText(u"Иванов"_s);
        w().edit(u"sEdit506"_s).setText(u"20"_s);
    }

    // Every document a test made (and every template it changed) must open in an office program.
    void TearDown() override
    {
        expectWellFormedDocuments(dir.path());
        CalcTest::TearDown();
    }

    // The command showed exactly this one message.
    void expectOnlyMessage(forms::MessageKind kind, const QString& text) const
    {
        ASSERT_EQ(ui.shown().size(), 1u) << ui.messageLines().join(u'\n').toStdString();
        EXPECT_EQ(ui.shown()[0].message.kind, kind);
        EXPECT_EQ(ui.shown()[0].message.text, text);
    }
    // The title line (table 1) of a Word document saved in the test's folder.
    QString titleOf(const QString& file) const { return office::WordDocument::open(dir.filePath(file)).cellText(1, 1, 1); }
    // Makes the commercial offer to an organisation into that file of the test's folder and gives its
    // title line (empty when no file was made).
    QString offerTitle(const QString& file)
    {
        ui.queue(dir.filePath(file));
        click("N59");
        return QFile::exists(dir.filePath(file)) ? titleOf(file) : QString();
    }

    // Rectangular flanges of angle 32, priced by the calculator (see the flange tests).
    void priceFlange(const char* a, const char* b, const char* quantity)
    {
        set({{flanges::sEdit525, a}, {flanges::sEdit526, b}, {flanges::sEdit528, quantity}});
        choose(flanges::sComboBox302, 1);
        press(flanges::sButton84);
    }
    // An estimate of that many lines: a flange 500x400, then copies of it, each of a size and article of its own.
    void priceFlangeLines(int lines)
    {
        grid().setRowCount(2);
        priceFlange("500", "400", "1");
        const QStringList first = grid().rowCells(1);
        grid().setRowCount(lines + 2);
        for (int r = 2; r <= lines; ++r) {
            for (int c = 0; c < first.size(); ++c) grid().setCell(c, r, first[c]);
            grid().setCell(estimate::col::Article, r, first[estimate::col::Article] + QString::number(r));
            grid().setCell(estimate::col::Size1, r, QString::number(r));
        }
    }
    // Round flanges Ф400, 2 at 10 %, 3 at 7 % and 1 at 10 %: rows of one article at two discounts.
    void priceFlangesAtTwoDiscounts()
    {
        for (auto [quantity, discount] : {std::pair{"2", "10"}, {"3", "7"}, {"1", "10"}}) {
            set({{flanges::sEdit13, "400"}, {flanges::sEdit14, quantity}, {flanges::sEdit17, discount}});
            press(flanges::sButton2);
        }
    }
    // Adds an estimate row from (column, text) pairs; visible unless a height is given.
    int row(std::initializer_list<std::pair<int, const char16_t*>> cells, int height = 24)
    {
        const int r = grid().rowCount() - 1;
        for (auto [c, text] : cells) grid().setCell(c, r, QString::fromUtf16(text));
        grid().setRowHeight(r, height);
        grid().setRowCount(r + 2);
        return r;
    }
    void click(const char* item) { w().runCommand([&] { w().menuItem(QLatin1String(item)).onClick(); }); }
    // The Word document that the menu item makes (shown whatever the rights), saved in the test's folder
    // under the item's name.
    office::WordDocument wordDocument(const char* item)
    {
        w().menuItem(QLatin1String(item)).setVisible(true);
        ui.queue(dir.filePath(QLatin1String(item)));
        click(item);
        return office::WordDocument::open(dir.filePath(QLatin1String(item) + u".docx"_s));
    }
    QString counter(const char* name) const
    {
        QFile f(data(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readLine()).trimmed() : u"?"_s;
    }
    std::vector<QStringList> gridSnapshot() const
    {
        std::vector<QStringList> rows;
        for (int r = 0; r < grid().rowCount(); ++r) rows.push_back(QStringList(grid().rowCells(r)) << QString::number(grid().rowHeight(r)));
        return rows;
    }
};
