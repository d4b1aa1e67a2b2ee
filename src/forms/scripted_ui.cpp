#include "forms/scripted_ui.h"

#include <QRegularExpression>

#include <algorithm>

namespace forms {

namespace {

QString kindName(MessageKind k)
{
    switch (k) {
    case MessageKind::Plain: return QStringLiteral("message");
    case MessageKind::Information: return QStringLiteral("information");
    case MessageKind::Warning: return QStringLiteral("warning");
    case MessageKind::Error: return QStringLiteral("error");
    case MessageKind::Confirmation: return QStringLiteral("question");
    }
    return {};
}

QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    return text;
}

const std::pair<MsgButton, const char*> kButtonNames[] = {
    {Ok, "ok"}, {Cancel, "cancel"}, {Yes, "yes"}, {No, "no"}, {Abort, "abort"}, {Retry, "retry"}, {Ignore, "ignore"},
};

}  // namespace

QString buttonName(MsgButton b)
{
    for (const auto& [button, name] : kButtonNames) {
        if (button == b) return QString::fromLatin1(name);
    }
    return {};
}

std::optional<MsgButton> buttonFromName(const QString& name)
{
    for (const auto& [button, text] : kButtonNames) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return button;
    }
    return std::nullopt;
}

QStringList ScriptedUi::messageTexts() const
{
    QStringList texts;
    for (const Shown& s : m_shown) texts << s.message.text;
    return texts;
}

QStringList ScriptedUi::messageLines() const
{
    QStringList lines;
    for (const Shown& s : m_shown) {
        QString line = kindName(s.message.kind);
        if (!s.message.caption.isEmpty()) line += QLatin1Char('[') + s.message.caption + QLatin1Char(']');
        line += QStringLiteral(": ") + oneLine(s.message.text);
        if (s.message.buttons != Ok) line += QStringLiteral(" -> ") + buttonName(s.answer);
        lines << line;
    }
    return lines;
}

QString ScriptedUi::takeAnswer(const QString& what)
{
    if (m_answers.empty()) throw ScriptFailure{QStringLiteral("no answer queued for: ") + oneLine(what)};
    QString a = m_answers.front();
    m_answers.pop_front();
    return a;
}

MsgButton ScriptedUi::message(const Message& m)
{
    MsgButton answer = Ok;
    if (m.buttons != Ok) {
        const QString a = takeAnswer(m.text);
        const auto b = buttonFromName(a);
        if (!b || !(m.buttons & *b)) {
            throw ScriptFailure{QStringLiteral("answer \"%1\" does not fit the box: %2").arg(a, oneLine(m.text))};
        }
        answer = *b;
    }
    m_shown.push_back({m, answer});
    if (whileShown) whileShown(m);
    return answer;
}

std::optional<QString> ScriptedUi::fileAnswer(const FileDialog& d)
{
    m_dialogs << d.title;
    m_dialogFolders << d.folder;
    const QString a = takeAnswer(QStringLiteral("file dialog ") + d.title);
    if (a.compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0) return std::nullopt;
    return a;
}

std::optional<QString> ScriptedUi::showOpenDialog(const FileDialog& d)
{
    return fileAnswer(d);
}

std::optional<SaveChoice> ScriptedUi::showSaveDialog(const FileDialog& d)
{
    std::optional<QString> answer = fileAnswer(d);
    if (!answer) return std::nullopt;
    static const QRegularExpression picked(QStringLiteral("\\|([0-9]+)$"));
    if (const auto m = picked.match(*answer); m.hasMatch()) return SaveChoice{answer->left(m.capturedStart()), m.captured(1).toInt()};
    const QStringList parts = d.filter.split(QLatin1Char('|'));
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        for (const QString& pattern : parts[i].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString suffix = pattern.trimmed().mid(1);  // "*.ods" ends a name in ".ods"
            if (suffix.startsWith(QLatin1Char('.')) && answer->endsWith(suffix, Qt::CaseInsensitive))
                return SaveChoice{*answer, static_cast<int>(i / 2) + 1};
        }
    }
    return SaveChoice{*answer, 1};
}

int ScriptedUi::textWidth(const QString& text, const Font& font) const
{
    return static_cast<int>(text.size()) * (font.bold ? kCharWidth + 1 : kCharWidth);
}

int ScriptedUi::textHeight(const QString&, const Font&) const
{
    return kLineHeight;
}

bool ScriptedUi::fitsOnScreen(const Message& m) const
{
    const int wrap = std::min(m_screen.width() / 2, 500);
    int lines = 0;
    for (const QString& line : QString(m.text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'))) {
        const int width = static_cast<int>(line.size()) * kCharWidth;
        lines += std::max(1, (width + wrap - 1) / wrap);
    }
    constexpr int boxFrame = 80;
    return lines * kLineHeight + boxFrame <= m_screen.height();
}

}  // namespace forms
