// The catalogue item line `sTabSheet77`: an item of the goods catalogue of TovarBase put into the
// estimate with its texts, unit, weight, volume, picture, document and article from the catalogue.
#include "calc/common/calculators.h"
#include "calc/common/settings_controls.h"
#include "calc/common/settings_texts.h"
#include "calc/common/workbench.h"
#include "calc/consumables/consumables.h"
#include "calc/consumables/controls.h"
#include "db/catalogue.h"
#include "db/databases.h"
#include "db/grid_layouts.h"
#include "util/error.h"
#include "util/numbers.h"
#include "util/text_routines.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace calc::consumables {

namespace col = estimate::col;

namespace {

constexpr int kPieces = 5503;  // the unit id of pieces: a quantity of whole pieces

// The two lists on the left and the inputs right of them, all in the band of a window of the least
// size; the price and the quantity are captioned by the labels that name the item's unit.
constexpr int kInputs = 620, kCaptions = 488;
constexpr ControlDecl kControls[] = {
    money(edit(sEdit534, u"", u"", {Keys::Price, {sEdit533}}, {kInputs, 4, 90, -1})),
    edit(sEdit533, u"", u"1", {Keys::Decimal, {sEdit535}}, {kInputs, 30, 90, -1}),
    edit(sEdit535, u"Скидка, %", u"", {Keys::DigitsAnyEnter, {sButton87}}, {kInputs, 56, 90, -1}),
    button(sButton87, u"Расчет", {kInputs, 84, 90, 30}),
    button(sSpeedButton10, u"Спецификация", {kCaptions, 84, 120, 30}),
    hidden(edit(IdSpisTov, u"", u"", {}, {})),
};
constexpr forms::Geometry kCategoriesPlace{4, 4, 170, 240}, kItemsPlace{180, 4, 300, 240},
    kPricePlace{kCaptions, 8, -1, -1}, kQuantityPlace{kCaptions, 34, -1, -1}, kPicturePlace{kCaptions, 120, 222, 124};

constexpr SnapshotEntry kEntries[] = {
    {55, Field::Text, sEdit533},
    {56, Field::Text, sEdit534},
    {57, Field::Text, sEdit535, Mark::Discount},
    {col::CatalogueItem, Field::Text, IdSpisTov},
};
// The item's category and group in the catalogue; whether the price is the user's own ("1") or the
// catalogue's (empty, as in every row written before the mark was kept).
constexpr ComputedColumn kCategory{59}, kGroup{60}, kOwnPrice{col::CatalogueOwnPrice};
constexpr ComputedColumn kComputed[] = {kCategory, kGroup, kOwnPrice};
constexpr QStringView kOwnPriceMark = u"1";
const Snapshot kSnapshot{.entries = kEntries, .computed = kComputed};
constexpr int kAlsoCodes[] = {kNonStandardGoodsType};

db::Databases* catalogue(const Workbench& w)
{
    db::Databases* dbs = w.databases ? w.databases() : nullptr;
    return dbs && dbs->isOpen(db::Base::TovarBase) ? dbs : nullptr;
}

// A text of digits only: a whole number (of pieces, or an item's id).
bool wholeNumber(const QString& text)
{
    return QRegularExpression(u"^\\d+$"_s).match(text).hasMatch();
}

// The item that a text of `IdSpisTov` names; none for a text that names no item of the catalogue.
std::optional<db::CatalogueItem> namedItem(const Workbench& w, const QString& idText)
{
    db::Databases* dbs = catalogue(w);
    const QString id = idText.trimmed();
    if (!dbs || !wholeNumber(id) || id.size() > 9) return std::nullopt;
    return db::FindCatalogueItem(*dbs, util::toInt(id));
}

// The item's unit price in the price mode of the moment.
QString cataloguePrice(const Workbench& w, const db::CatalogueItem& item)
{
    const forms::Edit* retailCoefficient = set::retailPrices.in(w).checked() ? &set::retailCoefficient.in(w) : nullptr;
    return db::CataloguePrice(item.unitPrice, retailCoefficient);
}

db::CataloguePriceEdit priceEdit(const Workbench& w)
{
    return {sEdit534.in(w), TovPriceShown.in(w)};
}

// What the tab shows of an item: its unit price, its unit.
void showItem(Workbench& w, const db::CatalogueItem& item)
{
    IdSpisTov.in(w).setText(QString::number(item.id));
    sLabel1308.in(w).setCaption(u"Стоим. 1"_s + item.unitName + u" /руб."_s);
    priceEdit(w).show(cataloguePrice(w, item));
    sLabel1307.in(w).setCaption(u"Количество, "_s + item.unitName);
}

// Chooses the item in the goods list; false when the list does not hold it.
bool chooseItem(forms::DataGrid& items, int id)
{
    for (int r = 0; r < items.rowCount(); ++r) {
        if (items.value(r, u"idSpis"_s).toInt() != id) continue;
        items.setCurrentRow(r);
        return true;
    }
    return false;
}

// The catalogue's group whose categories a kind of line is made of.
int groupOf(int kind)
{
    return kind == 1 ? 3 : 4;
}

// Whether the category list shows the item's category chosen, among the categories of the kind.
bool categoryShown(const forms::DataGrid& categories, int kind, const db::CatalogueItem& item)
{
    return categories.currentRow() >= 0 && categories.currentValue(u"DopIdKat"_s).toInt() == groupOf(kind)
           && categories.currentValue(u"idKat"_s).toInt() == item.category;
}

// The lists of the kind loaded afresh, on the category and the item where they still are; else on the
// first category and its first item, as the product tree opens them.
void loadLists(Workbench& w, db::Databases& dbs, int kind, int category, int id)
{
    forms::DataGrid& categories = DBGridKat.in(w);
    forms::DataGrid& items = DBGridTov.in(w);
    db::LoadSubcategories(dbs, categories, QString::number(groupOf(kind)));
    db::ApplyGridLayout(categories, db::CategoryLayout, w.ui);
    for (int r = 0; r < categories.rowCount(); ++r) {
        if (categories.value(r, u"idKat"_s).toInt() == category) categories.setCurrentRow(r);
    }
    // No category left: no item either.
    if (categories.currentRow() < 0) {
        items.close();
        return;
    }
    db::LoadMaterialsOfCategory(dbs, items, categories.currentValue(u"idKat"_s).toString());
    db::ApplyGridLayout(items, db::GoodsListLayout, w.ui);
    chooseItem(items, id);
}

// The goods lists opened on the item's group, category and item, as the product tree and a click
// would leave them.
void showInGrids(Workbench& w, db::Databases& dbs, int kind, const db::CatalogueItem& item)
{
    forms::DataGrid& categories = DBGridKat.in(w);
    forms::DataGrid& items = DBGridTov.in(w);
    // Lists that show the item's category of its kind already only choose the item.
    const bool shown = categoryShown(categories, kind, item);
    if (shown && chooseItem(items, item.id)) return;
    loadLists(w, dbs, kind, item.category, item.id);
}

// What the page shows of a line beside the lists: its kind in the caption, its item with the unit, the
// price (a price of the user's, or the catalogue's of the moment), the quantity and the discount.
void showLine(Workbench& w, int kind, const db::CatalogueItem& item, const std::optional<QString>& usersPrice,
              const QString& quantity, const QString& discount)
{
    IdTovNizd.in(w).setTag(kind);
    w.tabSheet(QString::fromUtf16(kCatalogueTab.page))
        .setCaption(kind == 1 ? u"Оборудование, услуги и пр."_s : u"Нестандартные изделия"_s);
    showItem(w, item);
    if (usersPrice) priceEdit(w).showUsers(*usersPrice);
    sEdit533.in(w).setText(quantity);
    sEdit535.in(w).setText(discount);
}

// Once a recalculation has put its rows back: the lists show the item of the last line, which the page
// holds, with the line's price, quantity and discount as it left them.
void showLastLineInLists(Workbench& w)
{
    db::Databases* dbs = catalogue(w);
    const std::optional<db::CatalogueItem> item = namedItem(w, IdSpisTov.in(w).text());
    const int kind = IdTovNizd.in(w).tag();
    if (!dbs || !item) return;
    const forms::DataGrid& items = DBGridTov.in(w);
    if (categoryShown(DBGridKat.in(w), kind, *item) && items.currentRow() >= 0 && items.currentValue(u"idSpis"_s).toInt() == item->id) {
        return;
    }
    std::optional<QString> usersPrice;
    if (priceEdit(w).holdsUsers(cataloguePrice(w, *item))) usersPrice = sEdit534.in(w).text();
    const QString quantity = sEdit533.in(w).text();
    const QString discount = sEdit535.in(w).text();
    showInGrids(w, *dbs, kind, *item);
    showLine(w, kind, *item, usersPrice, quantity, discount);
}

// A flag of another window that the recalculation reads; 0 when that window has none.
const forms::Control* otherControl(const Workbench& w, const QString& window, const QString& name)
{
    try {
        if (!w.window) return nullptr;
        forms::Form& f = w.window(window);
        return f.has(name) ? &f.control(name) : nullptr;
    } catch (const util::Error&) {
        return nullptr;
    }
}

// A row of the catalogue line goes back by its item: a price the user typed goes back as the row holds
// it, one taken from the catalogue is the catalogue's of the moment.
void putBackCatalogueLine(Workbench& w, const forms::StringGrid& source, int row, RestorePurpose purpose)
{
    const QStringList& cells = source.rowCells(row);
    const int kind = cells.at(col::ProductType) == QString::number(kNonStandardGoodsType) ? 2 : 1;
    const QString& idText = cells.at(col::CatalogueItem);
    int id = 0;
    try {
        // The row may come from a table file made elsewhere: only a whole number names an item.
        if (!QRegularExpression(u"^\\d{1,9}$"_s).match(idText.trimmed()).hasMatch()) throw util::ConversionError(idText);
        id = util::toInt(idText.trimmed());
    } catch (const util::ConversionError&) {
        throw RestoreRefusal{u"в столбце 58 записано «%1» вместо кода товара каталога"_s.arg(util::TextExcerpt(idText))};
    }
    db::Databases* dbs = catalogue(w);
    if (!dbs) throw RestoreRefusal{u"каталог товаров не открыт"_s};
    const std::optional<db::CatalogueItem> item = db::FindCatalogueItem(*dbs, id);
    if (!item) throw RestoreRefusal{u"товара с кодом %1 больше нет в каталоге"_s.arg(id)};
    // The row's price at retail comes from the retail coefficient: one that does not read keeps the row,
    // named by the coefficient's field, before anything changes.
    if (purpose == RestorePurpose::Recalculate && set::retailPrices.in(w).checked()) settingNumber(set::retailCoefficient.in(w));

    QString quantity = cells.at(55);
    QString discount = cells.at(57);
    if (purpose == RestorePurpose::Recalculate) {
        if (const auto* f = otherControl(w, u"TSendToBaseForm"_s, u"sLabel9"_s); f && f->tag() == 1) quantity = cells.at(col::Quantity);
        if (const auto* f = otherControl(w, u"TAboutBox"_s, u"sButton1"_s); f && f->tag() == 1) {
            if (const auto* e = dynamic_cast<const forms::Edit*>(otherControl(w, u"TAboutBox"_s, u"sEdit1"_s))) discount = e->text();
        }
    }
    // The page shows the item the line is of, in every purpose: its next press makes a line of the item
    // its list shows, and a recalculation leaves the page at its last row, as it leaves other pages. Only
    // that last row decides what the lists show, so a recalculation loads them once, when it is over.
    if (purpose == RestorePurpose::Reopen) showInGrids(w, *dbs, kind, *item);
    std::optional<QString> usersPrice;
    if (cells.at(kOwnPrice.column) == kOwnPriceMark) usersPrice = cells.at(56);
    showLine(w, kind, *item, usersPrice, quantity, discount);
}

}  // namespace

