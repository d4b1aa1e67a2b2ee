#include "tools/scenario.h"

#include "test_support/server_databases.h"

#include "app/login_window.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "db/databases.h"
#include "forms/data_grid.h"
#include "ductsec/ductsec_window.h"
#include "forms/keyboard.h"
#include "forms/scripted_ui.h"
#include "forms/tree_view.h"
#include "main/program.h"
#include "office/workbook.h"
#include "settings/settings_files.h"
#include "test_support/user_folders.h"
#include "util/error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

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

// The desktop of the run's user, where the file dialogs start.
QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// A name typed into a file dialog without a folder is taken in the folder the dialog shows: its own,
// or where the last file was chosen, the desktop at first.
class RunUi : public forms::ScriptedUi {
protected:
    std::optional<QString> showOpenDialog(const forms::FileDialog& d) override { return inFolder(ScriptedUi::showOpenDialog(d), d); }
    std::optional<forms::SaveChoice> showSaveDialog(const forms::FileDialog& d) override
    {
        auto chosen = ScriptedUi::showSaveDialog(d);
        if (chosen) chosen->fileName = *inFolder(chosen->fileName, d);
        return chosen;
    }

private:
    static std::optional<QString> inFolder(const std::optional<QString>& name, const forms::FileDialog& d)
    {
        if (!name || QDir::isAbsolutePath(*name)) return name;
        return QDir(d.folder.isEmpty() ? desktopFolder() : d.folder).filePath(*name);
    }
};

class Runner {
public:
    Runner(const QString& programFolder, std::ostream& out) : m_programFolder(programFolder), m_out(out) {}

    // Runs the script's lines in order; lineNumber() tells the line being run.
    void runScript(const QStringList& lines);
    int lineNumber() const { return m_next; }

private:
    void line(const QString& text);
    void finish();
    // Opens Stavlo's main window in an access mode: with full rights, or through the login window.
    void openStavlo(const QString& mode, bool withLogin);
    // A window shown modally: the script's next lines work it until it closes.
    void runModal(forms::Form& form);
    // The user and password of a "login" line, typed into the login window when it appears.
    void logIn(app::LoginWindow& login);
    // Refuses input into a window the user cannot reach: hidden, disabled or behind a modal window.
    void checkReachable(const forms::Form& form, const QString& qualified) const;
    void selectTreeNode(const QString& path);
    // Refuses a menu item the user cannot choose: hidden or disabled, itself or one of its menus.
    static void checkChoosable(const forms::MenuItem& item);
    // "cells FILE CELL...": the cells of a workbook the script has written.
    void dumpWorkbookCells(const QStringList& args);
    // The window of that class name, or nullptr when the name is none.
    forms::Form* windowNamed(const QString& name);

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
        throw Failure{u"the window is not open yet: start the script with a \"mode\" or \"login\" line (or \"program Ductsec\")"_s};
    }
    forms::Form& formOf(const QString& qualified, QString& name);
    forms::Control& control(const QString& qualified);
    // A control the script works as a user does: its window must be within the user's reach.
    forms::Control& input(const QString& qualified);
    template <class T>
    T& as(const QString& qualified, const char* what)
    {
        auto* c = dynamic_cast<T*>(&input(qualified));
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
    RunUi m_ui;
    std::unique_ptr<app::MainWindow> m_window;
    program::Installed m_installed;  // after the window: it goes first
    std::unique_ptr<ductsec::DuctsecWindow> m_ductsec;
    // The program's windows; the first is the one unqualified names belong to.
    std::vector<forms::Form*> m_forms;
    // What Ctrl+V pastes.
    QString m_clipboard;
    // The modal windows now open, the last on top: only it takes input.
    std::vector<forms::Form*> m_modal;
    QStringList m_lines;
    int m_next = 0;
    // The user and password of a "login" line until the login window takes them.
    std::optional<std::pair<QString, QString>> m_login;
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
    if (m_window) {
        for (forms::Form* form : m_window->furtherWindows()) {
            if (form->className() == formName) return *form;
        }
        if (formName == u"sCalculator1"_s) return m_window->window(formName);
    }
    throw Failure{u"no window \"%1\""_s.arg(formName)};
}

forms::Form* Runner::windowNamed(const QString& name)
{
    if (name.contains(u'.') || m_forms.empty() || m_forms.front()->has(name)) return nullptr;
    try {
        QString none;
        return &formOf(name + u'.', none);
    } catch (const Failure&) {
        return nullptr;
    }
}

