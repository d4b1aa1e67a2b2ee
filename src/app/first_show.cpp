#include "app/first_show.h"

#include "app/login_window.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "app/shell_pages.h"
#include "app/timers.h"
#include "db/access.h"
#include "db/databases.h"
#include "estimate/grid_routines.h"
#include "forms/data_grid.h"
#include "forms/status_bar.h"
#include "settings/settings_files.h"
#include "settings/settings_tabs.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/textfile.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

// Data grids whose columns the user may not move by dragging their titles, in the two groups of
// the first show: those of the users' and goods' database, then those of the coefficients'.
constexpr const char16_t* kGoodsGrids[] = {u"DBGridTov", u"GridComp", u"DBGridKat"};
constexpr const char16_t* kGoodsWindowGrids[][2] = {
    {u"TAboutBox", u"DBGrid1"}, {u"TfmZakMon", u"DBGrid1"}, {u"TfmZakMon", u"DBGridZakaz"}};
constexpr const char16_t* kCoefficientGrids[] = {u"GridDostIzd",   u"DBGridKof",     u"GridAllIzd",     u"DBGrid2",
                                                 u"DBGrid3",       u"DBGridKofNerg", u"GridAllIzdNerg", u"DBGridKofStal",
                                                 u"GridAllIzdStal"};
constexpr const char16_t* kCoefficientWindowGrids[][2] = {{u"TMonEditZakaz", u"GridZakEdit"},
                                                          {u"TMonEditZakaz", u"GridAllIzdEdit"}};

// The pages of `PageControl1` as the first show names them: ranges of names that share a prefix.
struct NameRange {
    const char16_t* prefix;
    int first, last;
};
constexpr NameRange kPageTabs[] = {
    {u"TabSheet", 1, 33},    {u"TabSheet", 46, 53},   {u"TabSheet", 42, 42},   {u"TabSheet", 44, 44},
    {u"sTabSheet", 9, 15},   {u"sTabSheet", 18, 18},  {u"sTabSheet", 19, 19},  {u"sTabSheet", 21, 21},
    {u"sTabSheet", 24, 24},  {u"sTabSheet", 60, 60},  {u"sTabSheet", 29, 35},  {u"sTabSheet", 38, 50},
    {u"sTabSheet", 53, 58},  {u"sTabSheet", 62, 75},  {u"sTabSheet", 77, 77},  {u"sTabSheet", 81, 86},
    {u"sTabSheet", 90, 90},  {u"sTabSheet", 91, 91},
};

// Panels of the two-variant product tabs hidden when the window is first shown.
constexpr const char16_t* kPanelsAtFirstShow[] = {u"Panel16", u"Panel22",  u"Panel25",  u"sPanel1", u"sPanel5",
                                                  u"sPanel40", u"sPanel41", u"sPanel58", u"sPanel60"};

// The page controls of the settings tabs, hidden in the limited mode.
constexpr const char16_t* kSettingsPageControls[] = {u"PageControl2", u"sPageControl1", u"sPageControl2", u"sPageControl3"};

void columnMovingOff(forms::Form& form, const QString& name)
{
    if (!form.has(name)) return;
    if (auto* grid = dynamic_cast<forms::DataGrid*>(&form.control(name))) grid->setColumnMoving(false);
}

void columnMovingOff(MainWindow& w, std::span<const char16_t* const> mainGrids,
                     std::span<const char16_t* const[2]> windowGrids)
{
    for (const char16_t* name : mainGrids) columnMovingOff(w, QString::fromUtf16(name));
    for (const auto& pair : windowGrids) columnMovingOff(w.window(QString::fromUtf16(pair[0])), QString::fromUtf16(pair[1]));
}

forms::MenuItem* menuItemNamed(MainWindow& w, const QString& name)
{
    return w.has(name) ? dynamic_cast<forms::MenuItem*>(&w.control(name)) : nullptr;
}

void disableHiddenEditMode(MainWindow& w)
{
    auto& n41 = w.menuItem(u"N41"_s);
    if (!n41.visible()) n41.setEnabled(false);
}

// The login of the full mode; false when the program ends instead (cancelled, or no users' database).
bool logIn(MainWindow& w)
{
    LoginWindow& login = w.loginWindow();
    try {
        login.FormShow();
    } catch (const util::Error& e) {
        // Without the users nobody can log in: say which database failed and end.
        w.ui().error(e.text());
        w.close();
        return false;
    }
    if (!w.showModal) throw util::Error(u"Окно входа в программу не может быть показано"_s);
    login.setVisible(true);
    w.showModal(login);
    if (login.visible()) login.setVisible(false);  // left without an answer: as a cancel
    if (login.loggedIn()) return true;
    if (!w.closed()) login.sButton2Click();
    return false;
}

void writeStatusTexts(MainWindow& w)
{
    auto& status = shellStatusBar(w);
    status.setPanelText(2, u"Ограничения: Вкл."_s);
    status.setPanelText(3, u"Расчет: \"Опт\""_s);
    status.setPanelText(4, u"Ред.: Выкл."_s);
}

void orderSavingCaptions(MainWindow& w)
{
    for (const QString& name : {u"N77"_s, u"N78"_s, u"N14"_s}) {
        auto& item = w.menuItem(name);
        item.setCaption(u"СОХРАНИТЬ ТАБЛИЦУ ДЛЯ ОТПРАВКИ ЗАКАЗА"_s);
        item.setDefault(true);
    }
}

