#include "app/shell.h"

#include "app/help_windows.h"
#include "app/login_window.h"
#include "app/main_window.h"
#include "app/product_tree.h"
#include "app/shell_pages.h"
#include "forms/status_bar.h"
#include "forms/tree_view.h"
#include "settings/settings_files.h"
#include "settings/settings_tabs.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/textfile.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// The firm whose products the estimates are made for: its site in the top strip.
const QString kFirmSite = u"www.example.com"_s;
const QString kFirmSiteHint = u"Посетите наш сайт: каталог изделий и контакты"_s;

// Panels of the two-variant product tabs at creation: the variant shown first, the other hidden.
struct StartingPanel {
    const char16_t* shown;  // empty: none is shown
    const char16_t* hidden;
};
constexpr StartingPanel kPanelsAtCreation[] = {
    {u"Panel1", u"Panel2"},     {u"Panel4", u"Panel5"},     {u"Panel6", u"Panel7"},
    {u"Panel9", u"Panel10"},    {u"Panel11", u"Panel12"},   {u"Panel13", u"Panel14"},
    {u"Panel17", u"Panel18"},   {u"Panel19", u"Panel20"},   {u"sPanel12", u"sPanel37"},
    {u"sPanel21", u"sPanel42"}, {u"sPanel18", u"sPanel43"}, {u"sPanel54", u"sPanel56"},
    {u"", u"sPanel44"},         {u"", u"sPanel45"},         {u"", u"sPanel47"},
};

void setVisibleIfPresent(MainWindow& w, const char16_t* name, bool visible)
{
    const QString n = QString::fromUtf16(name);
    if (!n.isEmpty() && w.has(n)) w.control(n).setVisible(visible);
}

forms::Label& hiddenLabel(MainWindow& w, const QString& name, forms::Control* parent, const QString& caption = {})
{
    auto& label = w.add<forms::Label>(name, parent);
    label.setCaption(caption);
    label.setVisible(false);
    return label;
}

forms::Button& hiddenButton(MainWindow& w, const QString& name, forms::Control* parent, const QString& caption)
{
    auto& button = w.add<forms::Button>(name, parent);
    button.setCaption(caption);
    button.setVisible(false);
    return button;
}

void buildPages(MainWindow& w, forms::PageControl& pages)
{
    for (const PageInfo& p : shellPages()) {
        auto& page = w.add<forms::TabSheet>(QString::fromUtf16(p.name), &pages);
        page.setCaption(QString::fromUtf16(p.caption));
    }
    const auto page = [&w](const char16_t* name) -> forms::TabSheet& { return w.tabSheet(QString::fromUtf16(name)); };

    // The start page: a picture.
    auto& welcome = w.add<forms::Image>(u"WelcomeImage"_s, &page(u"TabSheet31"));
    welcome.setPictureFile(w.session().dataPath(u"Data\\pict\\welcome.png"_s));
    welcome.setAlign(forms::Align::Client);

    // The settings tabs.
    const settings::SettingsContext& context = w.settingsContext();
    settings::buildPriceSettingsPage(w, page(u"TabSheet33"), context);
    settings::buildCoefficientsPage(w, page(u"TabSheet44"), context);
    settings::buildMaterialCostPage(w, page(u"TabSheet48"), context);
    settings::buildStandardsPage(w, page(u"sTabSheet21"), context);
    settings::buildSettingsFilesPage(w, page(u"sTabSheet24"));

    // What other tabs offer the shell before those tabs are built: the picture refresh of the
    // adapter tabs, the thickness list button of the free-form line and the wall thickness labels
    // of the chimney pipes.
    hiddenButton(w, u"sButton54"_s, &page(u"sTabSheet39"), u"обнов.\nизобр."_s);
    hiddenButton(w, u"sButton82"_s, &page(u"sTabSheet58"), u"материал"_s);
    hiddenLabel(w, u"TDym"_s, &page(u"sTabSheet60"), u"0"_s);
    hiddenLabel(w, u"TDymOdn"_s, &page(u"sTabSheet62"), u"0"_s);
}

}  // namespace