void Runner::checkReachable(const forms::Form& form, const QString& qualified) const
{
    if (!m_modal.empty() && m_modal.back() != &form) {
        throw Failure{u"\"%1\": %2 takes no input while %3 is open"_s.arg(qualified, form.className(),
                                                                            m_modal.back()->className())};
    }
    if (!form.visible()) throw Failure{u"\"%1\": %2 is not open"_s.arg(qualified, form.className())};
    if (!form.enabled()) {
        QString keeper;
        if (m_window) {
            for (const forms::Form* other : m_window->furtherWindows()) {
                if (other != &form && other->visible() && other->enabled()) keeper = other->className();
            }
        }
        throw Failure{keeper.isEmpty() ? u"\"%1\": %2 is disabled"_s.arg(qualified, form.className())
                                       : u"\"%1\": %2 takes no input while %3 is open"_s.arg(qualified, form.className(), keeper)};
    }
}

void Runner::checkChoosable(const forms::MenuItem& item)
{
    for (const forms::Control* c = &item; c && c->kind() == forms::Kind::MenuItem; c = c->parent()) {
        const QString why = !c->visible() ? u"hidden"_s : !c->enabled() ? u"disabled"_s : QString();
        if (why.isEmpty()) continue;
        if (c == &item) throw Failure{u"%1 is %2"_s.arg(item.name(), why)};
        throw Failure{u"%1 is %2: its menu %3 is %2"_s.arg(item.name(), why, c->name())};
    }
}

forms::Control& Runner::control(const QString& qualified)
{
    QString name;
    forms::Form& form = formOf(qualified, name);
    if (!form.has(name)) throw Failure{u"no control \"%1\" in %2"_s.arg(name, form.className())};
    return form.control(name);
}

forms::Control& Runner::input(const QString& qualified)
{
    forms::Control& c = control(qualified);
    checkReachable(*c.form(), qualified);
    return c;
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
    case Kind::Edit: case Kind::DateEdit: print(name + u'\t' + static_cast<forms::Edit&>(c).text()); break;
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
    case Kind::DataGrid: {
        // The shown columns of every row as the grid shows them, the current row marked.
        auto& grid = static_cast<forms::DataGrid&>(c);
        print(name + u'\t' + QString::number(grid.rowCount()) + u" rows"_s);
        for (int r = 0; r < grid.rowCount(); ++r) {
            QStringList cells;
            for (int f = 0; f < grid.fieldCount(); ++f) {
                if (grid.column(f).visible) cells << grid.displayText(r, f);
            }
            print((r == grid.currentRow() ? u"> "_s : u"  "_s) + cells.join(u'|'));
        }
        break;
    }
    case Kind::Timer: print(name + u'\t' + (c.enabled() ? u"1"_s : u"0"_s)); break;
    // The file's name alone: the Data folder of a run is a temporary one.
    case Kind::Image: print(name + u'\t' + QFileInfo(static_cast<forms::Image&>(c).pictureFile()).fileName()); break;
    case Kind::PageControl: {
        const forms::TabSheet* page = static_cast<forms::PageControl&>(c).activePage();
        print(name + u'\t' + (page ? page->name() + u'\t' + page->caption() : QString()));
        break;
    }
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
    userAction([&] {
        auto* left = c.form() ? dynamic_cast<forms::Edit*>(c.form()->focused()) : nullptr;
        forms::deliverKey(c, *key);
        // A key that moves the focus out of an edit runs its exit handler, as leaving it on screen does.
        if (left && c.form()->focused() != left && left->onExit) left->onExit();
        // The key's release reaches the control that has the focus by then.
        auto* focused = c.form() ? dynamic_cast<forms::Edit*>(c.form()->focused()) : nullptr;
        if (focused && focused->onKeyUp) focused->onKeyUp();
    });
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
            m_ductsec->setVisible(true);
            m_ductsec->FormShow();
        } else if (args[0] != u"Stavlo") {
            throw Failure{u"program \"%1\" is not available"_s.arg(args[0])};
        }
    } else if (command == u"mode") {
        need(1);
        openStavlo(args[0], false);
    } else if (command == u"login") {
        need(1);
        // A password may be empty: "login USER" alone types none.
        m_login = std::pair{args[0], args.size() > 1 ? args[1] : QString()};
        openStavlo(app::kFullMode, true);
    } else if (command == u"close") {
        // The window's close box.
        need(1);
        QString none;
        forms::Form& form = formOf(args[0] + u'.', none);
        checkReachable(form, args[0]);
        userAction([&] {
            if (&form == m_window.get()) m_window->close();
            else form.closeBox();
        });
    } else if (command == u"open") {
        // A window that no command of the program shows (the order journal monitor), shown modally
        // as if a command did; its lines follow until it closes.
        need(1);
        forms::Form* form = windowNamed(args[0]);
        if (!form || form == m_window.get()) throw Failure{u"no window \"%1\""_s.arg(args[0])};
        userAction([&] { m_window->showModal(*form); });
    } else if (command == u"tree") {
        need(1);
        selectTreeNode(rest.trimmed());
    } else if (command == u"set") {
        need(1);
        const QString value = rest.section(u' ', 1);
        forms::Control& c = input(args[0]);
        if (auto* edit = dynamic_cast<forms::Edit*>(&c)) {
            userAction([&] { edit->setText(value); });
        } else if (auto* memo = dynamic_cast<forms::Memo*>(&c)) {
            // "\n" ends a line, as Enter does where the user types; "dump" writes the lines so too.
            userAction([&] { memo->setLines(value.split(u"\\n"_s)); });
        } else {
            throw Failure{u"\"%1\" is not an edit or memo"_s.arg(args[0])};
        }
    } else if (command == u"check") {
        need(2);
        const bool on = args[1] == u"1";
        if (!on && args[1] != u"0") throw Failure{u"check takes 0 or 1"_s};
        forms::Control& c = input(args[0]);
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
        checkReachable(window(), u"pick"_s);
        const int row = toInt(args[0]);
        const int col = toInt(args[1]);
        if (row < 1 || row >= grid.rowCount() || col < 1 || col >= grid.colCount()) {
            throw Failure{u"the estimate has no cell at row %1, column %2"_s.arg(row).arg(col)};
        }
        userAction([&] { grid.moveTo(col, row); });
    } else if (command == u"click") {
        need(1);
        forms::Control& c = input(args[0]);
        if (auto* button = dynamic_cast<forms::Button*>(&c)) userAction([&] { button->click(); });
        else if (auto* item = dynamic_cast<forms::MenuItem*>(&c)) {
            checkChoosable(*item);
            userAction([&] { item->click(); });
        }
        else if (auto* edit = dynamic_cast<forms::Edit*>(&c)) userAction([&] { if (edit->onClick) edit->onClick(); });
        else if (auto* radio = dynamic_cast<forms::RadioButton*>(&c)) userAction([&] { radio->setChecked(true); });
        else throw Failure{u"\"%1\" is not a button, menu item, edit or radio button"_s.arg(args[0])};
    } else if (command == u"answer") {
        need(1);
        m_ui.queue(rest);
    } else if (command == u"tick") {
        need(1);
        // A timer fires whatever window has the user: it is no input.
        auto* timer = dynamic_cast<forms::Timer*>(&control(args[0]));
        if (!timer) throw Failure{u"\"%1\" is not a timer"_s.arg(args[0])};
        userAction([&] { timer->tick(); });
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
    } else if (command == u"cells") {
        need(2);
        dumpWorkbookCells(args);
    } else if (command == u"show") {
        need(1);
        for (const QString& name : args) {
            if (const forms::Form* form = windowNamed(name)) {
                print(name + u'\t' + (form->visible() ? u"1"_s : u"0"_s) + u'\t' + (form->enabled() ? u"1"_s : u"0"_s));
                continue;
            }
            forms::Control& c = control(name);
            print(name.section(u'.', -1) + u'\t' + (c.visible() ? u"1"_s : u"0"_s) + u'\t'
                  + (c.enabled() ? u"1"_s : u"0"_s));
        }
    } else if (!keyboardLine(command, rest)) {
        throw Failure{u"unknown line \"%1\""_s.arg(command)};
    }
}