void fitPriceListColumns(MainWindow& w)
{
    auto& form7 = w.window(u"TForm7"_s);
    if (!form7.has(u"StringGrid1"_s)) return;
    auto& grid = form7.grid(u"StringGrid1"_s);
    for (int c = 0; c < 2; ++c) estimate::FitColumnWidth(grid, c, w.ui());
}

void runChimneyRoutines(MainWindow& w)
{
    const auto& r = w.chimneyRoutines;
    for (const auto* routine : {&r.RefreshInsulatedPipeThickness, &r.RefreshInsulatedPipeLengths,
                                &r.RefreshInsulatedPipeInputs, &r.RefreshSingleWallPipeThickness,
                                &r.RefreshSingleWallPipeLengths, &r.RefreshSingleWallPipeInputs}) {
        if (*routine) (*routine)();
    }
}

}  // namespace

void ApplyMenuRights(MainWindow& w, bool rightsLevel)
{
    for (const db::MenuRight& right : db::MenuRights(*w.databases(), rightsLevel)) {
        if (auto* item = menuItemNamed(w, right.menuName)) item->setVisible(right.visible);
    }
}

void ApplyLimitedModeMenus(MainWindow& w)
{
    try {
        util::LineReader lines = util::LineReader::fromFile(w.session().dataPath(u"Data\\pict\\man.inf"_s));
        while (!lines.atEnd()) {
            auto* item = menuItemNamed(w, lines.next());
            if (!item) return;
            item->setVisible(util::toBool(lines.next()));
        }
        for (const char16_t* name : limitedModeHiddenItems()) w.menuItem(QString::fromUtf16(name)).setVisible(false);
    } catch (const util::Error&) {
        // A missing or faulty file: what it set so far stays, the fixed list is not applied.
    }
}

void HidePageTabs(MainWindow& w)
{
    for (const NameRange& r : kPageTabs) {
        for (int n = r.first; n <= r.last; ++n) {
            const QString name = QString::fromUtf16(r.prefix) + QString::number(n);
            if (w.has(name)) w.tabSheet(name).setTabVisible(false);
        }
    }
}

void RunFirstShow(MainWindow& w, Login login)
{
    w.setVisible(true);
    Session& session = w.session();
    if (session.accessMode != kFullMode && session.accessMode != kLimitedMode) {
        w.close();
        return;
    }

    columnMovingOff(w, kGoodsGrids, kGoodsWindowGrids);
    if (!w.databases()) w.setDatabases(std::make_unique<db::Databases>(session.programFolder));
    w.label(u"sLabel1310"_s).setTag(w.databases()->isOpen(db::Base::TovarBase) ? 1 : 0);
    columnMovingOff(w, kCoefficientGrids, kCoefficientWindowGrids);

    if (session.fullMode()) {
        if (login == Login::Asked) {
            if (!logIn(w)) return;
        }
        if (login == Login::Asked || goodsConnected(w)) {
            try {
                ApplyMenuRights(w, session.rightsLevel);
            } catch (const util::Error& e) {
                // Rights that cannot be read are no rights to work with.
                w.ui().error(e.text());
                w.close();
                return;
            }
        }
        if (login == Login::Asked) session.accessMode = w.loginWindow().label(u"sDBText1"_s).caption();
        disableHiddenEditMode(w);
    } else {
        ApplyLimitedModeMenus(w);
        disableHiddenEditMode(w);
        for (const char16_t* name : kSettingsPageControls) {
            const QString n = QString::fromUtf16(name);
            if (w.has(n)) w.control(n).setVisible(false);
        }
        w.tabSheet(u"sTabSheet86"_s).setVisible(false);
        w.menuItem(u"N12"_s).setVisible(false);
        w.menuItem(u"N15"_s).setVisible(false);
    }

    w.timer(u"Timer2"_s).setEnabled(true);
    w.forcedClose = 0;
    w.countdown = 60;

    HidePageTabs(w);
    w.label(u"sLabelFX2"_s).setCaption(ClockText(w.ui().now()));
    if (w.has(u"sTabSheet10"_s)) w.tabSheet(u"sTabSheet10"_s).setTabVisible(true);
    w.panel(u"sPanel69"_s).setAlign(forms::Align::Top);

    w.selectedRow = 1;
    w.tableFileName.clear();
    w.autosaveName.clear();
    w.button(u"sButton82"_s).click();
    for (const char16_t* name : kPanelsAtFirstShow) {
        const QString n = QString::fromUtf16(name);
        if (w.has(n)) w.control(n).setVisible(false);
    }
    writeStatusTexts(w);
    auto& grid = w.glavtab();
    w.currentRow = grid.rowCount() - 1;
    w.pageControl(u"PageControl1"_s).setActivePage(w.pageControl(u"PageControl1"_s).pages().at(kStartPageIndex));

    estimate::writeTitles(grid, session.fullMode(), w.ui());
    if (session.accessMode == kLimitedMode) orderSavingCaptions(w);
    estimate::hideColumns(grid, w.viewer());
    fitPriceListColumns(w);

    settings::FillSettingsFilesGrid(w, session.programFolder, w.ui());
    settings::LoadSettingsFiles(w, w.window(u"TForm7"_s), session.programFolder, w.ui(), w.coefficients, w.loadedSettings);
    runChimneyRoutines(w);

    // The log, the settings watch and the forced close exist only in the full mode.
    if (session.fullMode()) {
        WriteLogLine(w, LogEntry::Entered);
        w.timer(u"FileOff"_s).setEnabled(true);
    }
    settings::ReadRegistryFolder(w);
}

}  // namespace app

