#include "documents/material_accounting.h"

#include "documents/money_cells.h"
#include "documents/preparation.h"
#include "estimate/estimate_grid.h"
#include "estimate/grid_routines.h"
#include "util/error.h"
#include "util/numbers.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace documents {

namespace col = estimate::col;

namespace {

enum class Kind { Sheet, OwnName, Angle, Length, Insulation, Count, Rod, Post, None };

struct CodeCase {
    const char16_t* code;
    Kind kind;
    const char16_t* caption;  // fixed caption, prefix of a count or rod line
    const char16_t* unit;     // unit word of a count line
    int angleColumn;          // grid column of an angle code
};

constexpr const char16_t* kGalvTape = u"Лента п/ж оцин.";
constexpr const char16_t* kGalvStrip = u"Штрипс оцин.";
constexpr const char16_t* kSteelStrip = u"Штрипс сталь";
constexpr const char16_t* kGalvSheet = u"Лист оцин.";
constexpr const char16_t* kStainlessSheet = u"Лист нерж.";
constexpr const char16_t* kSets = u" комплектов";
constexpr const char16_t* kPcs = u" шт.";
constexpr const char16_t* kPieces = u" штук";

const CodeCase kCases[] = {
    {u"00002541", Kind::Sheet, kGalvTape, nullptr, 0},
    {u"00003341", Kind::Sheet, u"Лента п/ж нерж.", nullptr, 0},
    {u"00003519", Kind::Sheet, kGalvTape, nullptr, 0},
    {u"00003520", Kind::Sheet, kGalvTape, nullptr, 0},
    {u"00003518", Kind::Sheet, kGalvTape, nullptr, 0},
    {u"04002173", Kind::Sheet, kGalvStrip, nullptr, 0},
    {u"00002173", Kind::Sheet, kGalvStrip, nullptr, 0},
    {u"95012173", Kind::Sheet, kSteelStrip, nullptr, 0},
    {u"05502173", Kind::Sheet, kGalvStrip, nullptr, 0},
    {u"06502173", Kind::Sheet, kGalvStrip, nullptr, 0},
    {u"00002208", Kind::Sheet, u"Штрипс нерж.", nullptr, 0},
    {u"97012173", Kind::Sheet, kSteelStrip, nullptr, 0},
    {u"00002174", Kind::Sheet, kGalvStrip, nullptr, 0},
    {u"00002175", Kind::Sheet, kGalvStrip, nullptr, 0},
    {u"09002175", Kind::Sheet, kGalvStrip, nullptr, 0},
    {u"00002179", Kind::Sheet, kGalvStrip, nullptr, 0},
    {u"91012173", Kind::Sheet, kSteelStrip, nullptr, 0},
    {u"00007645", Kind::Sheet, kGalvStrip, nullptr, 0},
    {u"00002177", Kind::Sheet, kGalvStrip, nullptr, 0},
    {u"04002075", Kind::Sheet, kGalvSheet, nullptr, 0},
    {u"00002075", Kind::Sheet, kGalvSheet, nullptr, 0},
    {u"05502075", Kind::Sheet, kGalvSheet, nullptr, 0},
    {u"06502487", Kind::Sheet, kGalvSheet, nullptr, 0},
    {u"00000739", Kind::Sheet, kStainlessSheet, nullptr, 0},
    {u"05000739", Kind::Sheet, kStainlessSheet, nullptr, 0},
    {u"06000739", Kind::Sheet, kStainlessSheet, nullptr, 0},
    {u"08000739", Kind::Sheet, kStainlessSheet, nullptr, 0},
    {u"10000739", Kind::Sheet, kStainlessSheet, nullptr, 0},
    {u"12000739", Kind::Sheet, kStainlessSheet, nullptr, 0},
    {u"15000739", Kind::Sheet, kStainlessSheet, nullptr, 0},
    {u"20000739", Kind::Sheet, kStainlessSheet, nullptr, 0},
    {u"30000739", Kind::Sheet, kStainlessSheet, nullptr, 0},
    {u"11111739", Kind::Sheet, kStainlessSheet, nullptr, 0},
    {u"00002074", Kind::Sheet, kGalvSheet, nullptr, 0},
    {u"08002487", Kind::Sheet, kGalvSheet, nullptr, 0},
    {u"09002487", Kind::Sheet, kGalvSheet, nullptr, 0},
    {u"00002078", Kind::Sheet, kGalvSheet, nullptr, 0},
    {u"00002487", Kind::Sheet, kGalvSheet, nullptr, 0},
    {u"12002487", Kind::Sheet, kGalvSheet, nullptr, 0},
    {u"00012803", Kind::None, nullptr, nullptr, 0},
    {u"05013691", Kind::OwnName, nullptr, nullptr, 0},
    {u"07013691", Kind::OwnName, nullptr, nullptr, 0},
    {u"08013691", Kind::OwnName, nullptr, nullptr, 0},
    {u"10013691", Kind::OwnName, nullptr, nullptr, 0},
    {u"12013691", Kind::OwnName, nullptr, nullptr, 0},
    {u"15013691", Kind::OwnName, nullptr, nullptr, 0},
    {u"00013691", Kind::OwnName, nullptr, nullptr, 0},
    {u"30013691", Kind::OwnName, nullptr, nullptr, 0},
    {u"40013691", Kind::OwnName, nullptr, nullptr, 0},
    {u"50013691", Kind::OwnName, nullptr, nullptr, 0},
    {u"60013691", Kind::OwnName, nullptr, nullptr, 0},
    {u"00013692", Kind::None, nullptr, nullptr, 0},
    {u"00010993", Kind::OwnName, nullptr, nullptr, 0},
    {u"00010994", Kind::OwnName, nullptr, nullptr, 0},
    {u"00003597", Kind::Length, nullptr, nullptr, 0},
    {u"00008375", Kind::Length, nullptr, nullptr, 0},
    {u"11111111", Kind::Insulation, nullptr, nullptr, 0},
    {u"11100111", Kind::Insulation, nullptr, nullptr, 0},
    {u"10100811", Kind::Sheet, u"Сетка сварная оцин.", nullptr, 0},
    {u"10101211", Kind::Sheet, u"Сетка сварная оцин.", nullptr, 0},
    {u"10100855", Kind::Sheet, u"Сетка ЦПВ оцин.", nullptr, 0},
    {u"10100101", Kind::Insulation, nullptr, nullptr, 0},
    {u"22222222", Kind::Count, u"Крепежи (утеп.) - всего ", kSets, 0},
    {u"22222223", Kind::Count, u"Крепежи нерж. (хом./крон.)- всего ", kSets, 0},
    {u"22222208", Kind::Count, u"Крепежи М8 оцин. - всего ", kSets, 0},
    {u"22222210", Kind::Count, u"Крепежи М10 оцин. - всего ", kSets, 0},
    {u"23227777", Kind::Rod, u"Шпильки оцин. для доп. жесткости ", nullptr, 0},
    {u"26222226", Kind::Rod, u"Шпилька нерж ", nullptr, 0},
    {u"28222228", Kind::Rod, u"Шпилька нерж ", nullptr, 0},
    {u"23223223", Kind::Count, u"Вытяжная гайка М6 - всего ", kPcs, 0},
    {u"23323223", Kind::Count, u"Вытяжная гайка М8 - всего ", kPcs, 0},
    {u"22622262", Kind::Count, u"Гайка М6 нерж. - всего ", kPcs, 0},
    {u"22822282", Kind::Count, u"Гайка М8 нерж. - всего ", kPcs, 0},
    {u"22262622", Kind::Count, u"Шайба М6 оцин. - всего ", kPcs, 0},
    {u"22282822", Kind::Count, u"Шайба М8 оцин. - всего ", kPcs, 0},
    {u"22040208", Kind::Count, u"Заклепки стальные - ", kPieces, 0},
    {u"22040408", Kind::Count, u"Заклепки нержавеющие - ", kPieces, 0},
    {u"22040404", Kind::Count, u"Саморезы стальные - ", kPieces, 0},
    {u"21160004", Kind::Count, u"Скоба стяжная - ", kPieces, 0},
    {u"25072007", Kind::Count, u"Лента перфорированная(20*0,7-25м) - ", kPieces, 0},
    {u"10041504", Kind::Count, u"Лента уплотнительная(15*4-10м) - ", kPieces, 0},
    {u"50500071", Kind::Count, u"Скотч алюминиевый(50*0,07-50м) - ", kPieces, 0},
    {u"20112012", Kind::Count, u"Сектор управления дросселем R20 - ", kPieces, 0},
    {u"30112012", Kind::Count, u"Сектор управления дросселем R30 - ", kPieces, 0},
    {u"60112012", Kind::Count, u"Сектор управления дросселем R60 - ", kPieces, 0},
    {u"50251111", Kind::Post, u"Стойки на промеж. кроншт. ", nullptr, 0},
    {u"60301111", Kind::Post, u"Стойки на промеж. кроншт. ", nullptr, 0},
    {u"11223344", Kind::Length, nullptr, nullptr, 0},
    {u"252513691", Kind::Angle, nullptr, nullptr, 51},
    {u"323213691", Kind::Angle, nullptr, nullptr, 52},
    {u"404013691", Kind::Angle, nullptr, nullptr, 54},
    {u"353513691", Kind::Angle, nullptr, nullptr, 53},
};
static_assert(std::size(kCases) == 92);

const CodeCase* caseOf(int value)
{
    for (const CodeCase& c : kCases) {
        if (QString::fromUtf16(c.code).toInt() == value) return &c;
    }
    return nullptr;
}

// The line cell plus the grid cell, to the places of the two.
void addTo(QString& cell, const QString& gridText)
{
    util::WrittenSum sum;
    sum.add(cell);
    sum.add(gridText);
    cell = util::genText(sum.value());
}

// The row's material code as a whole number; a hidden row without one takes part in nothing.
std::optional<int> rowCode(const forms::StringGrid& grid, int row)
{
    const QString text = grid.cell(col::MaterialCode, row);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (ok) return value;
    if (!estimate::isVisibleRow(grid, row)) return std::nullopt;
    return util::toInt(text);  // throws, naming the text
}

int angleCell(int column)
{
    return 6 + (column - 51);
}

}  // namespace