// The goods page is laid out by the catalogue's own page; the line adds what it lacks (see below).
const ProductTab kCatalogueTab{u"sTabSheet77", u"", kControls};
const CalculatorDecl kCatalogueLine{
    .button = sButton87,
    .firstInput = sEdit534,
    .snapshot = &kSnapshot,
    .calculate = sButton87Click,
    .productId = u"110",
    .productType = kGoodsType,
    .picture = u"",
    .catalogueItem = true,
};
const RestoreDecl kCatalogueLineRestore{.tab = &kCatalogueTab, .calculator = &kCatalogueLine, .alsoCodes = kAlsoCodes,
                                        .putBack = putBackCatalogueLine,
                                        .afterRun = showLastLineInLists};

void sButton87Click(Calculation& run)
{
    const int kind = run[IdTovNizd].tag();
    if (kind == 1) run.checkBan(u"110"_s);
    if (kind == 2) run.checkBan(u"114"_s);
    const std::optional<db::CatalogueItem> item = namedItem(run.form(), run.text(IdSpisTov));
    if (!item) run.refuse(u"В таблице нет данных!"_s);

    QString quantity = run.text(sEdit533);
    if (const qsizetype dot = quantity.indexOf(u'.'); dot >= 0) {
        quantity[dot] = u',';
        run[sEdit533].setText(quantity);
    }
    if (item->unitCode == kPieces && !quantity.isEmpty() && !wholeNumber(quantity)) {
        run.refuse(u"Количество в штуках, должно быть целым числом!"_s);
    }
    if (quantity.isEmpty() || run.text(sEdit534).isEmpty()) {
        // At the retail prices an empty box may be the catalogue's price that the coefficient could not
        // give: the coefficient is named then, as every calculator names it.
        if (run.text(sEdit534).isEmpty()) run.retail();
        run.refuse(u"Введены не все данные!"_s);
    }
    // The retail coefficient is judged as every calculator judges it, by its page and field, before
    // anything is written: the line is told apart from a typed price at the catalogue's price it gives.
    const QString cataloguesPrice = db::CataloguePrice(item->unitPrice, run.retail());
    run[set::manualZincThickness].setChecked(false);
    run.takeTargetRow();

    // The price edit already holds the retail price when the retail prices are on: it is taken as it
    // stands, so the retail coefficient counts once.
    const double v = run.number(sEdit534);
    const double q = run.number(sEdit533);
    // No line of nothing: a quantity of 0 would stand in the estimate at no price.
    if (item->unitCode == kPieces) refuseQuantity(q);
    if (q <= 0) run.refuse(u"Количество должно быть больше нуля."_s);
    const int labour = item->labour;
    const double labourInPrice = run.checked(set::payrollInPrice) ? labour : 0;
    const auto labourAll = static_cast<double>(util::roundHalfEven(labour * q));
    const double labourInCost = run.checked(set::payrollInCost) ? labourAll : 0;
    const QString& discount = run.text(sEdit535);
    const double percent = discount.isEmpty() ? 0 : run.number(sEdit535);
    refuseDiscount(percent);
    const double price = v + labourInPrice;
    const double discounted = price - price * percent / 100;
    const double cost = item->unitCost * q + labourInCost;
    const double vat = run.coefficients().VatPercent;

    Row& row = run.mainRow();
    row.set(col::Name, item->name);
    row.set(col::Picture, u"ImgOborud\\"_s + item->picture);
    row.set(col::Document, item->document);
    row.set(col::Discount, discount);
    row.setFixed(col::UnitPrice, price, 8, 2);
    row.setFixed(col::TotalPrice, price * q, 8, 2);
    row.setFixed(col::DiscountedUnit, discounted, 8, 2);
    row.setFixed(col::DiscountedTotal, discounted * q, 8, 2);
    row.setFixed(col::Cost, cost, 8, 2);
    row.setGen(col::Labour, labourAll);
    if (cost == 0) row.set(col::Coefficient, u"0"_s);
    else row.setFixed(col::Coefficient, discounted * q / cost, 3, 2);
    row.set(col::MaterialClass, QString::number(item->unitCode));
    if (kind == 1) row.set(col::ProductType, QString::number(kGoodsType));
    if (kind == 2) {
        row.set(col::ProductType, QString::number(kNonStandardGoodsType));
        row.setFixed(col::AreaOne, item->area, 8, 3);
        row.setFixed(col::AreaTotal, item->area * q, 8, 3);
        row.setFixed(col::AreaActual, item->area * q, 8, 3);
    }
    row.set(col::MaterialCode, item->materialCode);
    row.set(col::Quantity, quantity);
    row.set(col::Unit, item->unitName);
    for (int c : {col::NetWeight, col::TotalWeight, col::ActualWeight}) row.setFixed(c, item->weight * q, 8, 3);
    row.setFixed(col::Volume, item->volume * q, 8, 3);
    row.setFixed(col::NetUnit, discounted - discounted * vat / (100 + vat), 8, 2);
    row.setFixed(col::NetTotal, row.number(col::NetUnit) * row.number(col::Quantity), 8, 2);
    row.set(col::Article, item->article);
    run.keep(kCategory, QString::number(item->category));
    run.keep(kGroup, QString::number(item->group));
    // A price the user typed is kept when the row is priced again; the program's follows the catalogue.
    if (priceEdit(run.form()).holdsUsers(cataloguesPrice)) run.keep(kOwnPrice, kOwnPriceMark.toString());
}