void buildShell(MainWindow& w)
{
    w.setGeometry({-1, -1, 940, 700});

    auto& upper = w.add<forms::Panel>(u"UpperBand"_s, nullptr);
    upper.setAlign(forms::Align::Top);
    upper.setGeometry({-1, -1, -1, 290});

    auto& tree = w.add<forms::TreeView>(u"TreeView1"_s, &upper);
    tree.setAlign(forms::Align::Left);
    tree.setGeometry({-1, -1, 200, -1});
    tree.setReadOnly(true);
    buildProductTree(tree);
    tree.onChange = w.command([&w] { TreeView1Change(w); });

    auto& right = w.add<forms::Panel>(u"PagesArea"_s, &upper);
    right.setAlign(forms::Align::Client);

    auto& strip = w.add<forms::Panel>(u"sPanel69"_s, &right);
    strip.setAlign(forms::Align::Top);
    strip.setGeometry({-1, -1, -1, 20});
    auto& clock = w.add<forms::Label>(u"sLabelFX2"_s, &strip);
    clock.setAlign(forms::Align::Left);
    for (const char16_t* name : {u"sWebLabel2", u"sWebLabel1"}) {
        auto& web = w.add<forms::Label>(QString::fromUtf16(name), &strip);
        web.setAlign(forms::Align::Right);
        web.setGeometry({-1, -1, 150, -1});
        web.setCaption(kFirmSite);
        web.onClick = w.command([&w] {
            if (w.openUrl) w.openUrl(u"https://"_s + kFirmSite);
        });
    }
    w.label(u"sWebLabel2"_s).setHint(kFirmSiteHint);
    w.label(u"sWebLabel1"_s).onMouseMove = [&w] { sWebLabel1MouseMove(w); };
    w.label(u"sWebLabel2"_s).onMouseMove = [&w] { sWebLabel1MouseMove(w); };

    auto& zincStrip = w.add<forms::Panel>(u"sPanel71"_s, &right);
    zincStrip.setAlign(forms::Align::Bottom);
    auto& zinc = w.add<forms::CheckBox>(u"CheckBox55"_s, &zincStrip);
    zinc.setCaption(u"Ввести толщину вручную для оцинковки (используется, если толщина не стандартная.)"_s);
    zinc.setAlign(forms::Align::Left);

    auto& pages = w.add<forms::PageControl>(u"PageControl1"_s, &right);
    pages.setAlign(forms::Align::Client);
    buildPages(w, pages);

    // The goods connection flag.
    hiddenLabel(w, u"sLabel1310"_s, nullptr);

    auto& status = w.add<forms::StatusBar>(u"StatusBar1"_s, nullptr);
    for (int width : {220, 350, 120, 150, 50}) status.addPanel(width);
    w.setStatusPanel = [&status](int panel, const QString& text) { status.setPanelText(panel, text); };
}

void sWebLabel1MouseMove(MainWindow& w)
{
    auto& web = w.label(u"sWebLabel1"_s);
    if (web.hint().isEmpty()) web.setHint(kFirmSiteHint);
}

forms::StatusBar& shellStatusBar(const MainWindow& w)
{
    return w.get<forms::StatusBar>(u"StatusBar1"_s);
}

forms::TreeView& productTree(const MainWindow& w)
{
    return w.get<forms::TreeView>(u"TreeView1"_s);
}

void openPage(MainWindow& w, const QString& pageName)
{
    w.pageControl(u"PageControl1"_s).setActivePage(&w.tabSheet(pageName));
}

bool goodsConnected(const MainWindow& w)
{
    return w.label(u"sLabel1310"_s).tag() == 1;
}

// ---- creation -----------------------------------------------------------------------------------

std::optional<QDate> dateOfNumber(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    t.replace(u'.', u',');
    double days = 0;
    try {
        days = util::toFloat(t);
    } catch (const util::ConversionError&) {
        return std::nullopt;
    }
    if (!std::isfinite(days) || std::abs(days) > 3e6) return std::nullopt;
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(days)));
    if (!date.isValid()) return std::nullopt;
    return date;
}

QString VersionCaption(const QString& accessMode, const QString& programFolder)
{
    QDate date(2008, 7, 30);
    try {
        const QStringList lines = util::readTextLines(util::resolvePath(programFolder, u"Data\\IdentUbd.inf"_s));
        if (const auto d = dateOfNumber(lines.value(0))) date = *d;
    } catch (const util::Error&) {
        // No version file: the date the program was made with.
    }
    const QString product = accessMode == kFullMode ? u"Stavlo"_s : accessMode;
    return product + u"__Ver."_s + date.toString(u"dd.MM.yyyy"_s) + u" | Файл:"_s;
}

void ApplyInputSwitches(MainWindow& w)
{
    try {
        util::LineReader lines = util::LineReader::fromFile(w.session().dataPath(u"Data\\pict\\sko.inf"_s));
        while (!lines.atEnd()) {
            const QString editName = lines.next();
            auto* edit = w.has(editName) ? dynamic_cast<forms::Edit*>(&w.control(editName)) : nullptr;
            if (!edit) return;
            const QString labelName = lines.next();
            auto* label = w.has(labelName) ? dynamic_cast<forms::Label*>(&w.control(labelName)) : nullptr;
            if (!label) return;
            const bool enabled = util::toBool(lines.next());
            edit->setEnabled(enabled);
            label->setEnabled(enabled);
        }
    } catch (const util::Error&) {
        // A missing file or a bad record ends the reading; what was read before stays.
    }
}

void FormCreate(MainWindow& w)
{
    for (const char16_t* name : {u"sButton18", u"Button45", u"Button41", u"BitBtn2"}) setVisibleIfPresent(w, name, true);
    ApplyInputSwitches(w);
    for (const StartingPanel& p : kPanelsAtCreation) {
        setVisibleIfPresent(w, p.shown, true);
        setVisibleIfPresent(w, p.hidden, false);
    }
    w.check(u"CheckBox55"_s).setVisible(false);
    w.setCaption(VersionCaption(w.session().accessMode, w.session().programFolder));
    w.baseCaption = w.caption();
}

