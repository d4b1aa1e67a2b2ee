#include "gui/qt_ui.h"

#include "gui/held_updates.h"
#include "gui/screen_fit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace gui {

namespace {

struct ButtonInfo {
    forms::MsgButton button;
    QMessageBox::StandardButton standard;
    const char* text;
};

// Qt's own button texts are English unless a translation is loaded; the program speaks Russian.
const ButtonInfo kButtons[] = {
    {forms::Ok, QMessageBox::Ok, "OK"},
    {forms::Yes, QMessageBox::Yes, "&Да"},
    {forms::No, QMessageBox::No, "&Нет"},
    {forms::Cancel, QMessageBox::Cancel, "Отмена"},
    {forms::Abort, QMessageBox::Abort, "&Прервать"},
    {forms::Retry, QMessageBox::Retry, "П&овторить"},
    {forms::Ignore, QMessageBox::Ignore, "Про&пустить"},
};

QMessageBox::Icon iconOf(forms::MessageKind kind)
{
    switch (kind) {
    case forms::MessageKind::Plain: return QMessageBox::NoIcon;
    case forms::MessageKind::Information: return QMessageBox::Information;
    case forms::MessageKind::Warning: return QMessageBox::Warning;
    case forms::MessageKind::Error: return QMessageBox::Critical;
    case forms::MessageKind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// What a box closed without a button press answers: the most cautious button it has.
forms::MsgButton closedAnswer(int buttons)
{
    for (forms::MsgButton b : {forms::Cancel, forms::No, forms::Abort, forms::Ignore, forms::Ok}) {
        if (buttons & b) return b;
    }
    return forms::Ok;
}

std::optional<forms::SaveChoice> runFileDialog(const forms::FileDialog& d, bool save)
{
    QFileDialog dialog(QApplication::activeWindow(), d.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Ui::saveFileAndType asks before a file is replaced, about the file the command writes ("Смета"
    // saves "Смета.inf"); the dialog's own question would be a second one, about another name.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtNameFilters(d.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!d.folder.isEmpty()) dialog.setDirectory(d.folder);
    if (!d.fileName.isEmpty()) dialog.selectFile(d.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    const int type = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    QString ext = d.defaultExt;
    // Where a save offers several file types, a name typed without one takes the chosen type's.
    if (save && ext.isEmpty() && filters.size() > 1) {
        static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)"));
        const auto m = pattern.match(dialog.selectedNameFilter());
        if (m.hasMatch()) ext = m.captured(1);
    }
    return forms::SaveChoice{withDefaultExt(files.first(), ext), type > 0 ? type : 1};
}

// The height a message box takes for the text it holds, worked out as the box does when it appears: a
// text wider than half the screen (at most 500 pixels) is wrapped to that width.
int heightOnScreen(QMessageBox& box, int screenWidth)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QLayout* layout = box.layout();
    if (!label || !layout) return 0;
    const int wrapWidth = std::min(screenWidth / 2, 500);
    label->setWordWrap(false);
    int width = layout->totalMinimumSize().width();
    if (width > wrapWidth) {
        label->setWordWrap(true);
        width = std::max(wrapWidth, layout->totalMinimumSize().width());
    }
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalMinimumSize().height();
}

// The box of a message with its icon, title and buttons, its text not yet set.
void prepareBox(QMessageBox& box, const forms::Message& m)
{
    const int buttons = m.buttons ? m.buttons : forms::Ok;
    box.setIcon(iconOf(m.kind));
    box.setWindowTitle(m.caption.isEmpty() ? QCoreApplication::applicationName() : m.caption);
    // Texts are plain: a "<" in a message must not turn it into HTML.
    box.setTextFormat(Qt::PlainText);
    bool first = true;
    for (const ButtonInfo& b : kButtons) {
        if (!(buttons & b.button)) continue;
        QPushButton* pb = box.addButton(b.standard);
        pb->setText(QString::fromUtf8(b.text));
        if (first) box.setDefaultButton(pb);
        first = false;
    }
}

// Whether a text in the prepared box lets it lie on the screen with its buttons; any text does where
// the screen is not known.
std::function<bool(const QString&)> screenFit(QMessageBox& box)
{
    const QRect area = availableArea(box);
    const QMargins frame = expectedFrame(box);
    const int room = area.height() - frame.top() - frame.bottom();
    return [&box, area, room](const QString& text) {
        if (area.isEmpty()) return true;
        box.setText(text);
        return heightOnScreen(box, area.width()) <= room;
    };
}

QString plainLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

}  // namespace

QString cutToFit(const QString& text, const std::function<bool(const QString&)>& fits)
{
    if (fits(text)) return text;
    QStringList lines = text.split(QLatin1Char('\n'));
    // A single line has nothing between its first and last to leave out.
    if (lines.size() < 2) return text;
    const QString head = lines.takeFirst();
    const QString closing = lines.takeLast();
    std::vector<forms::MessageLine> between;
    for (const QString& line : lines) between.push_back({line, 1});
    return forms::fitMessage(head, between, closing, [](int n) { return QStringLiteral("… и еще %1").arg(n); }, fits);
}

QFont toQFont(const forms::Font& font)
{
    QFont f(font.family);
    f.setPixelSize(std::max(1, font.pixelHeight));
    f.setBold(font.bold);
    return f;
}

QStringList qtNameFilters(const QString& filter)
{
    // Qt reads the patterns from the last parenthesised group of a filter's text, so a
    // description's own "(*.x)" is replaced by the patterns the filter really lists.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (patterns.isEmpty()) continue;
        result << description.trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')).trimmed()
                      + QLatin1Char(')');
    }
    return result;
}

QString withDefaultExt(const QString& fileName, const QString& defaultExt)
{
    QString ext = defaultExt;
    while (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    if (ext.isEmpty() || fileName.isEmpty()) return fileName;
    if (QFileInfo(fileName).fileName().contains(QLatin1Char('.'))) return fileName;
    return fileName + QLatin1Char('.') + ext;
}

void QtUi::refuseKey()
{
    QApplication::beep();
}

bool QtUi::fitsOnScreen(const forms::Message& m) const
{
    QMessageBox box(QApplication::activeWindow());
    prepareBox(box, m);
    return screenFit(box)(plainLines(m.text));
}

forms::MsgButton QtUi::message(const forms::Message& m)
{
    const int buttons = m.buttons ? m.buttons : forms::Ok;
    const detail::WaitingForUser waiting;
    QMessageBox box(QApplication::activeWindow());
    prepareBox(box, m);
    // A message taller than the screen would have its buttons below it: it lists what the screen holds.
    box.setText(cutToFit(plainLines(m.text), screenFit(box)));
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const ButtonInfo& b : kButtons) {
        if (b.standard == pressed && (buttons & b.button)) return b.button;
    }
    return closedAnswer(buttons);
}

std::optional<QString> QtUi::showOpenDialog(const forms::FileDialog& d)
{
    const detail::WaitingForUser waiting;
    const auto chosen = runFileDialog(d, false);
    return chosen ? std::optional<QString>(chosen->fileName) : std::nullopt;
}

std::optional<forms::SaveChoice> QtUi::showSaveDialog(const forms::FileDialog& d)
{
    const detail::WaitingForUser waiting;
    return runFileDialog(d, true);
}

QDateTime QtUi::now() const
{
    return QDateTime::currentDateTime();
}

const QFontMetrics& QtUi::metrics(const forms::Font& font) const
{
    if (!m_font || m_font->family != font.family || m_font->pixelHeight != font.pixelHeight
        || m_font->bold != font.bold) {
        m_font = font;
        m_metrics.emplace(toQFont(font));
        m_widths.clear();
    }
    return *m_metrics;
}

int QtUi::textWidth(const QString& text, const forms::Font& font) const
{
    const QFontMetrics& fm = metrics(font);
    if (const auto known = m_widths.constFind(text); known != m_widths.cend()) return *known;
    if (m_widths.size() >= maxKnownWidths) m_widths.clear();
    const int width = fm.horizontalAdvance(text);
    m_widths.insert(text, width);
    return width;
}

int QtUi::textHeight(const QString&, const forms::Font& font) const
{
    return metrics(font).height();
}

}  // namespace gui