void followPriceMode(Workbench& w)
{
    if (const auto item = namedItem(w, IdSpisTov.in(w).text())) priceEdit(w).followMode(cataloguePrice(w, *item));
}

void followCatalogue(Workbench& w)
{
    db::Databases* dbs = catalogue(w);
    // A page not opened yet shows the catalogue as it stands when it opens.
    if (!dbs || !DBGridKat.in(w).active()) return;
    const forms::DataGrid& categories = DBGridKat.in(w);
    // The item shown, as the catalogue now holds it (in the category it may have been moved to), and
    // whether the price in the box is the user's.
    const std::optional<db::CatalogueItem> shown = namedItem(w, IdSpisTov.in(w).text());
    const QString price = sEdit534.in(w).text();
    const bool users = shown && priceEdit(w).holdsUsers(cataloguePrice(w, *shown));
    const int category = shown ? shown->category : categories.currentRow() >= 0 ? categories.currentValue(u"idKat"_s).toInt() : -1;
    loadLists(w, *dbs, IdTovNizd.in(w).tag(), category, shown ? shown->id : -1);
    // An item gone leaves the page on the one its list now shows.
    const std::optional<db::CatalogueItem> item = namedItem(w, IdSpisTov.in(w).text());
    if (!item) return;
    showItem(w, *item);
    if (users && item->id == shown->id) priceEdit(w).showUsers(price);
}

