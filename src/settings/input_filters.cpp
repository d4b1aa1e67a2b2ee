#include "settings/input_filters.h"

#include "forms/number_keys.h"
#include "util/error.h"
#include "util/text_routines.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace settings {

std::optional<QChar> digitsFilter(QChar c)
{
    if (c == kBackspace || (c >= u'0' && c <= u'9')) return c;
    if (const auto separator = forms::separatorKey(c, forms::Separator::Refused)) return separator;
    return std::nullopt;
}

std::optional<QChar> decimalCommaFilter(QChar c)
{
    if (const auto separator = forms::separatorKey(c, forms::Separator::Comma)) return separator;
    return digitsFilter(c);
}

std::optional<QChar> pointToCommaFilter(QChar c)
{
    return c == u'.' ? QChar(u',') : c;
}

std::optional<QChar> noTypingFilter(QChar)
{
    return std::nullopt;
}

forms::KeyFilter decimalSeparatorFilter(const forms::Edit& edit)
{
    return [&edit](QChar c) -> std::optional<QChar> {
        if (const auto separator = forms::separatorKey(c, forms::Separator::OneComma, edit.text())) return separator;
        return c;
    };
}

namespace {

bool emptyOrZero(const QString& text)
{
    return text.isEmpty() || text == u"0"_s;
}

}  // namespace

forms::KeyFilter countKeyPress(forms::Edit& edit)
{
    return [&edit](QChar c) -> std::optional<QChar> {
        if (c == kBackspace || (c >= u'1' && c <= u'9')) return c;
        if (c == u'0') {
            if (emptyOrZero(edit.text())) edit.setText(u"1"_s);
            return c;
        }
        if (const auto separator = forms::separatorKey(c, forms::Separator::Refused)) return separator;
        return std::nullopt;
    };
}

void countKeyRelease(forms::Edit& edit)
{
    QString text = util::StripLeadingZeros(edit.text());
    if (emptyOrZero(text)) text = u"1"_s;
    if (text != edit.text()) edit.setText(text);
}

forms::KeyFilter sizeFilter(forms::Edit& edit, forms::Control& next, FocusMover moveFocus)
{
    return [&edit, &next, moveFocus = std::move(moveFocus)](QChar c) -> std::optional<QChar> {
        if (c == kBackspace || (c >= u'1' && c <= u'9')) return c;
        if (c == u'0') {
            if (emptyOrZero(edit.text())) return std::nullopt;
            return c;
        }
        if (c == kEnter) {
            // An empty size keeps the focus, so it cannot be skipped by Enter.
            if (moveFocus) moveFocus(edit.text().isEmpty() ? static_cast<forms::Control&>(edit) : next);
            return c;
        }
        if (const auto separator = forms::separatorKey(c, forms::Separator::Refused)) return separator;
        return std::nullopt;
    };
}

forms::KeyFilter enterMovesFocus(forms::KeyFilter base, forms::Control& next, FocusMover moveFocus)
{
    return [base = std::move(base), &next, moveFocus = std::move(moveFocus)](QChar c) -> std::optional<QChar> {
        if (c == kEnter) {
            if (moveFocus) moveFocus(next);
            return c;
        }
        return base ? base(c) : std::optional<QChar>(c);
    };
}

forms::KeyFilter enterClicks(forms::Button& button)
{
    return [&button](QChar c) -> std::optional<QChar> {
        if (c == kEnter) button.click();
        return c;
    };
}

forms::KeyFilter workCoefficientKeyPress(forms::Edit& edit)
{
    return [&edit](QChar c) -> std::optional<QChar> {
        if (const auto separator = forms::separatorKey(c, forms::Separator::OneComma, edit.text())) return separator;
        return countKeyPress(edit)(c);
    };
}

void workCoefficientKeyRelease(forms::Edit& edit)
{
    // Unlike a count, leading zeros stay: "0,5" is a valid coefficient.
    if (emptyOrZero(edit.text())) edit.setText(u"1"_s);
}

void bindEditableColumns(forms::StringGrid& grid, QList<int> columns)
{
    grid.onSelectCell = [&grid, columns](int col, int, bool&) { grid.setEditing(columns.contains(col)); };
    grid.setEditing(columns.contains(grid.col()));
}