// ---- further windows ----------------------------------------------------------------------------

QStringList furtherWindowNames()
{
    return {u"TBlankDlg"_s, u"TOKBottomDlg1"_s, u"TAboutBox"_s,  u"TForm7"_s,     u"TForm8"_s,          u"TForm9"_s,
            u"TForm10"_s,   u"TForm11"_s,       u"TAboutBox1"_s, u"TForm13"_s,    u"TForm14"_s,         u"TKonvForm"_s,
            u"TfmZakMon"_s, u"TForm17"_s,       u"TSendToBaseForm"_s, u"TMonEditZakaz"_s};
}

std::unique_ptr<forms::Form> createPlainWindow(const QString& className)
{
    return std::make_unique<forms::Form>(className);
}

void addPriceListControls(forms::Form& form7)
{
    // A fixed dialog that stays above the program's windows: 709 x 294, kinds left, progress right.
    form7.setGeometry({-1, -1, 709, 294});
    form7.setStaysOnTop(true);
    // Only the minimise box: the window is left by its "Выход".
    form7.setBorderIcons(forms::Form::Minimize);
    auto& kinds = form7.panel(u"GroupBox1"_s);
    kinds.setGeometry({8, 8, 330, 236});
    const std::pair<const char16_t*, const char16_t*> radios[] = {
        {u"RadioButton1", u"Прайс ОПТОВЫЙ (Оцинковка)"},
        {u"RadioButton2", u"Прайс РОЗНИЦА (Оцинковка)"},
        {u"RadioButton3", u"Прайс ОПТОВЫЙ (Нержавейка)"},
        {u"RadioButton4", u"Прайс РОЗНИЦА (Нержавейка)"},
        {u"sRadioButton1", u"Прайс ОПТОВЫЙ ДЫМОХОДЫ"},
        {u"sRadioButton2", u"Прайс РОЗНИЦА ДЫМОХОДЫ"},
    };
    int top = 32;
    for (const auto& [name, caption] : radios) {
        auto& radio = form7.add<forms::RadioButton>(QString::fromUtf16(name), &kinds);
        radio.setCaption(QString::fromUtf16(caption));
        radio.setGeometry({20, top, 296, 24});
        top += 30;
    }
    form7.radio(u"RadioButton1"_s).setChecked(true);
    // The chimney kinds are there but not offered.
    for (const QString& hidden : {u"sRadioButton1"_s, u"sRadioButton2"_s}) form7.radio(hidden).setVisible(false);
    form7.control(u"StringGrid1"_s).setGeometry({20, 210, 290, 20});

    auto& progress = form7.add<forms::Panel>(u"GroupBox7"_s, nullptr);
    progress.setCaption(u" Панел загрузки "_s);
    progress.setGeometry({346, 8, 355, 236});
    auto label = [&](const QString& name, const QString& caption, const forms::Geometry& g) {
        auto& l = form7.add<forms::Label>(name, &progress);
        l.setCaption(caption);
        l.setGeometry(g);
    };
    label(u"Label120"_s, u"Загрузка по изделиям:"_s, {16, 32, 320, 20});
    label(u"Label1"_s, QString(), {16, 56, 320, 20});
    form7.add<forms::Gauge>(u"Gauge1"_s, &progress).setGeometry({16, 82, 320, 26});
    label(u"sLabel1"_s, u"Загрузка общая"_s, {16, 140, 320, 20});
    form7.add<forms::Gauge>(u"Gauge2"_s, &progress).setGeometry({16, 166, 320, 26});

    auto button = [&](const QString& name, const QString& caption, const forms::Geometry& g) {
        auto& b = form7.add<forms::Button>(name, nullptr);
        b.setCaption(caption);
        b.setGeometry(g);
    };
    button(u"Button46"_s, u"Создать прайс"_s, {427, 254, 140, 30});
    button(u"Button1"_s, u"Выход"_s, {577, 254, 124, 30});
    form7.button(u"Button1"_s).onClick = [&form7] { form7.setVisible(false); };
    form7.button(u"Button1"_s).setCancel(true);
}

void PriceListFormCreate(forms::Form& form7, const QString& accessMode)
{
    // The limited mode cannot make price lists: neither the run nor the way out is offered.
    const bool full = accessMode != kLimitedMode;
    for (const QString& name : {u"Button46"_s, u"Button1"_s}) form7.button(name).setVisible(full);
}

void ShowPriceListWindow(MainWindow& w)
{
    auto& form7 = w.window(u"TForm7"_s);
    for (const QString& gauge : {u"Gauge1"_s, u"Gauge2"_s}) form7.get<forms::Gauge>(gauge).setMaxValue(0);
    form7.label(u"Label1"_s).setCaption(QString());
    form7.radio(u"RadioButton1"_s).setChecked(true);
    for (const QString& other : {u"RadioButton2"_s, u"RadioButton3"_s, u"RadioButton4"_s}) form7.radio(other).setChecked(false);
    form7.show();
}

}  // namespace app
