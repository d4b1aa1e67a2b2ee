/*
 * Fills the coefficients page with three price editors of the same build, one for each material,
 * and one labour editor. A constant table supplies the control and table names of each price
 * editor, and the Material value indexes both that table and the editor state. Data flows from
 * master to detail: N19Click loads the product lists and labour categories, and a change of
 * current row in one of them reloads the ranges belonging to it. The add, overwrite and delete
 * commands then work on the range grid of their own material, taking the values from three edits.
 */
#include "admin/coefficient_editors.h"

#include "admin/page_helpers.h"
#include "db/grid_layouts.h"
#include "util/error.h"
#include "util/numbers.h"

using namespace Qt::StringLiterals;

namespace admin {

namespace {

// Names for one price editor: its sub-tab, its two tables and its controls. The three edits are in
// the order lower bound, upper bound, coefficient, on which the captions, the input checks and the
// commands all rely.
struct MaterialDecl {
    const char16_t* subTab;
    const char16_t* productTable;
    const char16_t* rangeTable;
    const char16_t* productGrid;
    const char16_t* rangeGrid;
    std::array<const char16_t*, 3> edits;
    const char16_t* addButton;
    const char16_t* editButton;
    const char16_t* deleteButton;
    const char16_t* headingName;
    const char16_t* heading;
};

// The rows must stay in the order of the enum Material, which is used directly as the index:
// Stainless is 1 and so selects sTabSheet88 with the table KofAllIzdNerg. The edit and button
// names appear again in the Enter rules below and must be changed in both places.
const MaterialDecl kMaterials[] = {
    {u"sTabSheet79", u"TablAllIzd", u"KofAllIzd", u"GridAllIzd", u"DBGridKof", {u"sEdit558", u"sEdit559", u"sEdit560"},
     u"sBitBtn1", u"sSpeedButton5", u"sSpeedButton6", u"HeadingKofAllIzd",
     u"Выберите изделие и введите добавочные коэффициенты на стоимость от/до размера для Оцинковки."},
    {u"sTabSheet88", u"TablAllIzdNerg", u"KofAllIzdNerg", u"GridAllIzdNerg", u"DBGridKofNerg",
     {u"sEdit561", u"sEdit562", u"sEdit563"}, u"sBitBtn2", u"sSpeedButton4", u"sSpeedButton7", u"HeadingKofAllIzdNerg",
     u"Выберите изделие и введите добавочные коэффициенты на стоимость от/до размера для Нержавейки."},
    {u"sTabSheet87", u"TablAllIzdStal", u"KofAllIzdStal", u"GridAllIzdStal", u"DBGridKofStal",
     {u"sEdit564", u"sEdit565", u"sEdit566"}, u"sBitBtn3", u"sSpeedButton8", u"sSpeedButton9", u"HeadingKofAllIzdStal",
     u"Выберите изделие и введите добавочные коэффициенты на стоимость от/до размера для Черной стали."},
};

// Indexed like the edits of MaterialDecl, so the third caption belongs to the coefficient.
const char16_t* const kEditCaptions[] = {u"От, мм", u"До, мм", u"Коэффициент"};

// Enter moves through the bounds to the coefficient and on to the add button.
constexpr const char16_t* kDigitsEnter[] = {u"sEdit558", u"sEdit559", u"sEdit561", u"sEdit562", u"sEdit564", u"sEdit565"};
// Paired with kDigitsEnter by position, so both arrays need the same length and order. For the
// first material the chain is sEdit558 to sEdit559 to sEdit560, and the comma rule then leads on
// to sBitBtn1.
constexpr const char16_t* kDigitsEnterTargets[] = {u"sEdit559", u"sEdit560", u"sEdit562", u"sEdit563", u"sEdit565", u"sEdit566"};
constexpr const char16_t* kCommaEnter[] = {u"sEdit560", u"sEdit563", u"sEdit566"};
constexpr const char16_t* kCommaEnterTargets[] = {u"sBitBtn1", u"sBitBtn2", u"sBitBtn3"};
// The bounds take the digits rule and the coefficients the decimal comma rule, which is why one
// Enter chain is split over two entries.
constexpr settings::RuleMembers kRules[] = {
    {settings::InputRule::DigitsEnter, kDigitsEnter, kDigitsEnterTargets},
    {settings::InputRule::DecimalCommaEnter, kCommaEnter, kCommaEnterTargets},
};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// N19 and the lists' after-scroll handlers leave the grids as far as they got when a database
// fails: a closed database shows empty grids, without a message.
template <class F>
void quietly(F&& step)
{
    // A failure skips the rest of the step, while what was done before it stays. Work that must
    // happen regardless belongs after the call, as showing the page does in N19Click.
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

CoefficientEditors::CoefficientEditors(app::MainWindow& window, forms::TabSheet& coefficientsPage, const Services& services)
    : m_window(window), m_page(coefficientsPage), m_services(services)
{
    auto parentOf = [&](const char16_t* subTab) -> forms::Control& {
        return window.has(text(subTab)) ? static_cast<forms::Control&>(window.tabSheet(text(subTab))) : m_page;
    };
    for (Material m : {Galvanised, Stainless, Steel}) buildPriceEditor(m, parentOf(kMaterials[m].subTab));
    buildLabourEditor(parentOf(u"sTabSheet80"));
    // Comes last because the rules refer to edits and buttons by name, and the builders above
    // create them.
    settings::bindInputRules(window, kRules, services.moveFocus);
}

void CoefficientEditors::buildPriceEditor(Material m, forms::Control& parent)
{
    const MaterialDecl& d = kMaterials[m];
    Editor& e = m_editors[m];
    detail::label(m_window, text(d.headingName), &parent, text(d.heading));

    e.products = &m_window.add<forms::DataGrid>(text(d.productGrid), &parent);
    e.products->setReadOnly(true);
    e.products->setColumnMoving(false);
    // Attached before any data is loaded. N19Click does not call productScrolled itself, so the
    // ranges of the first product depend on the grid reporting a scroll when it is filled. The
    // material is captured by value because the handler outlives this call.
    e.products->onScroll = [this, m] { productScrolled(m); };

    auto& ranges = m_window.add<forms::DataGrid>(text(d.rangeGrid), &parent);
    ranges.setColumnMoving(false);
    // The product link idIzd is not among the editable fields; only addRange and overwriteRange
    // write it, from the current product.
    e.ranges = std::make_unique<TableEditor>(
        ranges, db::Base::KofBase, text(d.rangeTable), u"id"_s,
        std::vector<EditableField>{{u"RazmOt"_s, FieldKind::Integer},
                                   {u"RazmDo"_s, FieldKind::Integer},
                                   {u"KofStoim"_s, FieldKind::Number}});
    ranges.onKeyPress = settings::pointToCommaFilter;

    for (int i = 0; i < 3; ++i) {
        e.edits[i] = &m_window.add<forms::Edit>(text(d.edits[i]), &parent);
        e.edits[i]->setCaption(text(kEditCaptions[i]));
        m_services.selectAllOnClick(*e.edits[i]);
    }
    detail::glyphButton(m_window, text(d.addButton), &parent, u"Добавить запись"_s).onClick =
        m_window.command([this, m] { addRange(m); });
    detail::glyphButton(m_window, text(d.editButton), &parent, u"Редактировать запись"_s).onClick =
        m_window.command([this, m] { overwriteRange(m); });
    detail::glyphButton(m_window, text(d.deleteButton), &parent, u"Удалить запись"_s).onClick =
        m_window.command([this, m] { deleteRange(m); });
}

void CoefficientEditors::buildLabourEditor(forms::Control& parent)
{
    auto& categories = m_window.add<forms::DataGrid>(u"DBGrid2"_s, &parent);
    categories.setColumnMoving(false);
    m_categories = std::make_unique<TableEditor>(
        categories, db::Base::KofBase, u"KategFot"_s, u"id"_s,
        std::vector<EditableField>{{u"NaimFot"_s, FieldKind::Text}, {u"StoimFotM2"_s, FieldKind::Integer}});
    // Takes the place of the WHERE link between master and detail: each change of category loads
    // its ranges anew.
    m_categories->afterScroll = [this] { loadLabourRanges(); };
    auto& categoryNavigator = m_window.add<forms::Panel>(u"DBNavigator3"_s, &parent);
    detail::glyphButton(m_window, u"DBNavigator3Post"_s, &categoryNavigator, u"Применить изменения"_s).onClick =
        m_window.command([this] { m_categories->post(); });

    auto& ranges = m_window.add<forms::DataGrid>(u"DBGrid3"_s, &parent);
    ranges.setColumnMoving(false);
    ranges.onKeyPress = settings::pointToCommaFilter;
    // The row key here is idKof. The column id holds the category, which is why loadLabourRanges
    // filters on id and a new row is given the category's id.
    m_labourRanges = std::make_unique<TableEditor>(
        ranges, db::Base::KofBase, u"KofFotKateg"_s, u"idKof"_s,
        std::vector<EditableField>{{u"RazmOt"_s, FieldKind::Integer},
                                   {u"RazmDo"_s, FieldKind::Integer},
                                   {u"KofFot"_s, FieldKind::Number}});
    auto& rangeNavigator = m_window.add<forms::Panel>(u"DBNavigator2"_s, &parent);
    // A new range belongs to the current category, as the detail of a master table does.
    detail::glyphButton(m_window, u"DBNavigator2Insert"_s, &rangeNavigator, u"Добавить запись"_s).onClick =
        m_window.command([this] {
            if (!m_labourRanges->grid().active()) return;
            // With category 4 current, the new row starts with id 4 and so stays in the list when
            // the ranges of that category are loaded again.
            m_labourRanges->insert({{u"id"_s, m_categories->grid().currentValue(u"id"_s)}});
        });
    detail::glyphButton(m_window, u"DBNavigator2Delete"_s, &rangeNavigator, u"Удалить запись"_s).onClick =
        m_window.command([this] {
            if (!m_labourRanges->empty()) m_labourRanges->deleteCurrent();
        });
    detail::glyphButton(m_window, u"DBNavigator2Post"_s, &rangeNavigator, u"Применить"_s).onClick =
        m_window.command([this] { m_labourRanges->post(); });
}

void CoefficientEditors::N19Click()
{
    // One guard covers the whole sequence: if the second product list fails, the first stays
    // filled, the remaining lists and the categories are not loaded, and the page still appears.
    quietly([&] {
        db::Databases& dbs = m_services.dbs();
        for (Material m : {Galvanised, Stainless, Steel}) {
            const QString table = text(kMaterials[m].productTable);
            // A table name cannot be a bound parameter, so it is put into the text from the
            // constant table. Each %1 is replaced by the same name, giving for Galvanised SELECT
            // TablAllIzd.* FROM TablAllIzd ORDER BY TablAllIzd.NameIzdel.
            db::openGrid(dbs, db::Base::KofBase, *m_editors[m].products,
                         u"SELECT %1.* FROM %1 ORDER BY %1.NameIzdel"_s.arg(table));
            db::ApplyGridLayout(*m_editors[m].products, db::ProductListLayout, m_window.ui());
        }
        m_categories->open(dbs, u"SELECT KategFot.* FROM KategFot ORDER BY KategFot.id"_s);
        db::ApplyGridLayout(m_categories->grid(), db::LabourCategoryLayout, m_window.ui());
        // With no category row the ranges are loaded directly rather than left to the scroll
        // handler, so the grid is opened again instead of keeping rows from an earlier load.
        if (m_categories->empty()) loadLabourRanges();
    });
    detail::showPage(m_page);
}

void CoefficientEditors::productScrolled(Material m)
{
    quietly([&] {
        const QString table = text(kMaterials[m].rangeTable);
        TableEditor& ranges = *m_editors[m].ranges;
        // The table name goes in as text, the product id as a bound value. Sorting by id after
        // RazmOt gives ranges with the same lower bound a fixed order.
        ranges.open(m_services.dbs(), u"SELECT %1.* FROM %1 WHERE %1.idIzd = ? ORDER BY %1.RazmOt, %1.id"_s.arg(table),
                    {m_editors[m].products->currentValue(u"id"_s)});
        db::ApplyGridLayout(ranges.grid(), db::PriceCoefficientLayout, m_window.ui());
    });
}

void CoefficientEditors::loadLabourRanges()
{
    // Errors pass to the caller; during N19Click its guard catches them.
    m_labourRanges->open(m_services.dbs(),
                         u"SELECT KofFotKateg.* FROM KofFotKateg WHERE KofFotKateg.id = ? ORDER BY KofFotKateg.idKof"_s,
                         {m_categories->grid().currentValue(u"id"_s)});
    db::ApplyGridLayout(m_labourRanges->grid(), db::LabourCoefficientLayout, m_window.ui());
}

bool CoefficientEditors::rangeInputsValid(Material m, double* coefficient)
{
    const auto& edits = m_editors[m].edits;
    // Checked in this order, with a message for the first empty edit only. Bounds are tested just
    // for being empty; the callers convert them to integers.
    const std::pair<forms::Edit*, const char16_t*> required[] = {
        {edits[0], u"Введите размер От, мм."},
        {edits[1], u"Введите размер До, мм."},
        {edits[2], u"Введите коэффициент."},
    };
    for (const auto& [edit, message] : required) {
        if (edit->text().isEmpty()) {
            m_window.ui().information(text(message));
            return false;
        }
    }
    // The coefficient is converted here so that a malformed one gets its own message. The output
    // is written only when the conversion succeeds, so callers may use it only after true.
    try {
        *coefficient = util::commaToFloat(edits[2]->text());
    } catch (const util::ConversionError&) {
        m_window.ui().information(u"Неверный формат коэффициента."_s);
        return false;
    }
    return true;
}

void CoefficientEditors::addRange(Material m)
{
    Editor& e = m_editors[m];
    // A row below 0 means there is no current product, and thus no id to which the range could
    // belong.
    if (e.products->currentRow() < 0) {
        m_window.ui().information(u"Изделие не найдено."_s);
        return;
    }
    double coefficient = 0;
    if (!rangeInputsValid(m, &coefficient)) return;
    // All values are converted before the grid is touched, so a failed conversion adds no row.
    // Entries of 0, 500 and 1,2 give RazmOt 0, RazmDo 500 and KofStoim 1.2.
    const QVariantMap values{{u"idIzd"_s, e.products->currentValue(u"id"_s)},
                             {u"RazmOt"_s, util::toInt(e.edits[0]->text())},
                             {u"RazmDo"_s, util::toInt(e.edits[1]->text())},
                             {u"KofStoim"_s, coefficient}};
    e.ranges->append(values);
    e.ranges->post();
    // Ready for the next range: the focus returns to the lower bound, for Steel to the
    // coefficient.
    m_services.focus(m == Steel ? *e.edits[2] : *e.edits[0]);
}

void CoefficientEditors::overwriteRange(Material m)
{
    Editor& e = m_editors[m];
    if (e.ranges->empty()) {
        m_window.ui().information(u"Нет данных для редактирования."_s);
        return;
    }
    double coefficient = 0;
    if (!rangeInputsValid(m, &coefficient)) return;
    // Both bounds are converted before the first setField, so a failure here cannot leave the row
    // half changed.
    const int lower = util::toInt(e.edits[0]->text());
    const int upper = util::toInt(e.edits[1]->text());
    e.ranges->setField(u"idIzd"_s, e.products->currentValue(u"id"_s));
    e.ranges->setField(u"RazmOt"_s, lower);
    e.ranges->setField(u"RazmDo"_s, upper);
    e.ranges->setField(u"KofStoim"_s, coefficient);
    // Posting comes after all four fields are set, so the row is written as a whole.
    e.ranges->post();
}

void CoefficientEditors::deleteRange(Material m)
{
    TableEditor& ranges = *m_editors[m].ranges;
    if (ranges.empty()) {
        m_window.ui().information(u"Нет данных для удаления."_s);
        return;
    }
    // Only the answer Cancel stops the deletion. The empty check above comes first, so the
    // question is asked only when there is a row to delete.
    if (m_window.ui().question(u"Хотите удалить запись?"_s, forms::Yes | forms::Cancel) == forms::Cancel) return;
    ranges.deleteCurrent();
}

}  // namespace admin
