/*
 * Gives data grids their titles, visible columns, number formats and widths from flat lists of
 * texts. ApplyGridLayout checks a list's length against the grid's fields, sets up each column
 * from its three texts and ends in FitDataGridColumns, which measures the new titles and the
 * values. Matching goes by position alone: field names are never compared, so a list must keep the
 * column order of the query behind its grid, and a column added there needs a triplet at the same
 * place here.
 */
#include "db/grid_layouts.h"

#include "forms/data_grid.h"
#include "forms/ui.h"
#include "util/error.h"
#include "util/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace db {

const QStringList PriceCoefficientLayout = {
    u"id"_s, u"0"_s, u""_s,
    u"idizd"_s, u"0"_s, u""_s,
    u"От, мм"_s, u"-1"_s, u""_s,
    u"До, мм"_s, u"-1"_s, u""_s,
    u"Коэффициент"_s, u"-1"_s, u"0.##"_s,
};

const QStringList ProductListLayout = {
    u"id"_s, u"0"_s, u""_s,
    u"Наименование"_s, u"-1"_s, u""_s,
};

const QStringList LabourCategoryLayout = {
    u"id"_s, u"0"_s, u""_s,
    u"Наименование"_s, u"-1"_s, u""_s,
    u"руб."_s, u"-1"_s, u""_s,
};

// The second id stands last here but second in PriceCoefficientLayout, so the two lists are not
// interchangeable although both describe five fields.
const QStringList LabourCoefficientLayout = {
    u"id"_s, u"0"_s, u""_s,
    u"От, мм"_s, u"-1"_s, u""_s,
    u"До, мм"_s, u"-1"_s, u""_s,
    u"Коэффиц."_s, u"-1"_s, u"0.##"_s,
    u"idkat"_s, u"0"_s, u""_s,
};

const QStringList UsersLayout = {
    u"id"_s, u"0"_s, u""_s,
    u"Фамилия, Имя"_s, u"-1"_s, u""_s,
    u"Пароль"_s, u"-1"_s, u""_s,
    u"dostup"_s, u"0"_s, u""_s,
    u"Доступ"_s, u"-1"_s, u""_s,
    u"idver"_s, u"0"_s, u""_s,
};

const QStringList ProductAccessLayout = {
    u"id"_s, u"0"_s, u""_s,
    u"pageind"_s, u"0"_s, u""_s,
    u"Изделие"_s, u"-1"_s, u""_s,
    u"Запрет доступа"_s, u"-1"_s, u""_s,
};

const QStringList ClientLayout = {
    u"id"_s, u"0"_s, u""_s,
    u"Наименование клиента"_s, u"-1"_s, u""_s,
    u"наим"_s, u"0"_s, u""_s,
    u"adr"_s, u"0"_s, u""_s,
    u"Скидка до, %"_s, u"-1"_s, u""_s,
    u"Сумма, руб."_s, u"-1"_s, u""_s,
    u"Скидка после, %"_s, u"-1"_s, u""_s,
    u"Скидка на воздух., %"_s, u"-1"_s, u""_s,
    u"Скидка на фасон., %"_s, u"-1"_s, u""_s,
    u"Условие сумма"_s, u"0"_s, u""_s,
    u"Условие изделие"_s, u"0"_s, u""_s,
};

const QStringList CompanyLayout = {
    u"id"_s, u"0"_s, u""_s,
    u"Наименование компании"_s, u"-1"_s, u""_s,
    u"Скидка/Наценка на Воздух., %"_s, u"-1"_s, u""_s,
    u"Скидка/Наценка на Фасан., %"_s, u"-1"_s, u""_s,
    u"Описание 1"_s, u"0"_s, u""_s,
    u"Описание 2"_s, u"0"_s, u""_s,
};

// Same six fields in the same order as CompanyLayout; only the last two, hidden there, are shown
// here.
const QStringList CompanyDetailLayout = {
    u"id"_s, u"0"_s, u""_s,
    u"Наименование компании"_s, u"-1"_s, u""_s,
    u"Скидка/Наценка на Воздух., %"_s, u"-1"_s, u""_s,
    u"Скидка/Наценка на Фасан., %"_s, u"-1"_s, u""_s,
    u"Описание 1"_s, u"-1"_s, u""_s,
    u"Описание 2"_s, u"-1"_s, u""_s,
};

const QStringList CategoryLayout = {
    u"id"_s, u"0"_s, u""_s,
    u"Категория"_s, u"-1"_s, u""_s,
    u"idkat"_s, u"0"_s, u""_s,
};

const QStringList GoodsListLayout = {
    u"идсп"_s, u"0"_s, u""_s,
    u"Наименование"_s, u"-1"_s, u""_s,
    u"1ед/руб."_s, u"0"_s, u"0.00"_s,
    u"Себест. 1ед/руб."_s, u"0"_s, u"0.00"_s,
    u"Вес"_s, u"0"_s, u"0.###"_s,
    u"Объем"_s, u"0"_s, u"0.###"_s,
    u"kodMat"_s, u"0"_s, u""_s,
    u"Artik"_s, u"0"_s, u""_s,
    u"idk"_s, u"0"_s, u""_s,
    u"ided"_s, u"0"_s, u""_s,
    u"dopint"_s, u"0"_s, u""_s,
    u"dopstr"_s, u"0"_s, u""_s,
    u"imgObor"_s, u"0"_s, u""_s,
    u"pdf"_s, u"0"_s, u""_s,
    u"plnizd"_s, u"0"_s, u""_s,
    u"id"_s, u"0"_s, u""_s,
    u"Ед."_s, u"0"_s, u""_s,
    u"idedin"_s, u"0"_s, u""_s,
    u"idkat"_s, u"0"_s, u""_s,
    u"naim kat"_s, u"0"_s, u""_s,
    u"dopKat"_s, u"0"_s, u""_s,
};

