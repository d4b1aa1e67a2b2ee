/*
 * Builds the window of column boxes, sets their states from the user's rights and starts the
 * export that fits the access mode. N37Click checks the estimate, has FormShow load the states,
 * and then disables the main window while this one is shown. The states come from a database table
 * or from a file, and apply puts either kind onto the boxes by control name. sButton1Click copies
 * the ticks into a ColumnChoice, closes the window and passes the copy to printExport or analysis,
 * which have to be set from outside.
 */
#include "documents/column_choice.h"

#include "app/login_window.h"
#include "app/main_window.h"
#include "db/databases.h"
#include "documents/preparation.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/textfile.h"

using namespace Qt::StringLiterals;

namespace documents {

namespace {

// Where a box sits: left or right column and its row there (from 0), or a position of its own.
struct ChoiceBox {
    const char16_t* caption;
    bool right;
    // Rows are 24 pixels apart and start at 6, so place 2 lies at 54. For box 30 the value is not
    // used, as the constructor puts that box at 368.
    int place;
    // The state before any rights are applied. A disabled box can be ticked too, and its column is
    // then exported although the user cannot change it.
    bool ticked;
    bool enabled;
};

// Boxes 12 and 13 lie under 14 and 29 (created before them, so covered); only the rights reach them.
constexpr ChoiceBox kBoxes[kChoiceBoxes] = {
    {u"№", false, 0, true, false},
    {u"Наименование", false, 1, true, false},
    {u"D1, A, B, мм", false, 2, true, false},
    {u"D2, C, D, мм", false, 3, true, false},
    {u"Материал", false, 4, true, false},
    {u"Толщина, мм", false, 5, true, false},
    {u"Количество, шт.", false, 6, true, false},
    {u"Един. измер.", false, 7, true, false},
    {u"Длина L, H, м", false, 8, true, false},
    {u"Шинка, м", false, 9, true, false},
    {u"Уголок, шт.", false, 10, true, false},
    {u"Угол.Флан., м", false, 11, false, true},
    {u"Площадь 1 штуки, м2", false, 12, false, false},
    {u"Площадь общая, м2", false, 13, false, false},
    {u"Площадь фактич., м2", false, 12, true, false},
    {u"Стоимость 1 шт./руб.", true, 0, false, false},
    {u"Стоимость общая, руб.", true, 1, false, false},
    {u"Скидка %", true, 2, false, false},
    {u"Со скидкой 1 шт./руб.", true, 3, false, false},
    {u"Со скидкой общая, руб.", true, 4, false, false},
    {u"Без НДС 1 шт./руб.", true, 5, false, false},
    {u"Без НДС общ., руб.", true, 6, false, false},
    {u"Себестоим., руб.", true, 7, false, false},
    {u"ФОТ, руб.", true, 8, false, false},
    {u"Стоимость 1 м2/руб.", true, 9, false, false},
    {u"Коэффициент", true, 10, false, false},
    {u"Объем общ., м3", false, 14, false, true},
    {u"Вес чистый, кг.", true, 12, false, false},
    {u"Вес фактич., кг.", true, 13, false, false},
    {u"Вес общий, кг.", false, 13, true, false},
    {u"Артикул", true, 15, false, false},
};

// Rights rows and the state file refer to a box by this name, and apply finds the control through
// it, so a change here would cut the boxes off from their stored states.
QString boxName(int n)
{
    return u"Check"_s + QString::number(n);
}

}  // namespace

// An empty list gives false here and true in all(). The numbers must lie between 0 and
// kChoiceBoxes - 1, as the array is indexed without a check.
bool ColumnChoice::any(std::initializer_list<int> boxes) const
{
    for (int n : boxes)
        if (ticked[static_cast<size_t>(n)]) return true;
    return false;
}

bool ColumnChoice::all(std::initializer_list<int> boxes) const
{
    for (int n : boxes)
        if (!ticked[static_cast<size_t>(n)]) return false;
    return true;
}

std::vector<BoxState> ReadBoxStateFile(const QString& path)
{
    std::vector<BoxState> states;
    try {
        util::LineReader lines = util::LineReader::fromFile(path);
        while (!lines.atEnd()) {
            BoxState s;
            s.name = lines.next();
            s.enabled = util::toBool(lines.next());
            s.ticked = util::toBool(lines.next());
            // Stored after all three lines have been read and converted, so a throw partway
            // through a group leaves no half-filled state in the list.
            states.push_back(s);
        }
    } catch (const util::Error&) {
        // A missing file or a state that is no Boolean: what was read stands, the rest is ignored.
    }
    return states;
}

std::vector<BoxState> ReadBoxRights(db::Databases& dbs, bool rightsLevel)
{
    QSqlQuery q = dbs.exec(db::Base::TovarBase,
                           u"SELECT NamCheck, CheckEnab, CheckCheck FROM CheckDostup WHERE idDostup = ? ORDER BY id"_s,
                           {rightsLevel});
    // The rows are collected first and applied later by the caller, so a read that fails throws
    // before a single box has changed.
    std::vector<BoxState> rights;
    while (dbs.next(db::Base::TovarBase, q)) {
        // A row with an empty state sets nothing.
        if (q.value(1).isNull() || q.value(2).isNull()) continue;
        rights.push_back({q.value(0).toString(), q.value(1).toBool(), q.value(2).toBool()});
    }
    return rights;
}

ColumnChoiceWindow::ColumnChoiceWindow(app::MainWindow& main)
    : forms::Form(u"TForm9"_s, u"Выберите столбцы для печати"_s), m_main(main)
{
    setGeometry({-1, -1, 405, 535});
    setStaysOnTop(true);
    // n is the box number, part of the control's name and the grid column that the print export
    // reads, so the entries of kBoxes must keep their order.
    for (int n = 0; n < kChoiceBoxes; ++n) {
        const ChoiceBox& design = kBoxes[n];
        auto& box = add<forms::CheckBox>(boxName(n), nullptr);
        box.setCaption(QString::fromUtf16(design.caption));
        const int top = n == 30 ? 368 : 6 + 24 * design.place;
        box.setGeometry({design.right ? 204 : 6, top, design.right ? 200 : 188, 17});
        box.setFontBold(true);
        box.setChecked(design.ticked);
        box.setEnabled(design.enabled);
    }
    // The boxes under 14 and 29 cannot be seen there; their states still count.
    for (int n : {12, 13}) box(n).setVisible(false);
    // A click cannot clear the quantity and unit boxes, even when the rights enable them: the
    // handler ticks the box again. It captures a pointer by value because it runs long after the
    // loop's own variable is gone.
    for (int n : {6, 7}) {
        forms::CheckBox* box = &this->box(n);
        box->onClick = [box] {
            if (!box->checked()) box->setChecked(true);
        };
    }
    add<forms::Panel>(u"Bevel2"_s, nullptr).setGeometry({196, 6, 2, 380});
    add<forms::Panel>(u"Bevel1"_s, nullptr).setGeometry({6, 394, 393, 2});
    auto& appendix = add<forms::CheckBox>(u"CheckForGrafPril"_s, nullptr);
    appendix.setCaption(u"Создать графическое приложение к отчету"_s);
    appendix.setGeometry({6, 406, 365, 17});
    appendix.setFontBold(true);
    auto& cancel = add<forms::Button>(u"sButton2"_s, nullptr);
    cancel.setCaption(u"Отменить"_s);
    cancel.setCancel(true);
    cancel.setGeometry({6, 452, 90, 75});
    cancel.setFontBold(true);
    auto& make = add<forms::Button>(u"sButton1"_s, nullptr);
    make.setCaption(u"Создать"_s);
    make.setGeometry({309, 452, 90, 75});
    make.setFontBold(true);
    // Hidden and ticked from the start, so choice() reports wrapTitles as true unless a state
    // names this control; apply accepts any check box of the window, not just the numbered ones.
    auto& wrap = add<forms::CheckBox>(u"sCheckBox1"_s, nullptr);
    wrap.setCaption(u"Переносить слова"_s);
    wrap.setChecked(true);
    wrap.setVisible(false);

    make.onClick = [this] { m_main.runCommand([this] { sButton1Click(); }); };
    cancel.onClick = [this] { sButton2Click(); };
    onClose = [this] { FormClose(); };
}

forms::CheckBox& ColumnChoiceWindow::box(int n) const
{
    return check(boxName(n));
}

// Takes a copy of the ticks, disabled and hidden boxes included, so that the export does not
// depend on the window once it is closed.
ColumnChoice ColumnChoiceWindow::choice() const
{
    ColumnChoice c;
    for (int n = 0; n < kChoiceBoxes; ++n) c.ticked[static_cast<size_t>(n)] = box(n).checked();
    c.appendix = check(u"CheckForGrafPril"_s).checked();
    c.wrapTitles = check(u"sCheckBox1"_s).checked();
    return c;
}

void ColumnChoiceWindow::N37Click()
{
    auto& grid = m_main.glavtab();
    // An estimate that does not pass leaves here, before the menu marks, the edit mode or either
    // window has been touched.
    if (!CheckTableForDocument(grid, m_main.ui())) return;
    m_main.menuItem(u"N41"_s).setChecked(false);
    m_main.menuItem(u"N44"_s).setChecked(false);
    if (m_main.LeaveTableEditMode) m_main.LeaveTableEditMode();
    // The states are read before the main window gives up the user, so that rights that cannot be
    // read leave it usable.
    FormShow();
    m_main.setEnabled(false);
    setVisible(true);
}

void ColumnChoiceWindow::FormShow()
{
    // Either a login or the full mode selects the rights table; otherwise the file is used. The
    // states are laid over what the boxes already show, so a box that no state names keeps its
    // last tick, including one the user set when this window was open before.
    const bool loggedIn = m_main.loginWindow().loggedIn() || m_main.session().fullMode();
    if (loggedIn) {
        if (!m_main.databases()) throw util::Error(u"Нет подключения к базе данных TovarBase"_s);
        apply(ReadBoxRights(*m_main.databases(), m_main.session().rightsLevel), false);
    } else {
        apply(ReadBoxStateFile(m_main.session().dataPath(u"Data\\pict\\cheki.inf"_s)), true);
    }
}

// With states for Check5, an unknown name and Check6, the file sets Check5 and stops, while the
// rights table sets both boxes. When a name occurs twice the later state wins.
void ColumnChoiceWindow::apply(const std::vector<BoxState>& states, bool stopAtUnknown)
{
    for (const BoxState& s : states) {
        // Only the window's check boxes take a state; a rights row naming anything else is ignored.
        auto* box = has(s.name) ? dynamic_cast<forms::CheckBox*>(&control(s.name)) : nullptr;
        if (!box) {
            if (stopAtUnknown) return;
            continue;
        }
        box->setEnabled(s.enabled);
        box->setChecked(s.ticked);
    }
}

void ColumnChoiceWindow::sButton1Click()
{
    const QString& mode = m_main.session().accessMode;
    const bool limited = mode == app::kLimitedMode;
    // In any other access mode the window stays open and the main window stays disabled; the user
    // leaves through "Отменить" or by closing.
    if (!limited && mode != app::kFullMode) return;
    const ColumnChoice c = choice();
    // The main window is enabled again before the export runs, as the export asks its questions
    // and shows its progress from there. The ticks were copied above, so closing first loses
    // nothing.
    closeWindow();
    const auto& run = limited ? printExport : analysis;
    // A handler that has not been set is skipped, and the window has then simply closed.
    if (run) run(c);
}

void ColumnChoiceWindow::sButton2Click()
{
    closeWindow();
}

void ColumnChoiceWindow::FormClose()
{
    closeWindow();
}

// Creating, cancelling and closing share this step, because N37Click disabled the main window and
// each of these ways out has to give it back.
void ColumnChoiceWindow::closeWindow()
{
    m_main.setEnabled(true);
    setVisible(false);
}

}  // namespace documents
