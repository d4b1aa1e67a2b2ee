/*
 * Fills a grid with the title, last-write time and path of each settings file. One constant table
 * ties an enum value to its title and relative name, and the same value is the file's grid row, so
 * enum, table and row count must change together. The page has to be built first, because filling
 * and recording look the grid up by name. Both format times through FileTimeText, so an unchanged
 * file yields the same text again.
 */
#include "settings/settings_files.h"

#include "estimate/grid_routines.h"
#include "util/error.h"
#include "util/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace settings {

namespace {

struct FileRow {
    SettingsFile file;
    const char16_t* title;
    const char16_t* name;
};

// The price-list file keeps the lower-case name the grid has always shown.
constexpr FileRow kRows[] = {
    {SettingsFile::Prices, u"Стоимость", u"Data\\setkos.inf"},
    {SettingsFile::MaterialCosts, u"Мат. затраты", u"Data\\setzak.inf"},
    {SettingsFile::Coefficients, u"Коэфициенты", u"Data\\setkof.inf"},
    {SettingsFile::Standards, u"Стандарты", u"Data\\setset.inf"},
    {SettingsFile::PriceList, u"Коэф. прайса", u"Data\\setprays.inf"},
};

const FileRow& rowOf(SettingsFile file)
{
    // The enum starts at 1 and the table at 0, so kRows must stay in enum order: Coefficients (3)
    // reads kRows[2].
    return kRows[static_cast<int>(file) - 1];
}

QString longTimeFormat(const QLocale& locale)
{
    // Qt's long formats may carry the time zone, which a file time never had.
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Drops each run of "t" with the blanks before it: "HH:mm:ss tttt" becomes "HH:mm:ss".
    format.remove(QRegularExpression(u"\\s*t+"_s));
    return format.trimmed();
}

}  // namespace

QString settingsFileName(SettingsFile file)
{
    return QString::fromUtf16(rowOf(file).name);
}

QString settingsFilePath(const QString& programFolder, SettingsFile file)
{
    return QDir::toNativeSeparators(util::resolvePath(programFolder, settingsFileName(file)));
}

QString FileTimeText(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        throw util::FileError(u"Не удалось открыть файл \"%1\""_s.arg(path));
    }
    const QDateTime modified = QFileInfo(file).lastModified();
    file.close();
    const QTime t = modified.time();
    // Rounds down to an even second: 10:00:03 gives 10:00:02.
    const QTime even(t.hour(), t.minute(), t.second() - t.second() % 2);
    // The program's windows are Russian whatever the system's language: its short date and long time.
    const QLocale locale(QLocale::Russian, QLocale::Russia);
    QString text = locale.toString(modified.date(), QLocale::ShortFormat);
    // Tested after the rounding, so 00:00:01 also shows the date alone.
    if (even != QTime(0, 0)) text += u' ' + locale.toString(even, longTimeFormat(locale));
    return text;
}

void buildSettingsFilesPage(forms::Form& window, forms::TabSheet& page)
{
    auto& heading = window.add<forms::Panel>(u"sTabSheet24Heading1"_s, &page);
    heading.setCaption(u"Таблица последних изменений цен и настроек."_s);
    auto& grid = window.add<forms::StringGrid>(u"TabIzm"_s, &heading);
    grid.setColCount(3);
    // The title row plus one row for each SettingsFile value.
    grid.setRowCount(6);
    grid.setFixedCols(0);
    grid.setFixedRows(1);
}

void FillSettingsFilesGrid(forms::Form& window, const QString& programFolder, const forms::Ui& ui)
{
    auto& grid = window.grid(u"TabIzm"_s);
    grid.setRowCells(0, {u"Назначение файла"_s, u"Последнее изменение"_s, u"Путь к файлу"_s});
    for (const FileRow& row : kRows) {
        const QString path = settingsFilePath(programFolder, row.file);
        QString time;
        try {
            time = FileTimeText(path);
        } catch (const util::FileError&) {
            // Reported with the loading of the settings; the row waits for the file.
        }
        grid.setRowCells(static_cast<int>(row.file), {QString::fromUtf16(row.title), time, path});
    }
    // Runs last, so that the widths are fitted to the filled cells.
    for (int c = 0; c < grid.colCount(); ++c) estimate::FitColumnWidth(grid, c, ui);
}

void RecordFileTime(forms::Form& window, SettingsFile file, const QString& path)
{
    auto& grid = window.grid(u"TabIzm"_s);
    const int row = static_cast<int>(file);
    // A FileError from here reaches the caller with both cells still unchanged.
    grid.setCell(1, row, FileTimeText(path));
    grid.setCell(2, row, path);
}

}  // namespace settings