void Runner::openStavlo(const QString& mode, bool withLogin)
{
    if (m_ductsec) throw Failure{u"Ductsec has no access mode"_s};
    if (m_window) throw Failure{u"the mode is set once, at the start"_s};
    if (mode != app::kFullMode && mode != app::kLimitedMode) throw Failure{u"unknown mode \"%1\""_s.arg(mode)};
    app::Session session;
    session.programFolder = m_programFolder;
    session.accessMode = mode;
    session.rightsLevel = !withLogin;
    m_window = std::make_unique<app::MainWindow>(m_ui, session);
    // Autosaves go under the copied program folder, never into the user's own folders.
    m_window->programFilesDir = m_programFolder + u"ProgramFiles"_s;
    m_window->showModal = [this](forms::Form& form) { runModal(form); };
    m_forms.push_back(m_window.get());
    m_installed = program::installProgram(*m_window);
    if (withLogin) m_window->runCommand([this] { m_window->FormShow(); });
    else m_window->firstShow();
}

void Runner::runModal(forms::Form& form)
{
    form.setVisible(true);
    m_modal.push_back(&form);
    struct Pop {
        std::vector<forms::Form*>& modal;
        ~Pop() { modal.pop_back(); }
    } pop{m_modal};
    if (m_login) {
        if (auto* login = dynamic_cast<app::LoginWindow*>(&form)) logIn(*login);
    }
    while (form.visible()) {
        if (m_next >= m_lines.size()) {
            throw Failure{u"the script ends while %1 is still open"_s.arg(form.className())};
        }
        // The command that opened the window would show a fault of the script as an error box.
        try {
            line(m_lines[m_next++]);
        } catch (const util::Error& e) {
            throw Failure{e.text()};
        }
    }
}

