#include "tools/scenario.h"

#include "test_support/server_databases.h"

#include "admin/administration.h"
#include "app/main_window.h"
#include "calc/install.h"
#include "documents/documents.h"
#include "db/databases.h"
#include "ductsec/ductsec_window.h"
#include "forms/keyboard.h"
#include "forms/scripted_ui.h"
#include "util/error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

using namespace Qt::StringLiterals;

namespace scenario {

namespace {

struct Failure {
    QString text;
};

bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to)) return false;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target)) return false;
        } else if (!QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}

class Runner {
public:
    Runner(const QString& programFolder, std::ostream& out) : m_programFolder(programFolder), m_out(out) {}

    void line(const QString& text);
    void finish();

private:
    // The main window of Stavlo, for the lines that act on the estimate itself.
    app::MainWindow& window()
    {
        if (!m_window) {
            if (!m_forms.empty()) throw Failure{u"%1 has no estimate"_s.arg(m_forms.front()->className())};
            notOpen();
        }
        return *m_window;
    }
    [[noreturn]] static void notOpen()
    {
        throw Failure{u"the window is not open yet: start the script with a \"mode\" line (or \"program Ductsec\")"_s};
    }
    forms::Form& formOf(const QString& qualified, QString& name);
    forms::Control& control(const QString& qualified);
    template <class T>
    T& as(const QString& qualified, const char* what)
    {
        auto* c = dynamic_cast<T*>(&control(qualified));
        if (!c) throw Failure{u"\"%1\" is not %2"_s.arg(qualified, QString::fromLatin1(what))};
        return *c;
    }
    void userAction(const std::function<void()>& action) { forms::runCommand(m_ui, action); }
    void print(const QString& s) { m_out << s.toStdString() << '\n'; }
    void dumpControl(const QString& qualified);
    void dumpGridRows(const QString& name, const forms::StringGrid& grid, bool withHeights);
    // The keyboard lines: "key NAME KEY", "clipboard TEXT" and "focus"; false for other lines.
    bool keyboardLine(const QString& command, const QString& rest);

    QString m_programFolder;
    std::ostream& m_out;
    forms::ScriptedUi m_ui;
    std::unique_ptr<app::MainWindow> m_window;
    std::unique_ptr<admin::Administration> m_admin;  // after the window: it goes first
    std::unique_ptr<calc::Calculators> m_calculators;
    std::unique_ptr<documents::Documents> m_documents;
    std::unique_ptr<ductsec::DuctsecWindow> m_ductsec;
    // The open windows; the first is the one unqualified names belong to.
    std::vector<forms::Form*> m_forms;
    // What Ctrl+V pastes.
    QString m_clipboard;
};

int toInt(const QString& s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok) throw Failure{u"\"%1\" is not a whole number"_s.arg(s)};
    return v;
}

forms::Form& Runner::formOf(const QString& qualified, QString& name)
{
    const qsizetype dot = qualified.indexOf(u'.');
    name = dot < 0 ? qualified : qualified.mid(dot + 1);
    if (m_forms.empty()) notOpen();
    if (dot < 0) return *m_forms.front();
    const QString formName = qualified.left(dot);
    for (forms::Form* form : m_forms) {
        if (form->className() == formName) return *form;
    }
    throw Failure{u"no window \"%1\""_s.arg(formName)};
}

forms::Control& Runner::control(const QString& qualified)
{
    QString name;
    forms::Form& form = formOf(qualified, name);
    if (!form.has(name)) throw Failure{u"no control \"%1\" in %2"_s.arg(name, form.className())};
    return form.control(name);
}

void Runner::dumpGridRows(const QString& name, const forms::StringGrid& grid, bool withHeights)
{
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList fields;
        if (!name.isEmpty()) fields << name;
        fields << QString::number(r);
        if (withHeights) fields << QString::number(grid.rowHeight(r));
        fields << grid.rowCells(r);
        print(fields.join(u'\t'));
    }
}