const QStringList& MaterialCodeList()
{
    static const QStringList list = [] {
        QStringList l;
        for (const CodeCase& c : kCases) l << QString::fromUtf16(c.code);
        return l;
    }();
    return list;
}

const std::array<BusBarLine, 7> kBusBarLineOrder = {
    BusBarLine{4, u" м."}, {5, u" м."}, {0, u" шт."}, {1, u" шт."}, {2, u" шт."}, {6, u" м."}, {3, u" шт."},
};

QString BusBarLineText(const MaterialSurvey& survey, const BusBarLine& line)
{
    const BusBarTotal& t = survey.busBars[static_cast<size_t>(line.index)];
    return t.name + u" - "_s + util::genText(t.amount.value()) + QString::fromUtf16(line.unit);
}

MaterialSurvey SurveyMaterials(const forms::StringGrid& grid, forms::ListBox& foundCodes, int& foundCount,
                               bool shiftReport)
{
    foundCount = 0;
    foundCodes.setItems({});
    for (const QString& code : MaterialCodeList()) estimate::CollectRowByMaterialCode(grid, code, foundCount, foundCodes);

    MaterialSurvey s;
    const int last = grid.rowCount() - 2;
    std::vector<std::optional<int>> codes(static_cast<size_t>(std::max(0, last + 1)));
    for (int r = 1; r <= last; ++r) codes[static_cast<size_t>(r)] = rowCode(grid, r);

    std::map<int, int> counters;
    std::map<int, util::WrittenSum> lengths;
    for (int k = 0; k < foundCount; ++k) {
        MaterialLine line;
        line.code = foundCodes.items().value(k);
        line.cells.fill(u"0"_s);
        const int value = util::toInt(line.code);
        const CodeCase* c = caseOf(value);
        for (int r = 1; r <= last && c; ++r) {
            if (codes[static_cast<size_t>(r)] != value) continue;
            auto cell = [&](int column) { return grid.cell(column, r); };
            auto& cells = line.cells;
            auto sheetSums = [&](bool weights) {
                addTo(cells[2], cell(col::AreaTotal));
                addTo(cells[3], cell(col::AreaActual));
                s.totalArea.add(cell(col::AreaTotal));
                s.actualArea.add(cell(col::AreaActual));
                if (!weights) return;
                addTo(cells[4], cell(col::NetWeight));
                addTo(cells[5], cell(col::ActualWeight));
                s.netWeight.add(cell(col::NetWeight));
                s.actualWeight.add(cell(col::ActualWeight));
            };
            switch (c->kind) {
            case Kind::Sheet:
            case Kind::OwnName:
            case Kind::Angle:
                cells[0] = c->kind == Kind::Sheet ? QString::fromUtf16(c->caption) : cell(col::Material);
                cells[1] = cell(col::Thickness);
                sheetSums(true);
                if (c->kind == Kind::Angle) {
                    QString& angle = cells[static_cast<size_t>(angleCell(c->angleColumn))];
                    if (!cell(c->angleColumn).isEmpty()) addTo(angle, cell(c->angleColumn));
                    cells[0] += u" - "_s + angle + (shiftReport ? u" м."_s : u" метров"_s);
                }
                break;
            case Kind::Insulation:
                cells[0] = cell(col::Material);
                cells[1] = cell(col::Thickness);
                sheetSums(false);
                break;
            case Kind::Length:
                lengths[value].add(cell(col::Length));
                cells[0] = cell(col::Material) + u' ' + cell(col::Size2) + u" Lобщ. = "_s + util::genText(lengths[value].value()) + u" мм"_s;
                break;
            case Kind::Count:
                counters[value] += util::toInt(cell(col::Quantity));
                cells[0] = QString::fromUtf16(c->caption) + QString::number(counters[value]) + QString::fromUtf16(c->unit);
                break;
            case Kind::Rod:
            case Kind::Post:
                lengths[value].add(util::toFloat(cell(col::Length)) * util::toInt(cell(col::Quantity)), util::placesOf(cell(col::Length)));
                cells[0] = QString::fromUtf16(c->caption) + cell(col::Size1)
                           + (c->kind == Kind::Post ? u"x"_s + cell(col::Thickness) : QString()) + u" Lобщ. = "_s
                           + util::genText(lengths[value].value()) + u" мм"_s;
                break;
            case Kind::None:
                break;
            }
        }
        for (QString& cell : line.cells) {
            if (cell == u"0"_s) cell.clear();
        }
        s.lines.push_back(std::move(line));
    }

    // Bus-bars and angles: the item rows by their own amount, every other row by its consumption.
    static const char16_t* const names[] = {u"Уголок для шины ОЦИН 65", u"Уголок для шины ОЦИН 95",
                                            u"Уголок для шины ОЦИН 105", u"Уголок для шины НЕРЖ 65",
                                            u"Шина монтажная 20 ОЦИН",   u"Шина монтажная 30 ОЦИН",
                                            u"Шина монтажная 20 НЕРЖ"};
    auto add = [&](int index, const QString& text) {
        s.busBars[static_cast<size_t>(index)].amount.add(text);
        s.busBars[static_cast<size_t>(index)].name = QString::fromUtf16(names[index]);
    };
    struct Item {
        int code, index, column;
    };
    constexpr Item items[] = {{352, 0, col::Corners},    {480, 1, col::Corners},     {2199, 2, col::Corners},
                              {12600, 3, col::Corners},  {353, 4, col::RailMetres}, {2198, 5, col::RailMetres},
                              {12599, 6, col::RailMetres}};
    constexpr std::pair<int, int> consumption[] = {{46, 6}, {48, 3}, {41, 4}, {42, 5}, {43, 0}, {44, 1}, {45, 2}};
    for (int r = 1; r <= last; ++r) {
        const auto code = codes[static_cast<size_t>(r)];
        if (!code) continue;
        const Item* item = nullptr;
        for (const Item& i : items) item = i.code == *code ? &i : item;
        if (item) {
            add(item->index, grid.cell(item->column, r));
            continue;
        }
        for (auto [column, index] : consumption) {
            if (grid.cell(column, r).isEmpty()) continue;
            // The 105 angle of a class 2000 row is not counted.
            if (column == 45 && grid.cell(col::MaterialClass, r) == u"2000"_s) continue;
            add(index, grid.cell(column, r));
        }
    }
    for (const BusBarTotal& t : s.busBars) s.busBarLineCount += t.amount.value() != 0 ? 1 : 0;
    return s;
}

