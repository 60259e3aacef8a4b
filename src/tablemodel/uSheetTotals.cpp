// The totals as a collection. One total is in uSheetTotal.cpp.
#include "tablemodel/uSheetTotals.h"

#include "platform/uText.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "tablemodel/uTableSheet.h"

namespace qv {
namespace {

// The condition that a row carries the value of one of the totals that are summed in that way.
std::wstring HasValueCondition(const TSheetTotalCollection& totals, bool summariesByVisible) {
    // Each test asks whether the row has the attribute named by GetAlias, so ids 3 and 7 give
    // "(@T_3) or (@T_7)". A bare attribute test in XPath holds as soon as the attribute exists,
    // whatever its value.
    std::vector<std::wstring> tests;
    for (const TSheetTotal& total : totals) {
        if (total.summariesByVisible == summariesByVisible) {
            tests.push_back(L"(@" + total.GetAlias() + L")");
        }
    }
    const std::wstring condition = Join(tests, L" or ");
    // In XPath "and" binds tighter than "or", so several tests need their own parentheses before
    // GetLeafXPath appends its leaf conditions. A single test already has them, and without tests
    // the result stays empty, which the caller checks for.
    return tests.size() > 1 ? WrapInParentheses(condition) : condition;
}

}  // namespace

// Runs while the sheet is still being built: TTableSheet creates totals_ before rows_ and
// columns_, so nothing here may reach for the axes.
TSheetTotalCollection::TSheetTotalCollection(TTableSheet& sheet) : CollectionOf(sheet) {}

TTableSheet& TSheetTotalCollection::GetSheet() const {
    // The cast holds because the constructor accepts nothing but a TTableSheet.
    return static_cast<TTableSheet&>(TSheetCollection::GetSheet());
}

TSheetTotal& TSheetTotalCollection::Add() {
    return Append(std::make_unique<TSheetTotal>(*this));
}

void TSheetTotalCollection::Clear() {
    TSheetCollection::Clear();
    styleByLevels = false;
}

TSheetTotal* TSheetTotalCollection::FindByCubeMeasure(std::wstring_view cube, std::wstring_view measure) const {
    // An empty name means there is nothing to look for; without this test it would match a cube
    // total whose own name is still empty.
    if (cube.empty() || measure.empty()) {
        return nullptr;
    }
    return FindIf([&](const TSheetTotal& total) {
        return total.IsFromCube() && total.cubeName == cube && total.measureName == measure;
    });
}

TSheetTotal* TSheetTotalCollection::FindByCaption(std::wstring_view caption) const {
    return FindIf([&](const TSheetTotal& total) { return total.caption == caption; });
}

bool TSheetTotalCollection::HaveSameFilters(int firstIndex, int secondIndex) const {
    const TSheetTotal& first = GetItem(firstIndex);
    const TSheetTotal& second = GetItem(secondIndex);
    // The filter lists are compared as text. Both hold positions among the filters of the same
    // sheet, so equal text means the same filters, and two totals of one cube without filters
    // agree too.
    return first.IsFromCube() && second.IsFromCube() && first.cubeName == second.cubeName &&
           first.GetFilterIds() == second.GetFilterIds();
}

bool TSheetTotalCollection::HasTotalOfTypes(const std::set<TotalType>& types) const {
    return FindIf([&](const TSheetTotal& total) { return types.contains(total.GetTotalType()); }) != nullptr;
}

bool TSheetTotalCollection::AnyNotSummariesByVisible() const {
    return FindIf([](const TSheetTotal& total) { return !total.summariesByVisible; }) != nullptr;
}

int TSheetTotalCollection::CountByIgnoreColumns(bool flag) const {
    return static_cast<int>(
        std::count_if(begin(), end(), [&](const TSheetTotal& total) { return total.IsIgnoreColumns() == flag; }));
}

TSheetTotal* TSheetTotalCollection::GetByIgnoreColumns(bool flag, int n) const {
    // Both tests are needed, because a total of the other group can have the same position within
    // its own group.
    return FindIf(
        [&](const TSheetTotal& total) { return total.IsIgnoreColumns() == flag && total.GetIndexInGroup() == n; });
}

int TSheetTotalCollection::IndexByIgnoreColumns(bool flag, int n) const {
    const TSheetTotal* total = GetByIgnoreColumns(flag, n);
    return total == nullptr ? -1 : total->GetIndex();
}

TotalGroups TSheetTotalCollection::SplitByIgnoreColumns(const std::set<TotalType>& types) const {
    TotalGroups groups;
    for (const TSheetTotal& total : *this) {
        // The positions are those of the whole collection, not of the group, and hold only until
        // totals are added, removed or moved.
        if (types.contains(total.GetTotalType())) {
            (total.IsIgnoreColumns() ? groups.ignoringColumns : groups.underColumns).push_back(total.GetIndex());
        }
    }
    return groups;
}

std::wstring TSheetTotalCollection::GetLeafXPath(bool rowLeaves, bool columnLeaves) const {
    // With total 1 summed over visible rows, total 2 not, and rowLeaves alone set, the result is
    // (((@T_1) and (@IsRowLeaf="true")) or (@T_2)). Without totals it is empty.
    std::wstring condition = HasValueCondition(*this, true);
    if (!condition.empty()) {
        condition = WrapInParentheses(condition + (rowLeaves ? LR"( and (@IsRowLeaf="true"))" : L"") +
                                      (columnLeaves ? LR"( and (@IsColumnLeaf="true"))" : L""));
    }
    if (const std::wstring others = HasValueCondition(*this, false); !others.empty()) {
        // The "or" belongs there only when the first half exists; a condition that began with it
        // would not be valid XPath.
        AppendIfNotEmpty(condition, L" or ");
        condition = WrapInParentheses(condition + others);
    }
    return condition;
}

void TSheetTotalCollection::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    TSheetCollection::ReadXml(node);
    styleByLevels = GetNodeAttributeBool(node, L"stylebylevels");
    // A missing attribute reads as true here, although a new collection starts with false.
    formatByRows = GetNodeAttributeBool(node, L"formatbyrows", true);
    for (const XmlNode child : node.children(L"total")) {
        // The total joins the collection before it reads itself, so it already has its owner and
        // sheet while reading.
        Add().ReadXml(child);
    }
    counters_.ReadXml(node);
}

void TSheetTotalCollection::WriteXml(XmlNode node) {
    TSheetCollection::WriteXml(node);
    SetNodeAttributeBool(node, L"stylebylevels", styleByLevels);
    SetNodeAttributeBool(node, L"formatbyrows", formatByRows);
    WriteElements(node, L"total");
    counters_.WriteXml(node);
}

bool TSheetTotalCollection::Validate() const {
    return ValidateElements(L"Проверка корректности показателей", [](const TSheetElement& element) {
        // Add creates nothing but TSheetTotal, which is what the cast relies on. Cube "Sales" with
        // measure "Sum" is named as "Sales.Sum" in the message.
        const auto& total = static_cast<const TSheetTotal&>(element);
        return L"показатель \"" + total.cubeName + L"." + total.measureName + L"\"";
    });
}

std::wstring TSheetTotalCollection::GetStyleCaption(StyleKind kind) const {
    return TextForStyle(kind, {L"Данные", L"Данные (печать)", L"Заголовок", L"Заголовок (печать)"});
}

}  // namespace qv