void Runner::dumpControl(const QString& qualified)
{
    QString name;
    forms::Form& form = formOf(qualified, name);
    if (name == form.className() && !form.has(name)) {
        print(name + u'\t' + form.caption());
        return;
    }
    forms::Control& c = control(qualified);
    using forms::Kind;
    switch (c.kind()) {
    case Kind::Edit: print(name + u'\t' + static_cast<forms::Edit&>(c).text()); break;
    case Kind::Memo: print(name + u'\t' + static_cast<forms::Memo&>(c).lines().join(u"\\n"_s)); break;
    case Kind::CheckBox: print(name + u'\t' + (static_cast<forms::CheckBox&>(c).checked() ? u"1"_s : u"0"_s)); break;
    case Kind::RadioButton:
        print(name + u'\t' + (static_cast<forms::RadioButton&>(c).checked() ? u"1"_s : u"0"_s));
        break;
    case Kind::ComboBox: {
        auto& combo = static_cast<forms::ComboBox&>(c);
        print(name + u'\t' + QString::number(combo.itemIndex()) + u'\t' + combo.text());
        break;
    }
    case Kind::ListBox: {
        auto& list = static_cast<forms::ListBox&>(c);
        print(name + u'\t' + QString::number(list.itemIndex()) + u'\t' + list.items().join(u'|'));
        break;
    }
    case Kind::StringGrid: dumpGridRows(name, static_cast<forms::StringGrid&>(c), false); break;
    case Kind::Timer: print(name + u'\t' + (c.enabled() ? u"1"_s : u"0"_s)); break;
    case Kind::Image: print(name + u'\t' + static_cast<forms::Image&>(c).pictureFile()); break;
    default:
        if (auto* captioned = dynamic_cast<forms::Captioned*>(&c)) print(name + u'\t' + captioned->caption());
        else print(name);
    }
}

bool Runner::keyboardLine(const QString& command, const QString& rest)
{
    if (command == u"clipboard") {
        m_clipboard = rest;
        return true;
    }
    if (command == u"focus") {
        if (m_forms.empty()) notOpen();
        const forms::Control* focused = m_forms.front()->focused();
        print(u"focus\t"_s + (focused ? focused->name() : QString()));
        return true;
    }
    if (command != u"key") return false;
    const QString target = rest.section(u' ', 0, 0);
    const QString name = rest.section(u' ', 1);
    if (target.isEmpty() || name.isEmpty()) throw Failure{u"\"key\" needs a control and a key"_s};
    forms::Control& c = control(target);
    const std::optional<forms::Key> key = forms::keyNamed(name, m_clipboard);
    if (!key) throw Failure{u"unknown key \"%1\""_s.arg(name)};
    userAction([&] { forms::deliverKey(c, *key); });
    return true;
}