ReportLines ListReportLines(const forms::StringGrid& grid, MaterialSurvey& survey)
{
    ReportLines out;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (IsDocumentLine(grid, r)) {
            ReportLine l;
            l.quantity = grid.cell(col::Quantity, r) + u' ' + grid.cell(col::Unit, r);
            l.totalArea = grid.cell(col::AreaTotal, r);
            l.actualArea = grid.cell(col::AreaActual, r);
            l.cost = KopecksText(grid.cell(col::Cost, r));
            l.netWeight = grid.cell(col::NetWeight, r);
            l.actualWeight = grid.cell(col::ActualWeight, r);
            l.labour = KopecksText(grid.cell(col::Labour, r));
            l.description = DocumentLineText(grid, r, true);
            for (int c = 41; c <= 54; ++c) l.amounts[static_cast<size_t>(c)] = grid.cell(c, r);
            out.cost.add(l.cost);
            out.labour.add(l.labour);
            out.lines.push_back(std::move(l));
        }
    }
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(col::ProductType, r) != u"30200"_s) continue;
        out.specials.push_back({grid.cell(col::Name, r), grid.cell(col::Quantity, r), grid.cell(col::Unit, r),
                                grid.cell(col::NetWeight, r)});
        survey.totalArea.add(grid.cell(col::AreaTotal, r));
        survey.actualArea.add(grid.cell(col::AreaActual, r));
        survey.netWeight.add(grid.cell(col::NetWeight, r));
        survey.actualWeight.add(grid.cell(col::ActualWeight, r));
    }
    return out;
}