void followRetailCoefficient(Workbench& w)
{
    // Only the retail prices read the coefficient; one being typed that does not read yet changes nothing.
    if (!set::retailPrices.in(w).checked() || !util::tryFloat(set::retailCoefficient.in(w).text())) return;
    followPriceMode(w);
}

void sSpeedButton10Click(Workbench& w)
{
    const forms::DataGrid& items = DBGridTov.in(w);
    if (items.currentRow() < 0 || !w.window) return;
    forms::Form* info = nullptr;
    try {
        info = &w.window(u"TForm17"_s);
    } catch (const util::Error&) {
        return;  // no goods information window in this program
    }
    info->label(u"sLabel3"_s).setCaption(items.currentValue(u"idSpis"_s).toString());
    if (w.showModal) w.showModal(*info);
    else info->setVisible(true);
}

void buildCatalogueTab(Workbench& w)
{
    forms::TabSheet& page = w.tabSheet(QString::fromUtf16(kCatalogueTab.page));
    // The goods page may stand already with its grids, price, quantity and discount.
    for (const DataGridName grid : {DBGridKat, DBGridTov}) {
        if (!w.has(grid.str())) {
            auto& g = w.add<forms::DataGrid>(grid.str(), &page);
            g.setReadOnly(true);
        }
    }
    for (const LabelName label : {sLabel1308, sLabel1307, IdTovNizd, TovPriceShown}) {
        if (!w.has(label.str())) w.add<forms::Label>(label.str(), &page);
    }
    if (!w.has(Image108.str())) w.add<forms::Image>(Image108.str(), &page);
    DBGridKat.in(w).setGeometry(kCategoriesPlace);
    DBGridTov.in(w).setGeometry(kItemsPlace);
    sLabel1308.in(w).setGeometry(kPricePlace);
    sLabel1307.in(w).setGeometry(kQuantityPlace);
    Image108.in(w).setGeometry(kPicturePlace);
    sLabel1308.in(w).setCaption(u"Стоим. 1 /руб."_s);
    sLabel1307.in(w).setCaption(u"Количество, "_s);
    IdTovNizd.in(w).setVisible(false);
    TovPriceShown.in(w).setVisible(false);
    // The product tree sets the kind of line; until then the tab makes goods lines.
    if (IdTovNizd.in(w).tag() == 0) IdTovNizd.in(w).setTag(1);
    for (const ControlDecl& d : kControls) {
        const QString name = QString::fromUtf16(d.name);
        forms::Control* c = w.has(name) ? &w.control(name) : nullptr;
        if (!c) {
            if (d.kind == forms::Kind::Edit) c = &w.add<forms::Edit>(name, &page);
            else c = &w.add<forms::Button>(name, &page);
            if (auto* e = dynamic_cast<forms::Edit*>(c)) e->setText(QString::fromUtf16(d.text));
        }
        if (auto* e = dynamic_cast<forms::Edit*>(c)) {
            if (*d.caption) e->setCaption(QString::fromUtf16(d.caption));
            if (d.keyRule.keys != Keys::None) e->onKeyPress = keyFilter(w, *e, d.keyRule, d.money);
            e->onClick = [&w, e] { if (w.selectAll) w.selectAll(*e); };
        }
        if (auto* b = dynamic_cast<forms::Button*>(c)) b->setCaption(QString::fromUtf16(d.caption));
        c->setVisible(d.visible);
        c->setGeometry(d.geometry);
    }
    // The line is made of the item chosen in the list.
    DBGridTov.in(w).subscribe([&w] {
        const forms::DataGrid& items = DBGridTov.in(w);
        const QString id = items.currentRow() >= 0 ? items.currentValue(u"idSpis"_s).toString() : QString();
        if (IdSpisTov.in(w).text() != id) IdSpisTov.in(w).setText(id);
    });
    sSpeedButton10.in(w).onClick = [&w] { sSpeedButton10Click(w); };
}

}  // namespace calc::consumables
