#include "orders/catalogue_editor.h"

#include "app/main_window.h"
#include "db/catalogue.h"
#include "db/grid_layouts.h"
#include "forms/data_grid.h"
#include "forms/number_keys.h"
#include "forms/status_bar.h"
#include "orders/catalogue_store.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/text_routines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cmath>

using namespace Qt::StringLiterals;

namespace orders {

namespace {

const QString kPictures = u"Data\\Pict\\ImgOborud\\"_s;
const QString kBlank = u"blanck.jpg"_s;
constexpr QChar kEnter{13};
constexpr QChar kBackspace{8};

db::Databases& databasesOf(app::MainWindow& main)
{
    db::Databases* dbs = main.databases();
    if (!dbs) throw util::Error(u"Нет связи с базой TovarBase."_s);
    return *dbs;
}

// A field's text as it is taken: without the control characters that no text keeps once stored, so
// that a field of nothing else counts as empty.
QString typed(const forms::Edit& edit) { return util::WithoutControlCharacters(edit.text()); }

// A typed number: the first "." a comma, an empty field 0. Text that is no number, a negative number
// (no price, cost, weight, volume, area or labour is below 0) and one too large to calculate with are
// refused before anything is written, naming the field by its caption on the screen. A price or cost
// has the ceiling of money (a large unit costs more than ten million); every other field that of sizes
// and counts.
double numberOf(const forms::Edit& edit, const QString& field, double ceiling = util::kLargestWhole)
{
    const QString text = typed(edit);
    double x = 0;
    try {
        x = util::commaToFloat(text);
    } catch (const util::ConversionError&) {
        throw util::Error(u"Поле «%1»: «%2» не является числом."_s.arg(field, util::TextExcerpt(text)));
    }
    if (!util::isHoldable(x) || std::abs(x) > ceiling) {
        throw util::Error(u"Поле «%1»: число «%2» слишком велико для расчета."_s.arg(field, util::TextExcerpt(text)));
    }
    if (x < 0) {
        throw util::Error(u"Поле «%1»: число «%2» не может быть отрицательным."_s.arg(field, util::TextExcerpt(text)));
    }
    return x;
}

QString fixed(double x, int decimals) { return forms::formatNumber(x, decimals == 2 ? u"0.00"_s : u"0.###"_s); }

}  // namespace

CatalogueEditor::CatalogueEditor(app::MainWindow& main) : forms::Form(u"TForm8"_s, u"Добавить товары"_s), m_main(main)
{
    setGeometry({-1, -1, 917, 746});
    // The categories on the left, the items on the right, each a list in a group box over a panel of
    // its tools; the gauge along the bottom. Everything shows in the window as it opens.
    const auto listOverTools = [this](const QString& group, const QString& caption, forms::Align align, const QString& grid,
                                      const QString& tools, int toolsHeight) -> forms::Panel& {
        auto& box = add<forms::Panel>(group, nullptr);
        box.setCaption(caption);
        box.setAlign(align);
        auto& list = add<forms::DataGrid>(grid, &box);
        list.setReadOnly(true);
        list.setAlign(forms::Align::Client);
        auto& panel = add<forms::Panel>(tools, &box);
        panel.setAlign(forms::Align::Bottom);
        panel.setGeometry({-1, -1, -1, toolsHeight});
        return panel;
    };
    auto& katTools = listOverTools(u"sGroupBox1"_s, u"Категории"_s, forms::Align::Left, u"AddGridKat"_s, u"KatTools"_s, 112);
    panel(u"sGroupBox1"_s).setGeometry({-1, -1, 305, -1});
    const auto place = [](auto& c, int left, int top, int width = -1) -> auto& {
        c.setGeometry({left, top, width, -1});
        return c;
    };
    place(add<forms::Label>(u"sLabel1"_s, &katTools), 0, 6).setCaption(QString::fromUtf16(kCategoryCaption));
    place(add<forms::Edit>(u"sEdit1"_s, &katTools), 0, 24, 285);
    const std::pair<const char16_t*, const char16_t*> katButtons[] = {{u"KatFind", u"Найти категорию"},
                                                                       {u"KatDel", u"Удалить категорию"},
                                                                       {u"KatEdit", u"Редактировать категорию"},
                                                                       {u"KatAdd", u"Добавить категорию"}};
    int at = 0;
    for (const auto& [name, hint] : katButtons) {
        auto& b = add<forms::Button>(QString::fromUtf16(name), &katTools);
        b.setHint(QString::fromUtf16(hint));
        b.setCaption(QString::fromUtf16(hint).section(u' ', 0, 0));
        place(b, at % 2 * 145, 54 + at / 2 * 28, 140);
        ++at;
    }
    // The item panel: name, category, four columns of figures, description beside the picture, the
    // item's buttons.
    auto& item = listOverTools(u"sGroupBox2"_s, u"Товары"_s, forms::Align::Client, u"AddGridTov"_s, u"ItemPanel"_s, 446);
    constexpr int kColumn = 148, kWide = 440;
    place(add<forms::Label>(u"sLabel2"_s, &item), 0, 6).setCaption(QString::fromUtf16(kItemNameCaption));
    place(add<forms::Edit>(u"sEdit2"_s, &item), 0, 24, kWide);
    auto& find = add<forms::Button>(u"sSpeedButton4"_s, &item);
    find.setHint(u"Найти товар"_s);
    find.setCaption(u"Найти"_s);
    place(find, kWide + 8, 23, 120);
    place(add<forms::Label>(u"sLabel3"_s, &item), 0, 52).setCaption(QString::fromUtf16(kCategoryCaption));
    place(add<forms::ComboBox>(u"sComboBox1"_s, &item), 0, 70, kWide).setDropDownList(true);
    const auto figure = [&](const char16_t* label, const QString& caption, forms::Control& input, int column, int top) {
        place(add<forms::Label>(QString::fromUtf16(label), &item), column * kColumn, top).setCaption(caption);
        place(input, column * kColumn, top + 18, kColumn - 8);
    };
    figure(u"sLabel4", u"Стоим. 1ед/руб."_s, add<forms::Edit>(u"sEdit3"_s, &item), 0, 98);
    figure(u"sLabel5", u"Себест. 1ед/руб."_s, add<forms::Edit>(u"sEdit4"_s, &item), 1, 98);
    auto& labour = add<forms::Edit>(u"sEdit7"_s, &item);
    labour.setText(u"0"_s);
    figure(u"sLabel10", u"ФОТ, 1ед/руб."_s, labour, 2, 98);
    auto& unit = add<forms::ComboBox>(u"sComboBox2"_s, &item);
    unit.setDropDownList(true);
    figure(u"sLabel8", u"Един."_s, unit, 3, 98);
    auto& area = add<forms::Edit>(u"sEdit8"_s, &item);
    area.setText(u"0"_s);
    area.setEnabled(false);
    figure(u"sLabel11", u"Sобщ, 1шт/м2"_s, area, 0, 144);
    auto& weight = add<forms::Edit>(u"sEdit5"_s, &item);
    weight.setText(u"0"_s);
    figure(u"sLabel6", u"Вес, 1ед/кг"_s, weight, 1, 144);
    auto& volume = add<forms::Edit>(u"sEdit6"_s, &item);
    volume.setText(u"0"_s);
    figure(u"sLabel7", u"Объем 1ед/м3(габарит)"_s, volume, 2, 144);
    place(add<forms::Label>(u"sLabel9"_s, &item), 0, 190).setCaption(QString::fromUtf16(kDescriptionCaption));
    auto& description = add<forms::Memo>(u"sMemo1"_s, &item);
    description.setGeometry({0, 208, 2 * kColumn + kColumn / 2, 150});
    auto& picture = add<forms::Image>(u"Image1"_s, &item);
    picture.setGeometry({kWide - 56, 190, 200, 200});
    place(add<forms::Label>(u"sLabel13"_s, &item), kWide - 56, 392).setCaption(u"Max 200*200 px"_s);
    const std::pair<const char16_t*, const char16_t*> panelButtons[] = {
        {u"sSpeedButton5", u"Выбрать изображение"}, {u"sSpeedButton7", u"Очистить картинку"},
        {u"sSpeedButton3", u"Удалить товар"},       {u"sSpeedButton2", u"Редактировать товар"},
        {u"sSpeedButton1", u"Добавить товар"}};
    auto& pdfBox = add<forms::CheckBox>(u"sCheckBox1"_s, &item);
    pdfBox.setCaption(QString::fromUtf16(kDocumentCaption));
    place(pdfBox, 3 * kColumn, 162, 60);
    auto& pdf = add<forms::Button>(u"sSpeedButton6"_s, &item);
    pdf.setCaption(u"PDF"_s);
    pdf.setHint(u"Нет PDF файла"_s);
    pdf.setEnabled(false);
    place(pdf, 3 * kColumn + 64, 161, 76);
    auto& pdfPath = add<forms::Label>(u"sLabel12"_s, &item);
    pdfPath.setCaption(QString());
    pdfPath.setVisible(false);
    // The picture's two under the description, the item's three along the bottom.
    const int buttonAt[][3] = {{0, 364, 180}, {188, 364, 180}, {0, 414, 190}, {196, 414, 190}, {392, 414, 190}};
    at = 0;
    for (const auto& [name, hint] : panelButtons) {
        auto& b = add<forms::Button>(QString::fromUtf16(name), &item);
        b.setHint(QString::fromUtf16(hint));
        b.setCaption(QString::fromUtf16(hint));
        place(b, buttonAt[at][0], buttonAt[at][1], buttonAt[at][2]);
        ++at;
    }
    auto& gauge = add<forms::Gauge>(u"sGauge1"_s, nullptr);
    gauge.setMaxValue(0);
    gauge.setAlign(forms::Align::Bottom);
    for (const char16_t* name : {u"SG1", u"SGedin"}) {
        auto& g = add<forms::StringGrid>(QString::fromUtf16(name), nullptr);
        g.setColCount(3);
        g.setRowCount(1);
        g.setVisible(false);
    }

    categories().onScroll = [this] { addKatQAfterScroll(); };
    items().onScroll = [this] { addTovQAfterScroll(); };
    button(u"KatAdd"_s).onClick = [this] { KatAddClick(); };
    button(u"KatEdit"_s).onClick = [this] { KatEditClick(); };
    button(u"KatDel"_s).onClick = [this] { KatDelClick(); };
    button(u"KatFind"_s).onClick = [this] { KatFindClick(); };
    button(u"sSpeedButton1"_s).onClick = [this] { sSpeedButton1Click(); };
    button(u"sSpeedButton2"_s).onClick = [this] { sSpeedButton2Click(); };
    button(u"sSpeedButton3"_s).onClick = [this] { sSpeedButton3Click(); };
    button(u"sSpeedButton4"_s).onClick = [this] { sSpeedButton4Click(); };
    button(u"sSpeedButton5"_s).onClick = [this] { sSpeedButton5Click(); };
    button(u"sSpeedButton6"_s).onClick = [this] { sSpeedButton6Click(); };
    button(u"sSpeedButton7"_s).onClick = [this] { sSpeedButton7Click(); };
    check(u"sCheckBox1"_s).onClick = [this] { button(u"sSpeedButton6"_s).setEnabled(check(u"sCheckBox1"_s).checked()); };
    combo(u"sComboBox2"_s).onChange = [this] { sComboBox2Change(); };
    combo(u"sComboBox2"_s).onSelect = [this] { sComboBox2Change(); };

    // Enter walks along the item panel; the number fields take only what a number is made of.
    auto to = [this](const char16_t* next) { return [this, next] { setFocus(control(QString::fromUtf16(next))); }; };
    auto filter = [](forms::Separator separator, std::function<void()> enter) {
        return [=](QChar c) -> std::optional<QChar> {
            if (c == kEnter) {
                enter();
                return std::nullopt;
            }
            if (c.isDigit() || c == kBackspace) return c;
            if (const auto key = forms::separatorKey(c, separator)) return key;
            return std::nullopt;
        };
    };
    edit(u"sEdit2"_s).onKeyPress = [next = to(u"sComboBox1")](QChar c) -> std::optional<QChar> {
        if (c == kEnter) {
            next();
            return std::nullopt;
        }
        return c;
    };
    combo(u"sComboBox1"_s).onKeyPress = [next = to(u"sEdit3")](QChar c) -> std::optional<QChar> {
        if (c == kEnter) next();
        return std::nullopt;
    };
    combo(u"sComboBox2"_s).onKeyPress = [this](QChar c) -> std::optional<QChar> {
        if (c == kEnter) setFocus(edit(u"sEdit8"_s).enabled() ? edit(u"sEdit8"_s) : edit(u"sEdit5"_s));
        return std::nullopt;
    };
    // The prices and figures take the decimal comma; the labour, stored in whole roubles, refuses it.
    using forms::Separator;
    edit(u"sEdit3"_s).onKeyPress = filter(Separator::Comma, to(u"sEdit4"));
    edit(u"sEdit4"_s).onKeyPress = filter(Separator::Comma, to(u"sEdit7"));
    edit(u"sEdit7"_s).onKeyPress = filter(Separator::Refused, to(u"sComboBox2"));
    edit(u"sEdit8"_s).onKeyPress = filter(Separator::Comma, to(u"sEdit5"));
    edit(u"sEdit5"_s).onKeyPress = filter(Separator::Comma, to(u"sEdit6"));
    edit(u"sEdit6"_s).onKeyPress = filter(Separator::Comma, to(u"sMemo1"));

    onClose = [this] { FormClose(); };
    subscribe([this] {
        if (visible() && !m_shown) {
            m_shown = true;
            FormShow();
        }
        if (!visible()) m_shown = false;
    });
}

forms::DataGrid& CatalogueEditor::categories() const { return get<forms::DataGrid>(u"AddGridKat"_s); }
forms::DataGrid& CatalogueEditor::items() const { return get<forms::DataGrid>(u"AddGridTov"_s); }

QString CatalogueEditor::folder(const QString& relative) const
{
    return util::resolvePath(m_main.session().programFolder, relative);
}

void CatalogueEditor::FormShow()
{
    get<forms::Gauge>(u"sGauge1"_s).setMaxValue(0);
    const int tag = m_main.has(u"IdTovNizdEdit"_s) ? m_main.label(u"IdTovNizdEdit"_s).tag() : 0;
    if (tag == 1) m_group = 3;
    if (tag == 2) m_group = 4;
    // The panel of the other catalogue's item must not stand beside this one's lists while none of
    // its own is shown.
    if (m_groupShown != 0 && m_groupShown != m_group) emptyItemPanel();
    m_groupShown = m_group;
    edit(u"sEdit8"_s).setEnabled(m_group == 4);
    if (m_group == 3) edit(u"sEdit8"_s).setText(u"0"_s);
    fillUnitCombo();
    refreshCategories();
    if (items().rowCount() > 0) selectUnitInCombo(items().currentValue(u"idEdIz"_s).toInt());
}

void CatalogueEditor::refreshCategories()
{
    db::LoadSubcategories(databasesOf(m_main), categories(), QString::number(m_group));
    db::ApplyGridLayout(categories(), db::CategoryLayout, m_main.ui());
    fillCategoryCombo();
    if (categories().rowCount() > 0) selectCategoryInCombo(categories().currentValue(u"idKat"_s).toInt());
    else openItems(-1);
}

void CatalogueEditor::fillCategoryCombo()
{
    forms::DataGrid list(u"list"_s);
    db::LoadSubcategories(databasesOf(m_main), list, QString::number(m_group));
    QStringList names;
    auto& sg1 = grid(u"SG1"_s);
    sg1.setRowCount(1);
    sg1.setRowCount(std::max(1, list.rowCount()));
    for (int r = 0; r < list.rowCount(); ++r) {
        sg1.setCell(0, r, list.value(r, u"idKat"_s).toString());
        sg1.setCell(1, r, list.value(r, u"NaimKat"_s).toString());
        names << list.value(r, u"NaimKat"_s).toString();
    }
    combo(u"sComboBox1"_s).setItems(names);
    combo(u"sComboBox1"_s).setItemIndex(-1);
}

void CatalogueEditor::selectCategoryInCombo(int categoryId)
{
    auto& sg1 = grid(u"SG1"_s);
    for (int r = 0; r < combo(u"sComboBox1"_s).items().size(); ++r) {
        if (sg1.cell(0, r).toInt() == categoryId) combo(u"sComboBox1"_s).setItemIndex(r);
    }
}

void CatalogueEditor::fillUnitCombo()
{
    forms::DataGrid units(u"units"_s);
    db::LoadUnitsOfMeasure(databasesOf(m_main), units);
    auto& sg = grid(u"SGedin"_s);
    sg.setRowCount(1);
    sg.setRowCount(std::max(1, units.rowCount()));
    QStringList names;
    for (int r = 0; r < units.rowCount(); ++r) {
        sg.setCell(0, r, units.value(r, u"id"_s).toString());
        sg.setCell(1, r, units.value(r, u"NaimEd"_s).toString());
        sg.setCell(2, r, units.value(r, u"IdEd"_s).toString());
        names << units.value(r, u"NaimEd"_s).toString();
    }
    combo(u"sComboBox2"_s).setItems(names);
    combo(u"sComboBox2"_s).setItemIndex(names.isEmpty() ? -1 : 0);
}

void CatalogueEditor::selectUnitInCombo(int unitId)
{
    auto& sg = grid(u"SGedin"_s);
    for (int r = 0; r < combo(u"sComboBox2"_s).items().size(); ++r) {
        if (sg.cell(0, r).toInt() == unitId) combo(u"sComboBox2"_s).setItemIndex(r);
    }
}

void CatalogueEditor::openItems(int categoryId)
{
    db::LoadMaterialsOfCategory(databasesOf(m_main), items(), QString::number(categoryId));
    db::ApplyGridLayout(items(), db::CatalogueGoodsLayout, m_main.ui());
}

void CatalogueEditor::emptyItemPanel()
{
    for (const char16_t* name : {u"sEdit1", u"sEdit2", u"sEdit3", u"sEdit4"}) edit(QString::fromUtf16(name)).setText(QString());
    for (const char16_t* name : {u"sEdit7", u"sEdit5", u"sEdit6", u"sEdit8"}) edit(QString::fromUtf16(name)).setText(u"0"_s);
    const QString unit = u"ед"_s;
    caption4(unit);
    label(u"sLabel10"_s).setCaption(u"ФОТ, 1"_s + unit + u"/руб."_s);
    label(u"sLabel11"_s).setCaption(u"Sобщ, 1"_s + unit + u"/м2."_s);
    memo(u"sMemo1"_s).setLines({});
    button(u"sSpeedButton6"_s).setHint(u"Нет PDF файла"_s);
    check(u"sCheckBox1"_s).setChecked(false);
    label(u"sLabel12"_s).setCaption(QString());
    image(u"Image1"_s).setPictureFile(folder(kPictures + kBlank));
}

void CatalogueEditor::addKatQAfterScroll()
{
    if (categories().rowCount() == 0) return;
    openItems(categories().currentValue(u"idKat"_s).toInt());
    edit(u"sEdit1"_s).setText(categories().currentValue(u"NaimKat"_s).toString());
    selectCategoryInCombo(categories().currentValue(u"idKat"_s).toInt());
}

void CatalogueEditor::caption4(const QString& unit)
{
    label(u"sLabel4"_s).setCaption(u"Стоим. 1"_s + unit + u"/руб."_s);
    label(u"sLabel5"_s).setCaption(u"Себест. 1"_s + unit + u"/руб."_s);
    label(u"sLabel6"_s).setCaption(u"Вес, 1"_s + unit + u"/кг."_s);
    label(u"sLabel7"_s).setCaption(u"Объем 1"_s + unit + u"/м3(габарит)"_s);
}

void CatalogueEditor::addTovQAfterScroll()
{
    if (items().rowCount() == 0) return;
    const forms::DataGrid& g = items();
    // The numbers are written out before any field changes: one that cannot be shown leaves the
    // panel as it was, never one item's name beside another's price.
    const QString price = fixed(g.currentValue(u"StoimZaEdin"_s).toDouble(), 2);
    const QString cost = fixed(g.currentValue(u"SebestZaEdin"_s).toDouble(), 2);
    const QString weight = fixed(g.currentValue(u"VesObh"_s).toDouble(), 3);
    const QString volume = fixed(g.currentValue(u"ObEmDet"_s).toDouble(), 3);
    const QString area = fixed(g.currentValue(u"PlObshNizd"_s).toDouble(), 3);
    edit(u"sEdit2"_s).setText(g.currentValue(u"NaimSpis"_s).toString());
    edit(u"sEdit3"_s).setText(price);
    edit(u"sEdit4"_s).setText(cost);
    edit(u"sEdit7"_s).setText(QString::number(g.currentValue(u"DopIdInt"_s).toInt()));
    edit(u"sEdit5"_s).setText(weight);
    edit(u"sEdit6"_s).setText(volume);
    edit(u"sEdit8"_s).setText(area);
    const QString unit = g.currentValue(u"NaimEd"_s).toString();
    caption4(unit);
    label(u"sLabel10"_s).setCaption(u"ФОТ, 1"_s + unit + u"/руб."_s);
    label(u"sLabel11"_s).setCaption(u"Sобщ, 1"_s + unit + u"/м2."_s);
    memo(u"sMemo1"_s).setLines(g.currentValue(u"DopIdStr"_s).toString().split(u"\r\n"_s));
    selectUnitInCombo(g.currentValue(u"idEdIz"_s).toInt());
    const QString pdf = g.currentValue(u"PDFname"_s).toString();
    if (!pdf.isEmpty()) {
        button(u"sSpeedButton6"_s).setHint(pdf);
        check(u"sCheckBox1"_s).setChecked(true);
        label(u"sLabel12"_s).setCaption(folder(u"Data\\PDF\\"_s + pdf));
    } else {
        button(u"sSpeedButton6"_s).setHint(u"Нет PDF файла"_s);
        check(u"sCheckBox1"_s).setChecked(false);
        label(u"sLabel12"_s).setCaption(QString());
    }
    const QString name = g.currentValue(u"ImgTov"_s).toString();
    const QString picture = folder(kPictures + name);
    image(u"Image1"_s).setPictureFile(!name.isEmpty() && QFileInfo(picture).isFile() ? picture : folder(kPictures + kBlank));
}

void CatalogueEditor::sComboBox2Change()
{
    const int i = combo(u"sComboBox2"_s).itemIndex();
    if (i >= 0) caption4(grid(u"SGedin"_s).cell(1, i));
}

void CatalogueEditor::KatAddClick()
{
    AddCategory(databasesOf(m_main), m_group, edit(u"sEdit1"_s).text());
    refreshCategories();
}

void CatalogueEditor::KatEditClick()
{
    forms::Ui& ui = m_main.ui();
    if (categories().rowCount() == 0) {
        ui.information(u"В таблице категорий нет данных!"_s);
        return;
    }
    const QString name = categories().currentValue(u"NaimKat"_s).toString();
    const QString renamed = typed(edit(u"sEdit1"_s));
    if (ui.question(u"Хотите изменить название "_s + name + u" на "_s + renamed + u"?"_s) != forms::Yes) return;
    RenameCategory(databasesOf(m_main), categories().currentValue(u"idKat"_s).toInt(), renamed);
    refreshCategories();
}

void CatalogueEditor::KatDelClick()
{
    forms::Ui& ui = m_main.ui();
    if (categories().rowCount() == 0) {
        ui.information(u"В таблице категорий нет данных!"_s);
        return;
    }
    const QString name = categories().currentValue(u"NaimKat"_s).toString();
    if (ui.question(u"Хотите удалить "_s + name + u"?.\nТакже будут удалены все товары этой категории."_s) != forms::Yes) return;
    DeleteCategory(databasesOf(m_main), categories().currentValue(u"idKat"_s).toInt());
    refreshCategories();
}

void CatalogueEditor::KatFindClick()
{
    FindCategories(databasesOf(m_main), categories(), m_group, edit(u"sEdit1"_s).text());
    db::ApplyGridLayout(categories(), db::CategoryLayout, m_main.ui());
}

bool CatalogueEditor::panelComplete(bool areaRequired) const
{
    // Judged on the texts as they are stored: a name of control characters only is an empty name.
    for (const char16_t* name : {u"sEdit2", u"sEdit3", u"sEdit4", u"sEdit5", u"sEdit6"}) {
        if (typed(edit(QString::fromUtf16(name))).isEmpty()) return false;
    }
    if (areaRequired && typed(edit(u"sEdit8"_s)).isEmpty()) return false;
    return combo(u"sComboBox1"_s).itemIndex() >= 0;
}

void CatalogueEditor::writePicture(const QString& article)
{
    QString source = image(u"Image1"_s).pictureFile();
    if (source.isEmpty() || !QFileInfo(source).isFile()) source = folder(kPictures + kBlank);
    QImage picture(source);
    if (picture.isNull()) return;
    const QString target = folder(kPictures + article + u".jpg"_s);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Always JPEG, whatever the chosen file was: readers take the ".jpg" name at its word.
    const QString tmp = target + u".tmp"_s;
    if (!picture.save(tmp, "JPG") || (QFile::exists(target) && !QFile::remove(target)) || !QFile::rename(tmp, target)) {
        QFile::remove(tmp);
        throw util::FileError(u"Не удалось записать рисунок %1"_s.arg(QDir::toNativeSeparators(target)));
    }
    image(u"Image1"_s).setPictureFile(target);
}

namespace {

// The panel's item with its texts as they will be stored, and its numbers each refused by the caption
// of its field as the panel shows it now (with the unit of the item shown).
CatalogueItem panelItem(const forms::Form& f, int categoryId, int unitId)
{
    const auto number = [&f](const char16_t* edit, const char16_t* label, double ceiling = util::kLargestWhole) {
        return numberOf(f.edit(QString::fromUtf16(edit)), f.label(QString::fromUtf16(label)).caption(), ceiling);
    };
    CatalogueItem item;
    item.name = typed(f.edit(u"sEdit2"_s));
    item.price = number(u"sEdit3", u"sLabel4", util::kLargestMoney);
    item.cost = number(u"sEdit4", u"sLabel5", util::kLargestMoney);
    item.weight = number(u"sEdit5", u"sLabel6");
    item.volume = number(u"sEdit6", u"sLabel7");
    item.area = number(u"sEdit8", u"sLabel11");
    item.labour = util::roundedInt(number(u"sEdit7", u"sLabel10"));
    item.categoryId = categoryId;
    item.unitId = unitId;
    item.description = util::WithoutControlCharacters(f.memo(u"sMemo1"_s).text());
    const QString pdf = f.label(u"sLabel12"_s).caption();
    if (f.check(u"sCheckBox1"_s).checked() && !pdf.isEmpty()) {
        item.pdfName = util::WithoutControlCharacters(QFileInfo(pdf).fileName());
    }
    return item;
}

}  // namespace

void CatalogueEditor::sSpeedButton1Click()
{
    if (!panelComplete(m_group == 4)) {
        m_main.ui().information(u"Вы ввели не все данные!"_s);
        return;
    }
    const int category = grid(u"SG1"_s).cell(0, combo(u"sComboBox1"_s).itemIndex()).toInt();
    const int unitIndex = combo(u"sComboBox2"_s).itemIndex();
    const int unit = unitIndex >= 0 ? grid(u"SGedin"_s).cell(0, unitIndex).toInt() : 0;
    const QString article = AddCatalogueItem(databasesOf(m_main), m_group, panelItem(*this, category, unit));
    writePicture(article);
    openItems(category);
}

void CatalogueEditor::sSpeedButton2Click()
{
    forms::Ui& ui = m_main.ui();
    if (items().rowCount() == 0) {
        ui.information(u"В таблице товаров нет данных!"_s);
        return;
    }
    if (!panelComplete(false)) {
        ui.information(u"Вы ввели не все данные!"_s);
        return;
    }
    const int category = grid(u"SG1"_s).cell(0, combo(u"sComboBox1"_s).itemIndex()).toInt();
    const int unitIndex = combo(u"sComboBox2"_s).itemIndex();
    const int unit = unitIndex >= 0 ? grid(u"SGedin"_s).cell(0, unitIndex).toInt() : 0;
    const CatalogueItem item = panelItem(*this, category, unit);
    const QString old = items().currentValue(u"NaimSpis"_s).toString();
    if (ui.question(u"Хотите изменить запись?\n"_s + old + u"\n на \n"_s + item.name + u"."_s) != forms::Yes) return;
    const QString article = items().currentValue(u"ArtikMat"_s).toString();
    UpdateCatalogueItem(databasesOf(m_main), items().currentValue(u"idSpis"_s).toInt(), item);
    writePicture(article);
    openItems(category);
}

void CatalogueEditor::sSpeedButton3Click()
{
    forms::Ui& ui = m_main.ui();
    if (items().rowCount() == 0) {
        ui.information(u"В таблице товаров нет данных!"_s);
        return;
    }
    if (ui.question(u"Хотите удалить "_s + items().currentValue(u"NaimSpis"_s).toString() + u"?"_s) != forms::Yes) return;
    DeleteCatalogueItem(databasesOf(m_main), items().currentValue(u"idSpis"_s).toInt());
    openItems(categories().rowCount() > 0 ? categories().currentValue(u"idKat"_s).toInt() : -1);
}

void CatalogueEditor::sSpeedButton4Click()
{
    const int category = categories().rowCount() > 0 ? categories().currentValue(u"idKat"_s).toInt() : -1;
    FindItems(databasesOf(m_main), items(), category, edit(u"sEdit2"_s).text());
    db::ApplyGridLayout(items(), db::CatalogueGoodsLayout, m_main.ui());
}

void CatalogueEditor::sSpeedButton5Click()
{
    const auto file = m_main.ui().openFileName(
        {QString(), u"All (*.gif;*.png;*.jpg;*.jpeg)|*.gif;*.png;*.jpg;*.jpeg"_s, QString(), QString(), QString()});
    if (file) image(u"Image1"_s).setPictureFile(*file);
}

void CatalogueEditor::sSpeedButton7Click() { image(u"Image1"_s).setPictureFile(folder(kPictures + kBlank)); }

void CatalogueEditor::sSpeedButton6Click()
{
    const auto file = m_main.ui().openFileName({QString(), u"PDF файлы|*.pdf"_s, folder(u"Data\\PDF"_s), QString(), QString()});
    if (!file) return;
    // Documents are taken only from a folder marked as the program's PDF folder.
    if (!QFileInfo(QFileInfo(*file).absoluteDir().filePath(u"PdfSys.inf"_s)).isFile()) {
        m_main.ui().information(u"Файлы можно выбрать только из папки PDF, которая находится в каталоге с программой."_s);
        return;
    }
    label(u"sLabel12"_s).setCaption(*file);
    button(u"sSpeedButton6"_s).setHint(QFileInfo(*file).fileName());
}

void CatalogueEditor::FormClose()
{
    auto& gauge = get<forms::Gauge>(u"sGauge1"_s);
    try {
        MirrorCatalogue(databasesOf(m_main), m_group, [&gauge](int max, int position) {
            gauge.setMaxValue(max);
            gauge.setProgress(position);
        });
    } catch (const util::Error& e) {
        // The window stays, with what the user typed into it; closing it once more after the
        // message closes it all the same, so that an orders database out of reach traps nobody.
        const bool again = m_mirrorFailed;
        m_mirrorFailed = true;
        m_main.ui().error(u"Не удалось передать каталог в базу заказов:\n"_s + e.text()
                          + (again ? u"\nОкно закрыто без передачи; она повторится при следующем закрытии окна."_s
                                   : u"\nОкно не закрыто. Закройте его еще раз, чтобы повторить передачу."_s));
        if (!again) return;
    }
    m_mirrorFailed = false;
    setVisible(false);
    // What the editor changed may be what the goods page shows.
    if (m_main.followCatalogue) m_main.followCatalogue();
}

}  // namespace orders