void Runner::line(const QString& raw)
{
    const QString text = raw.trimmed();
    if (text.isEmpty() || text.startsWith(u'#')) return;
    const QString command = text.section(u' ', 0, 0);
    const QString rest = text.section(u' ', 1);
    const QStringList args = rest.split(u' ', Qt::SkipEmptyParts);
    const auto need = [&](int n) {
        if (args.size() < n) throw Failure{u"\"%1\" needs %2 argument(s)"_s.arg(command).arg(n)};
    };

    if (command == u"program") {
        need(1);
        if (args[0] == u"Ductsec") {
            if (!m_forms.empty()) throw Failure{u"the program is chosen once, at the start"_s};
            m_ductsec = std::make_unique<ductsec::DuctsecWindow>(m_ui);
            m_forms.push_back(m_ductsec.get());
            m_ductsec->FormShow();
        } else if (args[0] != u"Stavlo") {
            throw Failure{u"program \"%1\" is not available"_s.arg(args[0])};
        }
    } else if (command == u"mode") {
        need(1);
        if (m_ductsec) throw Failure{u"Ductsec has no access mode"_s};
        if (m_window) throw Failure{u"the mode is set once, at the start"_s};
        if (args[0] != app::kFullMode && args[0] != app::kLimitedMode) throw Failure{u"unknown mode \"%1\""_s.arg(args[0])};
        app::Session session;
        session.programFolder = m_programFolder;
        session.accessMode = args[0];
        session.rightsLevel = true;
        m_window = std::make_unique<app::MainWindow>(m_ui, session);
        // Autosaves go under the copied program folder, never into the user's own folders.
        m_window->programFilesDir = m_programFolder + u"ProgramFiles"_s;
        m_forms.push_back(m_window.get());
        m_admin = admin::installAdministration(*m_window);
        m_calculators = calc::installCalculators(*m_window);
        m_documents = documents::installDocuments(*m_window);
        m_window->firstShow();
    } else if (command == u"set") {
        need(1);
        auto& edit = as<forms::Edit>(args[0], "an edit");
        const QString value = rest.section(u' ', 1);
        userAction([&] { edit.setText(value); });
    } else if (command == u"check") {
        need(2);
        const bool on = args[1] == u"1";
        if (!on && args[1] != u"0") throw Failure{u"check takes 0 or 1"_s};
        forms::Control& c = control(args[0]);
        if (auto* box = dynamic_cast<forms::CheckBox*>(&c)) userAction([&] { box->setChecked(on); });
        else if (auto* radio = dynamic_cast<forms::RadioButton*>(&c)) userAction([&] { radio->setChecked(on); });
        else throw Failure{u"\"%1\" is not a check box or radio button"_s.arg(args[0])};
    } else if (command == u"select") {
        need(2);
        auto& combo = as<forms::ComboBox>(args[0], "a combo box");
        const int index = toInt(args[1]);
        if (index < 0 || index >= combo.items().size()) {
            throw Failure{u"%1 has no item %2"_s.arg(args[0]).arg(index)};
        }
        userAction([&] { combo.userSelect(index); });
    } else if (command == u"cell") {
        need(3);
        auto& grid = as<forms::StringGrid>(args[0], "a string grid");
        const int col = toInt(args[1]);
        const int row = toInt(args[2]);
        if (col < 0 || col >= grid.colCount() || row < 0 || row >= grid.rowCount()) {
            throw Failure{u"%1 has no cell (%2, %3)"_s.arg(args[0]).arg(col).arg(row)};
        }
        const QString value = rest.section(u' ', 3);
        userAction([&] {
            grid.setCell(col, row, value);
            if (grid.onSetEditText) grid.onSetEditText(col, row, value);
        });
    } else if (command == u"pick") {
        need(2);
        auto& grid = window().glavtab();
        const int row = toInt(args[0]);
        const int col = toInt(args[1]);
        if (row < 1 || row >= grid.rowCount() || col < 1 || col >= grid.colCount()) {
            throw Failure{u"the estimate has no cell at row %1, column %2"_s.arg(row).arg(col)};
        }
        userAction([&] {
            grid.setRow(row);
            grid.setCol(col);
        });
    } else if (command == u"click") {
        need(1);
        forms::Control& c = control(args[0]);
        if (auto* button = dynamic_cast<forms::Button*>(&c)) userAction([&] { button->click(); });
        else if (auto* item = dynamic_cast<forms::MenuItem*>(&c)) userAction([&] { item->click(); });
        else if (auto* edit = dynamic_cast<forms::Edit*>(&c)) userAction([&] { if (edit->onClick) edit->onClick(); });
        else throw Failure{u"\"%1\" is not a button, menu item or edit"_s.arg(args[0])};
    } else if (command == u"answer") {
        need(1);
        m_ui.queue(rest);
    } else if (command == u"tick") {
        need(1);
        auto& timer = as<forms::Timer>(args[0], "a timer");
        userAction([&] { timer.tick(); });
    } else if (command == u"sql") {
        need(2);
        db::Databases* databases = window().databases();
        if (!databases) throw Failure{u"sql: the databases are not open"_s};
        const QString statement = rest.section(u' ', 1);
        for (const QString& row : db::runStatement(*databases, args[0], statement)) print(row);
    } else if (command == u"dump") {
        need(1);
        if (args.size() == 1 && args[0] == u"grid") {
            dumpGridRows({}, window().glavtab(), true);
        } else if (args.size() == 1 && args[0] == u"messages") {
            for (const QString& l : m_ui.messageLines()) print(l);
        } else {
            for (const QString& name : args) dumpControl(name);
        }
    } else if (command == u"show") {
        need(1);
        for (const QString& name : args) {
            forms::Control& c = control(name);
            print(name.section(u'.', -1) + u'\t' + (c.visible() ? u"1"_s : u"0"_s) + u'\t'
                  + (c.enabled() ? u"1"_s : u"0"_s));
        }
    } else if (!keyboardLine(command, rest)) {
        throw Failure{u"unknown line \"%1\""_s.arg(command)};
    }
}

void Runner::finish()
{
    if (m_ui.answersLeft()) {
        throw Failure{u"answer \"%1\" was queued but never asked for"_s.arg(m_ui.pendingAnswers().front())};
    }
}

}  // namespace

int run(const QString& dataDir, const QString& script, std::ostream& out, std::ostream& err)
{
    QTemporaryDir programFolder;
    if (!programFolder.isValid() || !copyFolder(dataDir, programFolder.path() + u"/Data"_s)) {
        err << "cannot copy the Data folder " << dataDir.toStdString() << '\n';
        return 1;
    }
    if (onServer()) {
        const QString failed = useServerDatabases(programFolder.path() + u"/Data"_s);
        if (!failed.isEmpty()) {
            err << failed.toStdString() << '\n';
            return 1;
        }
    }
    Runner runner(programFolder.path() + u'/', out);
    const QStringList lines = script.split(u'\n');
    int number = 0;
    try {
        for (const QString& l : lines) {
            ++number;
            runner.line(l);
        }
        runner.finish();
    } catch (const Failure& f) {
        err << "line " << number << ": " << f.text.toStdString() << '\n';
        return 1;
    } catch (const forms::ScriptFailure& f) {
        err << "line " << number << ": " << f.text.toStdString() << '\n';
        return 1;
    } catch (const util::Error& e) {
        err << "line " << number << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace scenario
