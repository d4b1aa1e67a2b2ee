#include "gui/qt_ui.h"

#include <gtest/gtest.h>

namespace {

TEST(QtUiTest, FileFiltersBecomeQtNameFiltersListingTheRealPatterns)
{
    struct Case {
        QString filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"Таблицы (*.inf)|*.inf|Все файлы (*.*)|*.*", {"Таблицы (*.inf)", "Все файлы (*.*)"}},
        {"Книги Excel|*.xls;*.xlsx", {"Книги Excel (*.xls *.xlsx)"}},
        // Parentheses without patterns are part of the description.
        {"Excel 97 (2003)|*.xls", {"Excel 97 (2003) (*.xls)"}},
        // What is listed is the pattern, whatever the description says.
        {"Сметы (*.txt)|*.smt", {"Сметы (*.smt)"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(gui::qtNameFilters(c.filter), c.expected) << c.filter.toStdString();
}

TEST(QtUiTest, DefaultExtensionIsAddedOnlyToNamesWithoutOne)
{
    struct Case {
        QString name, ext, expected;
    };
    const Case cases[] = {
        {"/tmp/smeta", "inf", "/tmp/smeta.inf"},
        {"/tmp/smeta", ".inf", "/tmp/smeta.inf"},
        {"/tmp/smeta.txt", "inf", "/tmp/smeta.txt"},
        {"/tmp/v1.2/smeta", "inf", "/tmp/v1.2/smeta.inf"},
        {"/tmp/smeta", "", "/tmp/smeta"},
    };
    for (const Case& c : cases) EXPECT_EQ(gui::withDefaultExt(c.name, c.ext), c.expected) << c.name.toStdString();
}

}  // namespace
