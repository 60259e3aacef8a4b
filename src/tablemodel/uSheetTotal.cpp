// One total: its names, its texts, its checks and its XML. What it does in a worksheet is in uTotalRanges.cpp.
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uAddinNames.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "tablemodel/uColumnWidth.h"
#include "tablemodel/uTableSheet.h"

namespace qv {
namespace {

// The mode is cast from a stored number without a check, so a value outside the enumerators can
// arrive here and gives an empty name.
std::wstring GetCountModeName(CountMode mode) {
    switch (mode) {
        case CountMode::Sum: return L"сумма";
        case CountMode::Minimum: return L"минимум";
        case CountMode::Maximum: return L"максимум";
        case CountMode::Average: return L"среднее";
        case CountMode::None: return L"не вычислять";
        case CountMode::TypeFormula: return L"типовая формула";
    }
    return {};
}

// A partial filter shows its own description. A common one shows just its name, plus the
// description of its parameter when it is bound to one.
std::wstring DescribeFilter(const TSheetFilter& filter) {
    if (filter.isPartial) {
        return L"Частный фильтр \"" + filter.GetDisplayName() + L"\"\n" + filter.GetDescription();
    }
    const std::wstring text = L"Общий фильтр \"" + filter.GetDisplayName() + L"\"";
    return filter.IsParamBound() ? text + L"\n" + filter.GetParam()->GetDescription() : text;
}

}  // namespace

// An exception that left a destructor would end the program, so the clean-up goes through Attempt.
// It uses the owner and the sheet, which must both outlive the total.
TSheetTotal::~TSheetTotal() {
    Attempt([&] { RemoveFromPartialFilters(); });
}

// Takes this total out of the scope of the partial filters that apply to it and deletes those left
// with no total. A scope of 4 and 9 loses 4 and the filter stays; a scope of 4 alone becomes empty
// and the filter goes.
void TSheetTotal::RemoveFromPartialFilters() const {
    TSheetFilterCollection& filters = GetSheet().GetFilters();
    std::vector<std::wstring> lines;
    // The loop runs backwards because Delete shifts the later filters down; going forwards would
    // skip the one after each deleted filter.
    for (int index = filters.Count() - 1; index >= 0; --index) {
        TSheetFilter& filter = filters.GetItem(index);
        if (!filter.isPartial || !AppliesFilter(filter)) {
            continue;
        }
        std::erase(filter.scope, Id());
        if (filter.scope.empty()) {
            lines.push_back(L"Удален частный фильтр " + filter.GetDisplayName());
            filters.Delete(index);
        }
    }
    // When the whole collection is being cleared, no history event is written for the filters that
    // go with each total.
    if (!lines.empty() && !Owner().IsClearing()) {
        GetSheet().AddHistoryEvent(HistoryEventType::StructureChange, Join(lines, L"\n"), true);
    }
}

TSheetTotalCollection& TSheetTotal::GetTotals() const {
    return static_cast<TSheetTotalCollection&>(Owner());
}

TTableSheet& TSheetTotal::GetTable() const {
    return GetTotals().GetSheet();
}

// This getter can change the total. For a free total in a table without columns it resets the flag
// itself, so the flag remains false if columns are added later.
bool TSheetTotal::IsIgnoreColumns() const {
    if (GetTotalType() == TotalType::Free && GetTable().GetColumns().IsEmpty()) {
        ignoreColumns = false;
    }
    return ignoreColumns;
}

// Counts the totals before this one that have the same ignore-columns setting, which gives a
// position from zero within that group. With the settings no, yes, no, yes the fourth total gets
// 1.
int TSheetTotal::GetIndexInGroup() const {
    const auto first = GetTotals().begin();
    return static_cast<int>(std::count_if(first, std::next(first, GetIndex()), [&](const TSheetTotal& total) {
        return total.IsIgnoreColumns() == IsIgnoreColumns();
    }));
}

std::wstring TSheetTotal::GetHint() const {
    // A constant ends here, so its hint has no summary mode, type formula or filters.
    if (GetTotalType() == TotalType::Const) {
        return L"Константа \"" + caption + L"\"";
    }
    std::wstring hint =
        IsFromCube() ? L"Куб \"" + cubeName + L"\"; Мера \"" + measureName + L"\"" : L"Свободный \"" + caption + L"\"";
    hint += summariesByVisible
                ? L"\nИтоги подводятся только по видимым элементам (" + GetCountModeName(countMode) + L")."
                : L"\nИтоги подводятся по всем элементам.";
    // A measure's type formula is left out of the hint even when it is enabled.
    if (GetTotalType() != TotalType::Measure && typeFormula.isEnabled) {
        hint += L"\n\nВключена типовая формула:\n" + typeFormula.GetFormulaText(GetSheet());
    }
    for (const TSheetFilter& filter : GetSheet().GetFilters()) {
        if (AppliesFilter(filter)) {
            hint += L"\n\n" + DescribeFilter(filter);
        }
    }
    return hint;
}

// When the cube cannot be found the result is the word "null" as text, not an empty string.
std::wstring TSheetTotal::GetCubeFullName() const {
    const TCube* cube = GetCube();
    return cube == nullptr ? L"null" : cube->fullName;
}

// These are positions in the filter collection, not the ids of the filters. If the first and third
// filters apply, the text is "0,2", and deleting the second would make it "0,1".
std::wstring TSheetTotal::GetFilterIds() const {
    std::vector<std::wstring> positions;
    for (const TSheetFilter& filter : GetSheet().GetFilters()) {
        if (AppliesFilter(filter)) {
            positions.push_back(std::to_wstring(filter.GetIndex()));
        }
    }
    return Join(positions, L",");
}

// Finds a filter whose MDX name was already used by an earlier filter of this total, so the result
// is the later of the two. The order of the condition matters: a filter that does not apply must
// not enter the set, or it would make another look like a duplicate.
const TSheetFilter* TSheetTotal::FindDoubleFilter() const {
    std::set<std::wstring> seen;
    return GetSheet().GetFilters().FindIf(
        [&](const TSheetFilter& filter) { return AppliesFilter(filter) && !seen.insert(filter.GetMdxName()).second; });
}

// A total that does not come from a cube fits every dimension.
bool TSheetTotal::IsCompatibleWith(const TSheetDimension& element) const {
    return !IsFromCube() || CubeHasDimensionElement(GetCube(), element);
}

AxisCompatibility TSheetTotal::GetAxisCompatibility(const TSheetAxisCollection& axis) const {
    const auto count = std::count_if(axis.begin(), axis.end(),
                                     [&](const TSheetDimension& element) { return IsCompatibleWith(element); });
    // The zero check comes first so that an empty axis gives None. Comparing with the size first
    // would turn 0 of 0 into All.
    if (count == 0) {
        return AxisCompatibility::None;
    }
    return count == axis.Count() ? AxisCompatibility::All : AxisCompatibility::Some;
}

std::wstring TSheetTotal::GetIncompatibleNames(const TSheetAxisCollection& axis) const {
    std::vector<std::wstring> names;
    for (const TSheetAxisElement& element : axis) {
        if (!IsCompatibleWith(element)) {
            names.push_back(L"\"" + element.GetFullName() + L"\"");
        }
    }
    return Join(names, L", ");
}

// Totals that are not from a cube pass at once. For the others the cube and measure are checked
// first, then duplicate filters, and the first failure is returned.
ValidationResult TSheetTotal::Validate() const {
    if (!IsFromCube()) {
        return {};
    }
    if (ValidationResult result = ValidateCubeAndMeasure(); !result) {
        return result;
    }
    if (const TSheetFilter* filter = FindDoubleFilter()) {
        return ValidationResult::Failure(L" наложены два фильтра по измерению " + filter->GetDisplayName());
    }
    // A result, unlike a measure, must fit every dimension in the rows. The columns are not
    // checked here.
    if (GetTotalType() == TotalType::Result) {
        if (const std::wstring names = GetIncompatibleNames(GetTable().GetRows()); !names.empty()) {
            return ValidationResult::Failure(L" не раскладывается по измерениям " + names);
        }
    }
    return {};
}

// TextForType takes its texts in the order free, measure, result, constant, here and in the other
// lists of this class.
std::wstring TSheetTotal::GetRangeName() const {
    return BuildAddinName(TextForType({L"tf", L"tm", L"tr", L"tc"}), Id());
}

std::wstring TSheetTotal::GetTitleRangeName() const {
    return BuildAddinName(TextForType({L"tft", L"tmt", L"trt", L"tct"}), Id());
}

// The format's number is part of the name, so a change of format changes the names of the parts.
// Part 2 with format number 1 ends in "_2_1".
std::wstring TSheetTotal::GetPartRangeName(int part) const {
    return GetRangeName() + L"_" + std::to_wstring(part) + L"_" + std::to_wstring(static_cast<int>(GetFormat()));
}

// The first call draws a number from the counter for this type and keeps the name, and later calls
// reuse it. If the stored name is "Мера_5", number 2 gives "Мера_5_2" after the local prefix.
std::wstring TSheetTotal::GetUserExcelName(int number) {
    if (userExcelName.empty()) {
        userExcelName = TextForType({L"Свободный_", L"Мера_", L"Результат_", L"Константа_"}) +
                        GetTotals().NextCounter(GetTotalType());
    }
    return std::wstring(LocalNamePrefix) + userExcelName + L"_" + std::to_wstring(number);
}

std::wstring TSheetTotal::GetTypeCaption() const {
    return TextForType({L"Свободный показатель", L"Мера из куба", L"Результат расчета", L"Константа"});
}

std::wstring TSheetTotal::GetDeletePrompt() const {
    std::wstring prompt = L"Удалить показатель \"" + caption + L"\"?\rтип: " +
                          TextForType({L"Свободный", L"Мера", L"Результат", L"Константа"});
    if (IsFromCube()) {
        prompt += L", куб: \"" + cubeName + L"\", мера: \"" + measureName + L"\"";
    }
    // Collects the single cells that are tied to this total, because the prompt must warn that
    // they will be deleted with it.
    std::vector<std::wstring> cells;
    for (const TSheetSingleCell& cell : GetSheet().GetSingleCells()) {
        if (cell.GetTableTotal() == this) {
            cells.push_back(L"\"" + cell.GetCaption() + L"\"");
        }
    }
    // Without such cells the ready-made warning about formulas is enough. With them, the formulas
    // are listed below in a text that speaks of several totals.
    if (cells.empty()) {
        return prompt + GetDependentFormulasWarning();
    }
    prompt += L"\n\nВНИМАНИЕ! При удалении данного показателя также будут удалены следующие отдельные показатели: \n" +
              Join(cells, L", ") + L".";
    if (const std::wstring formulas = GetDependentCaptions(); !formulas.empty()) {
        prompt += L"\n\nТиповые формулы следующих показателей станут некорректны: \n" + formulas + L".";
    }
    return prompt;
}

std::wstring TSheetTotal::GetDefaultStyleName(StyleKind kind) const {
    // The printed title has one style for all types, while the title on screen has one for each
    // type. Any other kind falls to the end, where only free and result totals get the editable
    // style.
    if (kind == StyleKind::TitlePrint) {
        return L"Заголовок показателя [печать]";
    }
    if (kind == StyleKind::Title) {
        return TextForType({L"Заголовок свободного показателя", L"Заголовок меры", L"Заголовок результата расчета",
                            L"Заголовок показателя константы"});
    }
    const bool isEditable = GetTotalType() == TotalType::Free || GetTotalType() == TotalType::Result;
    return isEditable ? L"Данные (редактируемые)" : L"Данные (только для чтения)";
}

// Both thousands settings belong to the sheet, but they affect a total only when its format is
// currency.
bool TSheetTotal::IsInThousands() const {
    return GetSheet().totalsInThousands && GetFormat() == FormatKind::Currency;
}

bool TSheetTotal::IsInThousandsAlt() const {
    return GetSheet().inThousandsAlt && GetFormat() == FormatKind::Currency;
}

std::wstring TSheetTotal::SwapMeasureResult() {
    // The old type is remembered because both the clearing below and the message depend on it. Any
    // type other than a result becomes a result, while the message speaks of a measure, so this is
    // meant for those two types.
    const bool wasResult = GetTotalType() == TotalType::Result;
    SetTotalType(wasResult ? TotalType::Measure : TotalType::Result);
    if (wasResult) {
        typeFormula.Clear();
    }
    // The stored name begins with the word for the old type. Once it is cleared, the next
    // GetUserExcelName call builds one for the new type with a new number.
    userExcelName.clear();
    return QuoteText(L"Тип показателя \"" + cubeName + L"." + caption +
                     (wasResult ? L"\" изменен с результата на меру." : L"\" изменен с меры на результат."));
}

void TSheetTotal::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    // The base class reads its part first, and IsFromCube is asked further down, after that.
    TSheetBasicTotal::ReadXml(node);
    ignoreColumns = GetNodeAttributeFlag(node, L"ignorecolumns");
    ignoreRows = GetNodeAttributeFlag(node, L"ignorerows");
    grandTotalOnly = GetNodeAttributeFlag(node, L"grandtotalonly");
    columnWidth = ReadColumnWidth(node);
    // Only a cube can sum over members that the sheet does not show.
    summariesByVisible = !IsFromCube() || GetNodeAttributeBool(node, L"SummariesByVisible", true);
    emptyValueSymbol = GetNodeAttribute(node, L"emptyvaluesymbol");
    countMode = static_cast<CountMode>(GetNodeAttributeInt(node, L"countmode"));
    // In import mode the stored name is not taken over, so a total that has none yet gets a fresh
    // one from this sheet's counter when it is first needed.
    if (!GetSheet().importMode) {
        userExcelName = GetNodeAttribute(node, L"userexcelname");
    }
}

void TSheetTotal::WriteXml(XmlNode node) {
    TSheetBasicTotal::WriteXml(node);
    // The flag is written through the getter, so saving also applies its reset for a free total
    // without columns. These three flags use the variant form that GetNodeAttributeFlag reads
    // back, while SummariesByVisible uses the plain one; each writer must stay paired with its
    // reader.
    SetNodeAttributeVariantBool(node, L"ignorecolumns", IsIgnoreColumns());
    SetNodeAttributeVariantBool(node, L"ignorerows", ignoreRows);
    SetNodeAttributeVariantBool(node, L"grandtotalonly", grandTotalOnly);
    WriteColumnWidth(node, columnWidth);
    SetNodeAttributeBool(node, L"SummariesByVisible", summariesByVisible);
    SetNodeAttribute(node, L"emptyvaluesymbol", emptyValueSymbol);
    SetNodeAttributeInt(node, L"countmode", static_cast<int>(countMode));
    if (!GetSheet().importMode) {
        SetNodeAttribute(node, L"userexcelname", userExcelName);
    }
}

}  // namespace qv
