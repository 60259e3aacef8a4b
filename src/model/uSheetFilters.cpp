// Filters as elements of a sheet. What a filter says of its selection is in uFilterSelection.cpp.
#include "model/uSheetFilters.h"

#include "model/uSheetObjectModel.h"
#include "platform/uText.h"
#include "shared/uQVAddinExcelUtils.h"

namespace qv {
namespace {

// The four texts stand in the order of StyleKind (Value, ValuePrint, Title, TitlePrint), because
// TextForStyle picks one by the number of the kind. The filter and its collection both take their
// defaults from here, so the two cannot drift apart.
std::wstring DefaultFilterStyle(StyleKind kind) {
    return TextForStyle(
        kind, {L"Значение фильтра", L"Значение фильтра [печать]", L"Заголовки полей", L"Заголовки полей [печать]"});
}

bool Lists(const std::vector<std::wstring>& ids, const std::wstring& id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

std::wstring TSheetFilter::GetRangeName() const {
    return BuildAddinName(L"f", Id());
}

std::wstring TSheetFilter::GetDeletePrompt() const {
    return L"Удалить фильтр \"" + GetCaption() + L"\"?";
}

std::wstring TSheetFilter::GetDefaultStyleName(StyleKind kind) const {
    return DefaultFilterStyle(kind);
}

// A filter's range begins with its title, unless it is a single cell.
void TSheetFilter::ApplyStyles() const {
    // The value style goes over the whole range first and the title style then replaces it in the
    // top left cell. In the reverse order the title would be lost. A range of one cell keeps the
    // value style, since that cell holds no title.
    const excel::Worksheet& host = GetSheet().hostSheet;
    ApplyNamedRangeStyle(host, GetRangeName(), GetValueStyle());
    const excel::Range range = GetNamedRange(host, GetRangeName());
    if (range && (range.RowCount() > 1 || range.ColumnCount() > 1)) {
        range.Cell(1, 1).SetStyle(GetTitleStyle());
    }
}

// Looks each id of the scope up among the sheet's totals and skips an id that no longer finds one,
// so the result can be shorter than the scope. For a general filter it is empty, which makes the
// callers' loops over it do nothing.
std::vector<const TSheetBasicTotal*> TSheetFilter::GetScopeTotals() const {
    std::vector<const TSheetBasicTotal*> found;
    if (isPartial) {
        for (const std::wstring& id : scope) {
            if (const TSheetBasicTotal* total = GetSheet().GetTotals().FindById(id)) {
                found.push_back(total);
            }
        }
    }
    return found;
}

std::wstring TSheetFilter::GetScopeTotalNames() const {
    std::vector<std::wstring> captions;
    for (const TSheetBasicTotal* total : GetScopeTotals()) {
        captions.push_back(total->GetCaption());
    }
    return Join(captions, L", ");
}

std::wstring TSheetFilter::GetTypeCaption() const {
    if (!isPartial) {
        return L"Фильтр таблицы";
    }
    std::vector<std::wstring> totals;
    for (const TSheetBasicTotal* total : GetScopeTotals()) {
        totals.push_back(L"\"" + total->GetCaption() + L"\" (Мера \"" + total->measureName + L"\"; Куб \"" +
                         total->cubeName + L"\")");
    }
    // An empty scope or one id takes the singular wording, two or more ids the plural one with a
    // colon.
    return (scope.size() < 2 ? L"Частный фильтр показателя " : L"Частный фильтр показателей: ") + Join(totals, L", ");
}

// A total that is not from a cube is never filtered. For the others a partial filter goes by its
// list of ids alone, without looking at the cube, while a general one applies wherever the total's
// cube has the filter's hierarchy.
bool TSheetFilter::AppliesToTotal(const TSheetBasicTotal& total) const {
    return total.IsFromCube() &&
           (isPartial ? Lists(scope, total.Id()) : CubeHasDimensionElement(total.GetCube(), *this));
}

int TSheetFilter::GetTotalTypeMask() const {
    int mask = 0;
    for (const TSheetBasicTotal& total : GetSheet().GetTotals()) {
        if (AppliesToTotal(total)) {
            // Bits are combined, so several totals of one type count once: two measures and one
            // result give 1 | 1 | 4 = 5, and a filter that applies to nothing gives 0. Whatever
            // passes AppliesToTotal and is not a measure falls under 4.
            mask |= total.GetTotalType() == TotalType::Measure ? 1 : 4;
        }
    }
    return mask;
}

// Stops at the first failure: the hierarchy, then the cube of each scope total, then the
// selection. A general filter has no scope totals and goes straight from the first check to the
// last.
ValidationResult TSheetFilter::Validate() const {
    if (ValidationResult result = ValidateHierarchy(); !result) {
        return result;
    }
    for (const TSheetBasicTotal* total : GetScopeTotals()) {
        const TCube* cube = total->GetCube();
        // Must come before the hierarchy check, which dereferences the cube.
        if (cube == nullptr) {
            return ValidationResult::Failure(L" ошибка показателя \"" + total->measureName + L"\"");
        }
        if (!cube->HasHierarchy(dimensionName, hierarchyName)) {
            return ValidationResult::Failure(L" фильтр наложен на меру \"" + total->measureName + L"\" куба \"" +
                                             cube->name + L"\", который не содержит измерение \"" + dimensionName +
                                             L"." + hierarchyName + L"\"");
        }
    }
    return ValidateSelection();
}

// A null node leaves the filter as it was. Otherwise the scope is rebuilt from nothing, so reading
// twice doesn't double the ids, and a filter read as general ends with an empty scope.
void TSheetFilter::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    TSheetDimension::ReadXml(node);
    isPartial = GetNodeAttributeFlag(node, L"ispartial");
    scope.clear();
    if (isPartial) {
        for (const XmlNode total : node.child(L"scope").children(L"total")) {
            scope.push_back(GetNodeAttribute(total, L"id"));
        }
    }
}

// The counterpart of ReadXml. The scope is written only for a partial filter, so ids left in a
// general one do not survive saving. StoreData comes last, once the node is complete.
void TSheetFilter::WriteXml(XmlNode node) {
    if (!node) {
        return;
    }
    TSheetDimension::WriteXml(node);
    // Goes out as -1 or 0, which is why ReadXml uses GetNodeAttributeFlag, where any number but 0
    // counts as true.
    SetNodeAttributeVariantBool(node, L"ispartial", isPartial);
    WriteNames(node);
    if (isPartial) {
        const XmlNode scopeNode = AppendChildElement(node, L"scope");
        for (const std::wstring& id : scope) {
            SetNodeAttribute(AppendChildElement(scopeNode, L"total"), L"id", id);
        }
    }
    WritePropertiesAndParam(node);
    StoreData();
}

TSheetFilter& TSheetFilterCollection::Add() {
    return Append(std::make_unique<TSheetFilter>(*this));
}

// Both names must match exactly, including case.
TSheetFilter* TSheetFilterCollection::FindByDimension(std::wstring_view dimension, std::wstring_view hierarchy) const {
    return FindIf([&](const TSheetFilter& filter) {
        return filter.dimensionName == dimension && filter.hierarchyName == hierarchy;
    });
}

TSheetFilter* TSheetFilterCollection::FindByFullName(std::wstring_view fullName) const {
    return FindIf([&](const TSheetFilter& filter) { return filter.GetFullName() == fullName; });
}

// The id in exceptId keeps a filter that is being edited from conflicting with itself. General and
// partial filters are treated alike, since AppliesToTotal settles the matter for both.
TSheetFilter* TSheetFilterCollection::FindConflicting(std::wstring_view dimension, std::wstring_view hierarchy,
                                                      std::wstring_view exceptId, const TSheetBasicTotal& total) const {
    return FindIf([&](const TSheetFilter& filter) {
        return filter.Id() != exceptId && filter.dimensionName == dimension && filter.hierarchyName == hierarchy &&
               filter.AppliesToTotal(total);
    });
}

// Null and an empty list differ: null checks every total of the sheet, an empty list checks none
// and so gives an empty message. For example, with the ids of totals A and B, where a general
// filter of the same hierarchy already applies to B only, A is passed over and the message names
// B.
std::wstring TSheetFilterCollection::FindDuplicateFilter(std::wstring_view dimension, std::wstring_view hierarchy,
                                                         const std::vector<std::wstring>* totalIds,
                                                         std::wstring_view exceptId) const {
    for (const TSheetBasicTotal& total : GetSheet().GetTotals()) {
        if ((totalIds == nullptr || Lists(*totalIds, total.Id())) &&
            FindConflicting(dimension, hierarchy, exceptId, total) != nullptr) {
            return L"Фильтр дублируется для показателя \"" + total.GetCaption() +
                   L"\".\rНа этот показатель уже наложен общий или частный фильтр, построенный по этому же измерению.";
        }
    }
    return {};
}

void TSheetFilterCollection::ReadXml(XmlNode node) {
    TSheetCollection::ReadXml(node);
    for (const XmlNode child : node.children(L"filter")) {
        // The filter joins the collection before it is read, so it already has its owner while
        // ReadXml runs.
        Add().ReadXml(child);
    }
}

void TSheetFilterCollection::WriteXml(XmlNode node) {
    TSheetCollection::WriteXml(node);
    WriteElements(node, L"filter");
}

bool TSheetFilterCollection::Validate() const {
    return ValidateElements(L"Проверка корректности фильтров", [](const TSheetElement& filter) {
        // The cast holds because Add puts nothing but TSheetFilter objects into this collection.
        return L"фильтр \"" + static_cast<const TSheetFilter&>(filter).GetDisplayName() + L"\"";
    });
}

bool TSheetFilterCollection::Refresh(bool full) {
    return RefreshDimensions(L"Обновление фильтров", full);
}

// These are captions for the kinds of style, whereas GetDefaultStyleName gives the names of the
// worksheet styles themselves.
std::wstring TSheetFilterCollection::GetStyleCaption(StyleKind kind) const {
    return TextForStyle(kind, {L"Значение", L"Значение (печать)", L"Заголовок", L"Заголовок (печать)"});
}

std::wstring TSheetFilterCollection::GetDefaultStyleName(StyleKind kind) const {
    return DefaultFilterStyle(kind);
}

}  // namespace qv
