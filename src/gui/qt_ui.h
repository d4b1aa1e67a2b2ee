#pragma once

#include "forms/ui.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>

namespace gui {

QFont toQFont(const forms::Font& font);

// "Таблицы (*.inf)|*.inf|Все файлы (*.*)|*.*" as Qt's name filters:
// {"Таблицы (*.inf)", "Все файлы (*.*)"}. The patterns after each '|' decide what is listed.
QStringList qtNameFilters(const QString& filter);

// The file name with ".ext" added when its last part has no extension.
QString withDefaultExt(const QString& fileName, const QString& defaultExt);

// A message's text as the screen holds it: whole while `fits` takes it, otherwise its first and last lines
// with as many of the lines between as fit, from the first, and in place of the rest "… и еще N", N the
// number of lines left out: a closing line such as "the table was not sent" is never lost.
QString cutToFit(const QString& text, const std::function<bool(const QString&)>& fits);

// The Ui service on the screen: Qt message boxes and file dialogs, the system clock and
// real font metrics. Needs a QApplication.
class QtUi : public forms::Ui {
public:
    forms::MsgButton message(const forms::Message& m) override;
    QDateTime now() const override;
    int textWidth(const QString& text, const forms::Font& font) const override;
    int textHeight(const QString& text, const forms::Font& font) const override;
    // Measured as message() measures the box before it shows it.
    bool fitsOnScreen(const forms::Message& m) const override;
    void refuseKey() override;

protected:
    std::optional<QString> showOpenDialog(const forms::FileDialog& d) override;
    std::optional<forms::SaveChoice> showSaveDialog(const forms::FileDialog& d) override;

private:
    const QFontMetrics& metrics(const forms::Font& font) const;

    // Row heights and column widths measure thousands of cells in one font, mostly the same texts
    // again (a recalculation writes each row anew): keep the last font's metrics and what they measured.
    static constexpr qsizetype maxKnownWidths = 50000;
    mutable std::optional<forms::Font> m_font;
    mutable std::optional<QFontMetrics> m_metrics;
    mutable QHash<QString, int> m_widths;
};

}  // namespace gui
