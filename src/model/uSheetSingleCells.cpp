// Indicators and their query. What they do in a host worksheet is in uSingleCellRanges.cpp.
#include "model/uSheetSingleCells.h"

#include "model/uMDXNames.h"
#include "model/uSheetObjectModel.h"
#include "platform/uText.h"
#include "shared/uAddinNames.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "shared/uQVAddinXMLUtils.h"

namespace qv {
namespace {

// Tells a list that could not be loaded from one that is there but yields no selection.
std::wstring EmptySelectionText(const TSheetFilter& filter) {
    return filter.GetMembers() ? L"В фильтре \"" + filter.GetCaption() + L"\" не выбрано ни одного элемента"
                               : L"Не удалось получить элементы измерения \"" + filter.GetCaption() + L"\";";
}

}  // namespace

TSheetSingleCell::TSheetSingleCell(TSheetSingleCellCollection& owner)
    : TSheetBasicTotal(owner), filters(owner.GetSheet()) {}

// Each filter adds one entry to the slicer, and the measure is wrapped in a calculated member
// named by the alias. A cell with Id 5 thus asks for S_5 on the only axis, whatever its measure is
// called.
std::wstring TSheetSingleCell::GetMDXQuery() const {
    if (GetCube() == nullptr) {
        throw Error(Trim(ValidateCubeAndMeasure().message));
    }

    // The slicer takes one member of a hierarchy, so several are first summed into a calculated one.
    std::wstring query = L"WITH ";
    std::vector<std::wstring> slicer;
    for (const TSheetFilter& filter : filters) {
        const std::wstring set = filter.GetMDXSet();
        if (set.empty()) {
            throw Error(EmptySelectionText(filter));
        }
        // A multiple selection becomes a calculated member of its hierarchy, defined in the WITH
        // part and named again in the slicer. AGGREGATE follows the measure's own way of
        // aggregating, so a maximum is not added up. A single selection goes into the slicer as it
        // is.
        if (filter.IsMultiSelect()) {
            slicer.push_back(filter.GetMdxName() + L".[Slicer] ");
            query += L" MEMBER " + slicer.back() + L" AS " + MdxQuoted(L"AGGREGATE({" + set + L"})");
        } else {
            slicer.push_back(set);
        }
    }

    const std::wstring figure = L"[MEASURES]." + MdxName(GetAlias());
    query += L" MEMBER " + figure + L" AS " + MdxQuoted(L"[MEASURES]." + MdxName(measureName));
    query += L" SELECT {" + figure + L"} on Axis(0) FROM " + MdxName(cubeName);
    // Without filters the WHERE part is left out, as empty parentheses would not be a valid
    // slicer.
    return slicer.empty() ? query : query + L" WHERE " + WrapInParentheses(Join(slicer, L", "));
}

// Stops at the first failure. The cube is checked before the filters because they are looked up in
// it, and a constant passes at once because it has neither a cube nor a query to check.
ValidationResult TSheetSingleCell::Validate() const {
    if (GetTotalType() == TotalType::Const) {
        return {};
    }
    if (ValidationResult result = ValidateCubeAndMeasure(); !result) {
        return result;
    }
    const TCube* cube = GetCube();
    for (const TSheetFilter& filter : filters) {
        // The selection is looked at only after the dimension is known to be in the cube, so a
        // wrong cube is reported as such and not as an empty filter.
        if (!CubeHasDimensionElement(cube, filter)) {
            return ValidationResult::Failure(L" измерение \"" + filter.GetDisplayName() + L"\" отсутствует в кубе \"" +
                                             cubeName + L"\"");
        }
        // A member that is checked but excluded selects nothing.
        if (!HasCheckedDescendant(filter.GetMembers()) || filter.GetMDXSet().empty()) {
            return ValidationResult::Failure(EmptySelectionText(filter));
        }
    }
    return {};
}

bool TSheetSingleCell::Refresh(bool full) {
    filters.Refresh(full);
    return true;
}

std::wstring TSheetSingleCell::GetFilterNames() const {
    std::vector<std::wstring> names;
    for (const TSheetFilter& filter : filters) {
        names.push_back(filter.GetDisplayName());
    }
    return Join(names, L", ");
}

std::wstring TSheetSingleCell::GetHint() const {
    // The texts stand in the order no type, measure, result, constant, as in the other calls of
    // TextForType here. Those of the three real types leave a quotation mark open, which the next
    // line closes after the name.
    std::wstring hint = TextForType({L"", L"Мера из куба: \"", L"Результат расчета: \"", L"Константа \""});
    hint += name_ + L"\"\n";
    if (IsFromCube()) {
        hint += L"Куб \"" + cubeName + L"\"; Мера \"" + measureName + L"\"";
    }
    if (GetSheet().hostSheet) {
        hint += L"\nАдрес: " + GetAddress();
    }
    if (IsInThousands()) {
        hint += L"\nВыводится в тысячах рублей";
    }
    for (const TSheetFilter& filter : filters) {
        hint += L"\n\nФильтр \"" + filter.GetDisplayName() + L"\"\n" + filter.GetDescription();
    }
    return hint;
}

// The type is part of the name: a measure has the prefix scm and a result scr. A cell that changes
// its type therefore gets another range name, though its Id stays the same.
std::wstring TSheetSingleCell::GetRangeName() const {
    return BuildAddinName(TextForType({L"", L"scm", L"scr", L"scc"}), Id());
}

std::wstring TSheetSingleCell::GetTypeCaption() const {
    return TextForType({L"Отдельный показатель", L"Отдельный показатель - мера", L"Отдельный показатель - результат",
                        L"Отдельный показатель - константа"});
}

std::wstring TSheetSingleCell::GetDeletePrompt() const {
    return L" Удалить отдельный показатель \"" + name_ + L"\"?" + GetDependentFormulasWarning();
}

std::wstring TSheetSingleCell::GetDefaultStyleName(StyleKind kind) const {
    switch (kind) {
        case StyleKind::Value:
            return TextForType(
                {L"", L"Отдельная ячейка", L"Отдельная ячейка-результат", L"Отдельная ячейка - константа"});
        case StyleKind::ValuePrint:
            return TextForType({L"", L"Отдельная ячейка [печать]", L"Отдельная ячейка-результат [печать]",
                                L"Отдельная ячейка - константа [печать]"});
        default: return {};
    }
}

TConst* TSheetSingleCell::MakeConst() {
    // The base class may give no constant, and then there is no value to fill in. Otherwise the
    // constant starts with the text that the cell shows in the worksheet.
    TConst* constant = TSheetBasicTotal::MakeConst();
    if (constant != nullptr) {
        constant->value = GetValueText();
    }
    return constant;
}

// A null node leaves the cell as it is. The attribute names must stay the same as in WriteXml, and
// both take the name of the filters' node from the filters themselves.
void TSheetSingleCell::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    TSheetBasicTotal::ReadXml(node);
    totalsInThousand = GetNodeAttributeBool(node, L"totalsinthousand");
    name_ = GetNodeAttribute(node, L"name");
    userExcelName = GetNodeAttribute(node, L"userexcelname");
    filters.ReadXml(node.child(filters.GetXmlName().c_str()));
}