// Runs parallel to GoodsListLayout, 21 triplets each, but shows seven columns where that list
// shows only the name. The eleventh field, hidden there as dopint, has a title and is shown here.
const QStringList CatalogueGoodsLayout = {
    u"идсп"_s, u"0"_s, u""_s,
    u"Наименование"_s, u"-1"_s, u""_s,
    u"Стоим. 1ед/руб."_s, u"-1"_s, u"0.00"_s,
    u"Себест. 1ед/руб."_s, u"-1"_s, u"0.00"_s,
    u"Вес, 1ед/кг"_s, u"-1"_s, u"0.###"_s,
    u"Объем, 1ед/м3"_s, u"-1"_s, u"0.###"_s,
    u"kodMat"_s, u"0"_s, u""_s,
    u"Artik"_s, u"0"_s, u""_s,
    u"idk"_s, u"0"_s, u""_s,
    u"ided"_s, u"0"_s, u""_s,
    u"ФОТ, 1ед/руб."_s, u"-1"_s, u""_s,
    u"dopstr"_s, u"0"_s, u""_s,
    u"imgObor"_s, u"0"_s, u""_s,
    u"pdf"_s, u"0"_s, u""_s,
    u"plnizd"_s, u"0"_s, u""_s,
    u"id"_s, u"0"_s, u""_s,
    u"Един."_s, u"-1"_s, u""_s,
    u"idedin"_s, u"0"_s, u""_s,
    u"idkat"_s, u"0"_s, u""_s,
    u"naim kat"_s, u"0"_s, u""_s,
    u"dopKat"_s, u"0"_s, u""_s,
};

// The blanks at the end of some titles count: FitDataGridColumns passes titles to the width
// measurement untrimmed, unlike the values.
const QStringList OrderJournalLayout = {
    u"id"_s, u"0"_s, u""_s,
    u"Дата"_s, u"-1"_s, u""_s,
    u"Номер     "_s, u"-1"_s, u""_s,
    u"Состояние     "_s, u"-1"_s, u""_s,
    u"Контрагент     "_s, u"-1"_s, u""_s,
    u"Сумма, руб.     "_s, u"-1"_s, u"0.00"_s,
    u"Площадь, м2"_s, u"-1"_s, u"0.###"_s,
    u"filenameZ"_s, u"0"_s, u""_s,
    u"state"_s, u"0"_s, u""_s,
};

namespace {

// Blanks and control characters at either end of a display text do not widen its column.
QString trimmedText(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 0x20) ++first;
    while (last > first && text[last - 1].unicode() <= 0x20) --last;
    // With " 12 " first stops at 1 and last at 3, which leaves "12". A text of blanks only ends
    // with first equal to last and gives an empty text.
    return text.mid(first, last - first);
}

}  // namespace

void FitDataGridColumns(forms::DataGrid& grid, const forms::Ui& ui)
{
    for (int f = 0; f < grid.fieldCount(); ++f) {
        int width = ui.textWidth(grid.column(f).title, grid.titleFont()) + 5;
        if (grid.active()) {
            for (int r = 0; r < grid.rowCount(); ++r) {
                // The width only grows from the title's: a title of 40 pixels starts it at 45, a
                // value of 62 raises it to 67, and a later one of 55 leaves it there.
                width = std::max(width, ui.textWidth(trimmedText(grid.displayText(r, f)), grid.font()) + 5);
            }
        }
        grid.setColumnWidth(f, width);
    }
}

void ApplyGridLayout(forms::DataGrid& grid, const QStringList& layout, const forms::Ui& ui)
{
    // Tested before any column is touched, so a refused layout leaves the grid as it was. Five
    // fields need 15 texts; with 14 the message reports 4 of 5. Surplus triplets pass and are
    // ignored.
    if (layout.size() < 3 * grid.fieldCount()) {
        throw util::Error(u"Раскладка столбцов таблицы %1 описывает %2 полей из %3"_s.arg(grid.name())
                              .arg(layout.size() / 3)
                              .arg(grid.fieldCount()));
    }
    for (int f = 0; f < grid.fieldCount(); ++f) {
        grid.setColumnTitle(f, layout[3 * f]);
        grid.setColumnVisible(f, util::toBool(layout[3 * f + 1]));
        // An empty format text makes no call, so it does not clear a format the column already
        // has.
        if (!layout[3 * f + 2].isEmpty()) grid.setColumnFormat(f, layout[3 * f + 2]);
    }
    // Must come last, since the widths are measured from the titles set above.
    FitDataGridColumns(grid, ui);
}

}  // namespace db