void bindColumnFilter(forms::StringGrid& grid, std::shared_ptr<int> lastColumn)
{
    grid.onSelectCell = [lastColumn](int col, int, bool&) { *lastColumn = col; };
    grid.onKeyPress = [lastColumn](QChar c) -> std::optional<QChar> {
        if (*lastColumn <= 1) return digitsFilter(c);
        if (*lastColumn == 2) return decimalCommaFilter(c);
        return c;
    };
    grid.setEditing(true);
}

namespace {

forms::KeyFilter pureFilter(InputRule rule)
{
    switch (rule) {
    case InputRule::Digits: return digitsFilter;
    case InputRule::DecimalComma: return decimalCommaFilter;
    case InputRule::PointToComma: return pointToCommaFilter;
    case InputRule::NoTyping: return noTypingFilter;
    default: return {};
    }
}

void setKeyFilter(forms::Control& control, forms::KeyFilter filter)
{
    if (auto* edit = dynamic_cast<forms::Edit*>(&control)) edit->onKeyPress = std::move(filter);
    else if (auto* grid = dynamic_cast<forms::StringGrid*>(&control)) grid->onKeyPress = std::move(filter);
    else if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) combo->onKeyPress = std::move(filter);
    else throw util::Error(u"Элементу «%1» нельзя назначить фильтр ввода"_s.arg(control.name()));
}

QString name(const char16_t* s)
{
    return QString::fromUtf16(s);
}

}  // namespace

void bindInputRules(forms::Form& window, std::span<const RuleMembers> rules, const FocusMover& moveFocus)
{
    auto lastColumn = std::make_shared<int>(0);
    for (const RuleMembers& members : rules) {
        for (std::size_t i = 0; i < members.controls.size(); ++i) {
            forms::Control& control = window.control(name(members.controls[i]));
            auto target = [&]() -> forms::Control& { return window.control(name(members.targets[i])); };
            switch (members.rule) {
            case InputRule::Digits:
            case InputRule::DecimalComma:
            case InputRule::PointToComma:
            case InputRule::NoTyping: setKeyFilter(control, pureFilter(members.rule)); break;
            case InputRule::DecimalSeparator:
                setKeyFilter(control, decimalSeparatorFilter(window.edit(control.name())));
                break;
            case InputRule::Count: {
                auto& edit = window.edit(control.name());
                edit.onKeyPress = countKeyPress(edit);
                edit.onKeyUp = [&edit] { countKeyRelease(edit); };
                break;
            }
            case InputRule::WorkCoefficient: {
                auto& edit = window.edit(control.name());
                edit.onKeyPress = workCoefficientKeyPress(edit);
                edit.onKeyUp = [&edit] { workCoefficientKeyRelease(edit); };
                break;
            }
            case InputRule::Size:
                setKeyFilter(control, sizeFilter(window.edit(control.name()), target(), moveFocus));
                break;
            case InputRule::DigitsEnter:
                setKeyFilter(control, enterMovesFocus(digitsFilter, target(), moveFocus));
                break;
            case InputRule::DecimalCommaEnter:
                setKeyFilter(control, enterMovesFocus(decimalCommaFilter, target(), moveFocus));
                break;
            case InputRule::EnterToNext: setKeyFilter(control, enterMovesFocus({}, target(), moveFocus)); break;
            case InputRule::EnterClicks:
                setKeyFilter(control, enterClicks(window.button(name(members.targets[i]))));
                break;
            case InputRule::Column: bindColumnFilter(window.grid(control.name()), lastColumn); break;
            case InputRule::EditableColumns12: bindEditableColumns(window.grid(control.name()), {1, 2}); break;
            case InputRule::EditableColumn1: bindEditableColumns(window.grid(control.name()), {1}); break;
            case InputRule::EditableCells: window.grid(control.name()).setEditing(true); break;
            case InputRule::SelectAllClick: {
                auto& edit = window.edit(control.name());
                edit.onClick = [&edit] { edit.selectAll(); };
                break;
            }
            }
        }
    }
}