ShiftTotals SumShiftLines(const forms::StringGrid& grid)
{
    ShiftTotals t;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (!IsDocumentLine(grid, r) || grid.cell(col::ProductType, r) == u"30200"_s) continue;
        ++t.lines;
        t.discounted.add(KopecksText(grid.cell(col::DiscountedTotal, r)));
        t.cost.add(KopecksText(grid.cell(col::Cost, r)));
        t.labour.add(KopecksText(grid.cell(col::Labour, r)));
    }
    return t;
}

namespace {

struct Stock {
    const char16_t* name;
    std::initializer_list<int> codes;
    std::initializer_list<int> ownInListing;
};

const Stock kStock[] = {
    {u"Лента п/ж оцин.", {2541, 3518, 3519, 3520}, {}},
    {u"Лента п/ж нерж.", {3341}, {}},
    {u"Штрипса оцин.", {2173, 2174, 2175, 2177, 2179, 7645, 4002173, 5502173, 6502173, 9002175}, {}},
    {u"Штрипса нерж.", {2208}, {}},
    {u"Штрипс сталь", {91012173, 95012173, 97012173}, {}},
    {u"Лист оцин.", {2074, 2075, 2078, 2487, 4002075, 5502075, 6502487, 8002487, 9002487, 12002487}, {}},
    {u"Лист нерж.", {739, 5000739, 6000739, 8000739, 10000739, 11111739, 12000739, 15000739, 20000739, 30000739}, {20000739}},
    {u"Мягкая вставка", {3597, 8375}, {}},
    {u"Сетка сварная оцин.", {10100811, 10101211}, {10100811, 10101211}},
    {u"Сетка ЦПВ оцин.", {10100855}, {10100855}},
};

bool among(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

QString StockMaterialName(int code)
{
    for (const Stock& s : kStock) {
        if (among(code, s.codes)) return QString::fromUtf16(s.name);
    }
    return {};
}

ListedMaterial ListingMaterial(int code)
{
    for (const Stock& s : kStock) {
        if (among(code, s.codes)) return among(code, s.ownInListing) ? ListedMaterial::Own : ListedMaterial::Stock;
    }
    static const std::initializer_list<int> own = {
        5013691,  7013691,  8013691,  10013691, 12013691, 15013691, 13691,    30013691, 40013691, 50013691, 60013691,
        10993,    10994,    11111111, 11100111, 10100101, 22222223, 22222208, 22222210, 23227777, 26222226, 28222228,
        22622262, 22822282, 22262622, 22282822, 22040208, 22040408, 22040404, 21160004, 25072007, 10041504, 50500071,
        50251111, 60301111, 11223344, 352,      480,      2199,     12600,    33333333};
    return among(code, own) ? ListedMaterial::Own : ListedMaterial::None;
}

bool IsLengthProductType(int productType)
{
    return among(productType, {10002, 10011, 10015, 10021, 10023, 10028, 10029, 10030, 10031, 10032, 10033, 10035,
                               10037, 10039, 10044, 10051, 10052, 10054, 10056, 99905, 99995, 99996, 99997, 99998});
}

bool IsLengthTotalCode(int code)
{
    return among(code, {3597, 8375, 11223344, 23227777, 26222226, 28222228, 50251111, 60301111});
}

std::vector<DetailedLine> DetailedMaterialLines(const forms::StringGrid& grid, const QStringList& foundCodes)
{
    std::vector<DetailedLine> out;
    const int last = grid.rowCount() - 2;
    std::map<int, int> counters;
    for (const QString& code : foundCodes) {
        DetailedLine line;
        line.code = util::toInt(code);
        line.cells.fill(u"0"_s);
        const CodeCase* c = caseOf(line.code);
        for (int r = 1; r <= last && c; ++r) {
            if (rowCode(grid, r) != line.code) continue;
            auto cell = [&](int column) { return grid.cell(column, r); };
            auto& cells = line.cells;
            switch (c->kind) {
            case Kind::Sheet:
            case Kind::OwnName:
            case Kind::Angle:
                cells[0] = cell(col::Material);
                cells[1] = cell(col::Thickness);
                addTo(cells[2], cell(col::AreaTotal));
                addTo(cells[3], cell(col::AreaActual));
                addTo(cells[4], cell(col::NetWeight));
                addTo(cells[5], cell(col::ActualWeight));
                break;
            case Kind::Insulation:
                cells[0] = cell(col::Material);
                cells[1] = cell(col::Thickness);
                addTo(cells[2], cell(col::AreaTotal));
                addTo(cells[3], cell(col::AreaActual));
                break;
            case Kind::Length:
                cells[0] = cell(col::Material) + u' ' + cell(col::Size2);
                addTo(cells[1], cell(col::Length));
                break;
            case Kind::Count:
                counters[line.code] += util::toInt(cell(col::Quantity));
                cells[0] = QString::fromUtf16(c->caption) + QString::number(counters[line.code]) + QString::fromUtf16(c->unit);
                break;
            case Kind::Rod:
            case Kind::Post:
                cells[0] = QString::fromUtf16(c->caption) + cell(col::Size1)
                           + (c->kind == Kind::Post ? u"x"_s + cell(col::Thickness) : QString());
                addTo(cells[1], util::genText(util::roundToPlaces(util::toFloat(cell(col::Length)) * util::toInt(cell(col::Quantity)),
                                                                  util::placesOf(cell(col::Length)))));
                break;
            case Kind::None:
                break;
            }
        }
        out.push_back(std::move(line));
    }
    return out;
}

}  // namespace documents