void Runner::logIn(app::LoginWindow& login)
{
    const auto [user, password] = *std::exchange(m_login, std::nullopt);
    auto& users = login.combo(u"sDBLookupComboBox1"_s);
    const qsizetype index = users.items().indexOf(user);
    if (index < 0) throw Failure{u"login: no user \"%1\""_s.arg(user)};
    users.userSelect(static_cast<int>(index));
    login.edit(u"sEdit1"_s).setText(password);
    login.button(u"sButton1"_s).click();
}

void Runner::dumpWorkbookCells(const QStringList& args)
{
    const QString path = QDir(desktopFolder()).filePath(args[0]);
    std::optional<office::Workbook> book;
    try {
        book.emplace(office::Workbook::open(path));
    } catch (const util::Error& e) {
        throw Failure{u"cells: %1"_s.arg(e.text())};
    }
    static const QRegularExpression cellName(u"^([A-Z]+)([1-9][0-9]*)$"_s);
    for (const QString& cell : args.mid(1)) {
        const QRegularExpressionMatch m = cellName.match(cell);
        if (!m.hasMatch()) throw Failure{u"cells: \"%1\" is not a cell such as B7"_s.arg(cell)};
        print(cell + u'\t' + book->text(m.captured(2).toInt(), m.captured(1)));
    }
}

// A path of captions from the top of the product tree; a caption may itself hold a "/", so each
// level takes the child whose caption the rest of the path starts with.
void Runner::selectTreeNode(const QString& path)
{
    forms::TreeView& tree = app::productTree(window());
    checkReachable(window(), u"tree"_s);
    std::function<forms::TreeNode*(const std::vector<std::unique_ptr<forms::TreeNode>>&, const QString&)> find =
        [&](const std::vector<std::unique_ptr<forms::TreeNode>>& nodes, const QString& rest) -> forms::TreeNode* {
        for (const auto& node : nodes) {
            if (rest == node->text()) return node.get();
            const QString prefix = node->text() + u'/';
            if (rest.startsWith(prefix)) {
                if (forms::TreeNode* found = find(node->children(), rest.mid(prefix.size()))) return found;
            }
        }
        return nullptr;
    };
    forms::TreeNode* node = find(tree.topNodes(), path);
    if (!node) throw Failure{u"the product tree has no node \"%1\""_s.arg(path)};
    userAction([&] { tree.select(node); });
}

void Runner::runScript(const QStringList& lines)
{
    m_lines = lines;
    while (m_next < m_lines.size()) line(m_lines[m_next++]);
    finish();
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
    const QString source = QDir(dataDir).absolutePath();
    QTemporaryDir programFolder;
    if (!programFolder.isValid() || !copyFolder(source, programFolder.path() + u"/Data"_s)) {
        err << "cannot copy the Data folder " << dataDir.toStdString() << '\n';
        return 1;
    }
    // A folder without the settings files is no Data folder: say so rather than run on nothing.
    QStringList missing;
    using settings::SettingsFile;
    for (SettingsFile file : {SettingsFile::Prices, SettingsFile::MaterialCosts, SettingsFile::Coefficients,
                              SettingsFile::Standards, SettingsFile::PriceList}) {
        if (!QFileInfo::exists(settings::settingsFilePath(programFolder.path() + u'/', file))) {
            missing << settings::settingsFileName(file).section(u'\\', -1);
        }
    }
    if (!missing.isEmpty()) {
        err << dataDir.toStdString() << " is no Data folder: " << missing.join(u", "_s).toStdString() << " missing\n";
        return 1;
    }
    if (onServer()) {
        const QString failed = useServerDatabases(programFolder.path() + u"/Data"_s);
        if (!failed.isEmpty()) {
            err << failed.toStdString() << '\n';
            return 1;
        }
    }
    // The registry value, the desktop and the user's data folders of the run stay in its folder.
    QDir(programFolder.path()).mkpath(u"home"_s);
    const test_support::UserFoldersIn userFolders(programFolder.path() + u"/home"_s);
    QDir().mkpath(desktopFolder());

    Runner runner(programFolder.path() + u'/', out);
    const auto failed = [&](const QString& text) {
        err << "line " << runner.lineNumber() << ": " << text.toStdString() << '\n';
        return 1;
    };
    try {
        runner.runScript(script.split(u'\n'));
    } catch (const Failure& f) {
        return failed(f.text);
    } catch (const forms::ScriptFailure& f) {
        return failed(f.text);
    } catch (const util::Error& e) {
        return failed(e.text());
    }
    return 0;
}

}  // namespace scenario