namespace {

// The prices of the tab are money: they take the decimal comma. Only the bracket posts' price per metre
// is read as a whole number.
constexpr const char16_t* kPriceDecimalComma[] = {
    u"LabeledEdit106", u"LabeledEdit107", u"LabeledEdit108", u"LabeledEdit111", u"LabeledEdit110",
    u"LabeledEdit109", u"TabStOzVoz", u"sEdit519", u"sEdit520", u"sEdit567", u"sEdit568", u"LabeledEdit89",
    u"LabeledEdit90", u"LabeledEdit91", u"LabeledEdit92", u"LabeledEdit93", u"LabeledEdit94", u"sEdit40",
    u"TabStStVoz", u"TabStNerVoz", u"sEdit502", u"sEdit503", u"sEdit521", u"sEdit522", u"sEdit537",
    u"sEdit538", u"sEdit539", u"LabeledEdit112", u"LabeledEdit114", u"LabeledEdit115", u"LabeledEdit116",
    u"LabeledEdit117", u"LabeledEdit156", u"LabeledEdit157", u"LabeledEdit158", u"sEdit507", u"TabStStFas",
    u"sEdit523", u"sEdit524", u"sEdit569", u"sEdit570", u"LabeledEdit118", u"LabeledEdit120",
    u"LabeledEdit123", u"LabeledEdit122", u"LabeledEdit121", u"LabeledEdit159", u"LabeledEdit160",
    u"LabeledEdit161", u"sEdit508", u"TabStNerFas", u"sEdit556", u"sEdit557", u"sEdit571", u"sEdit572",
    u"sEdit5", u"sEdit6", u"sEdit7", u"sEdit8", u"LabeledEdit124", u"LabeledEdit154", u"LabeledEdit125",
    u"LabeledEdit171", u"LabeledEdit155", u"LabeledEdit162", u"LabeledEdit163", u"LabeledEdit164",
    u"LabeledEdit166", u"LabeledEdit167", u"LabeledEdit132", u"LabeledEdit134", u"sEdit214", u"sEdit215",
    u"LabeledEdit168", u"LabeledEdit169", u"LabeledEdit170", u"sEdit369", u"sEdit370",
    u"sEdit371", u"LabeledEdit193", u"LabeledEdit194", u"LabeledEdit195", u"LabeledEdit217",
    u"LabeledEdit209", u"LabeledEdit218", u"LabeledEdit219", u"LabeledEdit208", u"LabeledEdit222",
    u"LabeledEdit223", u"st150", u"st240", u"strab", u"sth2", u"sth3", u"sth4", u"sth42", u"hrab", u"Stnerg",
    u"sEdit126", u"sEdit333", u"sEdit334", u"sEdit335", u"sEdit361", u"sEdit362", u"sEdit412", u"Ug32FlKr",
    u"Ug40FlKr", u"Ug45FlKr", u"Ug25FlKr", u"StUg25", u"StUg35", u"StUg32", u"StUg40", u"sEdit598",
    u"sEdit599", u"sEdit600", u"sEdit601", u"sEdit602", u"sEdit603", u"sEdit604", u"sEdit36", u"sEdit37",
    u"sEdit38", u"sEdit39", u"sEdit42", u"sEdit43", u"sEdit41", u"sEdit70", u"sEdit223", u"sEdit111",
    u"sEdit112", u"sEdit113", u"sEdit116", u"sEdit117", u"sEdit122", u"sEdit127", u"sEdit67", u"sEdit187",
    u"sEdit68", u"sEdit188", u"PlazmaRez", u"RoboSvar", u"sEdit226", u"sEdit227", u"sEdit228", u"sEdit375",
    u"sEdit376", u"sEdit377", u"sEdit378", u"sEdit388", u"sEdit389", u"sEdit399", u"sEdit405", u"sEdit406",
    u"sEdit407", u"sEdit408", u"sEdit409", u"sEdit410", u"sEdit411", u"DymNergTrub", u"sEdit417", u"sEdit418",
    u"sEdit419", u"sEdit420", u"sEdit421", u"sEdit422", u"sEdit423", u"SvobFormaOzin", u"SvobFormaNerg",
    u"SvobFormaStal", u"LabeledEdit133", u"LabeledEdit137", u"sEdit365", u"sEdit366", u"sEdit367", u"sEdit368",
};
constexpr const char16_t* kPriceDigits[] = {
    u"TabStTrub",
};
constexpr const char16_t* kPriceSelectAllClick[] = {
    u"LabeledEdit106", u"LabeledEdit107", u"LabeledEdit108", u"LabeledEdit111", u"LabeledEdit110",
    u"LabeledEdit109", u"sMaskEdit1", u"sEdit96", u"sEdit42", u"sEdit43", u"sEdit44", u"sEdit45", u"sEdit41",
    u"sEdit70",
};
constexpr const char16_t* kPriceEditableColumns12[] = {
    u"TabStOzVoz", u"TabStStVoz", u"TabStNerVoz", u"TabStStFas", u"TabStNerFas", u"PlazmaRez", u"RoboSvar",
    u"DymNergTrub", u"SvobFormaOzin", u"SvobFormaNerg", u"SvobFormaStal",
};
constexpr const char16_t* kPriceDecimalSeparator[] = {
    u"sEdit100", u"sEdit101",
};
constexpr const char16_t* kPriceCount[] = {
    u"sEdit96",
};
constexpr const char16_t* kPriceEditableColumn1[] = {
    u"TabStTrub",
};
constexpr RuleMembers kPriceRules[] = {
    {InputRule::DecimalComma, kPriceDecimalComma},
    {InputRule::Digits, kPriceDigits},
    {InputRule::SelectAllClick, kPriceSelectAllClick},
    {InputRule::EditableColumns12, kPriceEditableColumns12},
    {InputRule::DecimalSeparator, kPriceDecimalSeparator},
    {InputRule::Count, kPriceCount},
    {InputRule::EditableColumn1, kPriceEditableColumn1},
};

constexpr const char16_t* kCostDecimalComma[] = {
    u"g008", u"g01", u"g012", u"g013", u"g015", u"v055", u"v06", u"v07", u"v08", u"v1", u"v11", u"v12",
    u"sEdit504", u"sEdit505", u"sEdit517", u"sEdit518", u"sEdit540", u"sEdit541", u"sEdit542", u"TabMatNer",
    u"TabMatOz", u"h2", u"h3", u"TabMatSt", u"MatUg25", u"MatUg32", u"MatUg35", u"MatUg40", u"sh20", u"sh30",
    u"ug200", u"ug201", u"ug30", u"sEdit9", u"sEdit10", u"sEdit11", u"sEdit12", u"gib150", u"gib240",
    u"sEdit47", u"sEdit46", u"sEdit71", u"sEdit216", u"sEdit217", u"TabMatTrub", u"sEdit224", u"sEdit225",
    u"sEdit232", u"sEdit69", u"sEdit372", u"sEdit373", u"sEdit374", u"sEdit229", u"sEdit230", u"sEdit231",
    u"sEdit379", u"sEdit380", u"sEdit381", u"sEdit382", u"sEdit390", u"sEdit391", u"sEdit400", u"sEdit424",
    u"sEdit425", u"sEdit426", u"sEdit427", u"sEdit428", u"sEdit429", u"sEdit430",
};
constexpr const char16_t* kCostEditableColumn1[] = {
    u"TabMatNer", u"TabMatOz", u"TabMatSt", u"TabMatTrub",
};
constexpr const char16_t* kCostSelectAllClick[] = {
    u"sEdit47", u"sMaskEdit2", u"sEdit97", u"sEdit46", u"sEdit71",
};
constexpr const char16_t* kCostCount[] = {
    u"sEdit97",
};
constexpr RuleMembers kCostRules[] = {
    {InputRule::DecimalComma, kCostDecimalComma},
    {InputRule::EditableColumn1, kCostEditableColumn1},
    {InputRule::SelectAllClick, kCostSelectAllClick},
    {InputRule::Count, kCostCount},
};
// "Настройки стандартов": Enter in a size edit walks the lengths in this order, then to the button.
constexpr const char16_t* kStandardSizes[] = {
    u"sEdit128", u"sEdit129", u"sEdit363", u"sEdit364", u"sEdit130",
    u"sEdit131", u"sEdit132", u"sEdit133", u"sEdit134", u"sEdit135",
};
constexpr const char16_t* kStandardSizesNext[] = {
    u"sEdit129", u"sEdit363", u"sEdit364", u"sEdit130", u"sEdit131",
    u"sEdit132", u"sEdit133", u"sEdit134", u"sEdit135", u"sButton18",
};
constexpr const char16_t* kStandardSelectAll[] = {
    u"sEdit128", u"sEdit129", u"sEdit130", u"sEdit131", u"sEdit132", u"sEdit133", u"sEdit134", u"sEdit135",
    u"sEdit141", u"sEdit151", u"sEdit152", u"sEdit153", u"sEdit154", u"sEdit363", u"sEdit364",
};
constexpr const char16_t* kStandardDigits[] = {
    u"sEdit141", u"sEdit151", u"sEdit152", u"sEdit153", u"sEdit154", u"Pol30x4", u"Pol40x4", u"Flist",
    u"sEdit72", u"sEdit185", u"Dn08", u"st2f", u"st3f", u"st4f", u"st5f", u"st6f", u"oz1f", u"oz2f",
    u"nerg1f", u"nerg2f", u"nerg3f", u"nerg12f", u"p30f", u"p40f", u"LstNerg", u"LstOz", u"LstSt",
};
constexpr const char16_t* kStandardStainless[] = {u"SetNergKrug", u"SetNergPram"};
constexpr const char16_t* kStandardLengths[] = {u"LstNerg", u"LstOz", u"LstSt"};
// Enter on sButton18 clicks it; a button takes no key filter in the window model, the view's own
// button does this.
constexpr RuleMembers kStandardRules[] = {
    {InputRule::Size, kStandardSizes, kStandardSizesNext},
    {InputRule::SelectAllClick, kStandardSelectAll},
    {InputRule::Digits, kStandardDigits},
    {InputRule::DecimalComma, kStandardStainless},
    {InputRule::EditableCells, kStandardStainless},
    {InputRule::EditableColumn1, kStandardLengths},
};

// "Коэфициенты", the file-held part.
constexpr const char16_t* kCoefficientDecimalComma[] = {
    u"sEdit48", u"sEdit50", u"sEdit49", u"LabeledEdit215", u"LabeledEdit216", u"LabeledEdit203", u"LabeledEdit220", u"LabeledEdit204", u"LabeledEdit205", u"LabeledEdit206",
    u"sEdit15", u"sEdit16", u"sEdit186", u"LabeledEdit207", u"sEdit123", u"sEdit106", u"sEdit431",
    u"sEdit506", u"sEdit553", u"sEdit554", u"sEdit555", u"sEdit590",
};
constexpr const char16_t* kCoefficientGrids[] = {u"KKrugFas", u"KPramFas"};
constexpr const char16_t* kCoefficientWork[] = {u"sEdit98"};
constexpr RuleMembers kCoefficientRules[] = {
    {InputRule::DecimalComma, kCoefficientDecimalComma},
    {InputRule::Column, kCoefficientGrids},
    {InputRule::WorkCoefficient, kCoefficientWork},
};

}  // namespace

std::span<const RuleMembers> priceSettingsRules()
{
    return kPriceRules;
}

std::span<const RuleMembers> materialCostRules()
{
    return kCostRules;
}

std::span<const RuleMembers> standardsRules()
{
    return kStandardRules;
}

std::span<const RuleMembers> coefficientsRules()
{
    return kCoefficientRules;
}

bool selectsAllOnClick(const QString& controlName)
{
    static const QSet<QString> names = [] {
        QSet<QString> set;
        for (auto rules : {priceSettingsRules(), materialCostRules(), standardsRules(), coefficientsRules()}) {
            for (const RuleMembers& m : rules) {
                if (m.rule != InputRule::SelectAllClick) continue;
                for (const char16_t* n : m.controls) set.insert(name(n));
            }
        }
        return set;
    }();
    return names.contains(controlName);
}

}  // namespace settings