void TSheetSingleCell::WriteXml(XmlNode node) {
    TSheetBasicTotal::WriteXml(node);
    SetNodeAttributeBool(node, L"totalsinthousand", totalsInThousand);
    SetNodeAttribute(node, L"name", name_);
    SetNodeAttribute(node, L"userexcelname", userExcelName);
    filters.WriteXml(AppendChildElement(node, filters.GetXmlName().c_str()));
}

TSheetSingleCell& TSheetSingleCellCollection::Add() {
    return Append(std::make_unique<TSheetSingleCell>(*this));
}

TSheetSingleCell* TSheetSingleCellCollection::FindByName(std::wstring_view name) const {
    return FindIf([&](const TSheetSingleCell& cell) { return cell.GetName() == name; });
}

// True as soon as one cell has one of the types; an empty list of types gives false.
bool TSheetSingleCellCollection::HasCellOfTypes(std::initializer_list<TotalType> types) const {
    return std::ranges::find_first_of(*this, types, {}, &TSheetSingleCell::GetTotalType) != end();
}

void TSheetSingleCellCollection::ReadXml(XmlNode node) {
    TSheetCollection::ReadXml(node);
    for (const XmlNode child : node.children(L"singlecell")) {
        Add().ReadXml(child);
    }
    // The counters are stored beside the cells, so NextCounter goes on from the stored state after
    // a reload.
    counters_.ReadXml(node);
}

void TSheetSingleCellCollection::WriteXml(XmlNode node) {
    TSheetCollection::WriteXml(node);
    WriteElements(node, L"singlecell");
    counters_.WriteXml(node);
}

bool TSheetSingleCellCollection::Validate() const {
    return ValidateElements(L"Проверка корректности отдельных показателей", [](const TSheetElement& cell) {
        return L"отдельный показатель \"" + cell.GetCaption() + L"\"";
    });
}

bool TSheetSingleCellCollection::Refresh(bool full) {
    // An empty collection neither joins a pass nor shows an operation to the user.
    if (IsEmpty()) {
        return true;
    }
    // Held until the loop ends, so that the filters of all the cells join one pass and share its
    // answers. In a full refresh, 500 cells filtered by the same two hierarchies of one provider
    // lead to at most two requests for member lists.
    const auto pass = GetSheet().JoinPass();
    const ProcessOperation operation(GetSheet(), L"Обновление отдельных показателей", kRefreshOperation);
    for (TSheetSingleCell& cell : *this) {
        // The result is not looked at: a filter that fails posts its own warning, and the
        // remaining cells are still refreshed.
        cell.Refresh(full);
    }
    return true;
}

std::wstring TSheetSingleCellCollection::GetStyleCaption(StyleKind kind) const {
    return TextForStyle(kind, {L"Данные", L"Данные (печать)", L"", L""});
}

}  // namespace qv
