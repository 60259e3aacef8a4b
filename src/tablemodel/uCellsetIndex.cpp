/*
 * Turns the XPath conditions of the totals and of each axis element into one flag per data row, so
 * that a search through the members needs no further XPath. The constructor does all the
 * evaluating. GetRowsWithValues then gives the starting rows, Split narrows them by one element at
 * a time, and RowsOf hands the share of one member to the next Split. Between these calls a row
 * travels as its position in rows_, which is also its position in each flag list.
 */
#include "tablemodel/uCellsetIndex.h"

#include "tablemodel/uTableSheet.h"

namespace qv {
namespace {

// `isOwnMember` takes the place of the test that the row names the member. Without any text, that test is all.
std::wstring BuildElementCondition(const std::wstring& isOwnMember, const std::wstring& first,
                                   const std::wstring& second) {
    // For texts A and B, the own-member condition is "(true() and A) or (B)" and the any-member
    // one is "(false() and A) or (B)", which comes down to B. With neither text they are plain
    // true() and false().
    if (first.empty()) {
        return second.empty() ? isOwnMember : second;
    }
    const std::wstring own = L"(" + isOwnMember + L" and " + first + L")";
    return second.empty() ? own : own + L" or (" + second + L")";
}

}  // namespace

DataRows RowsByMember::RowsOf(std::wstring_view uniqueName) const {
    DataRows rows = common;
    if (const auto found = named.find(uniqueName); found != named.end()) {
        rows.insert(rows.end(), found->second.begin(), found->second.end());
    }
    return rows;
}

CellsetIndex::CellsetIndex(const TSheetAxisCollection& axis)
    : cellset_(NodeOf(axis.GetSheet().cellsetData)), rows_(SelectNodeList(cellset_, L"function_result/data/row")) {
    TTableSheet& sheet = axis.GetSheet();
    hasValue_ = Evaluate(sheet.GetTotals().IsEmpty() ? L"false()" : sheet.GetTotals().GetLeafXPath(true, true));
    const AxisConditions texts = sheet.CollectAxisInfo(axis, false);
    for (int index = 0; index < axis.Count(); ++index) {
        const std::wstring& first = texts.first.at(index);
        const std::wstring& second = texts.second.at(index);
        conditions_.push_back({axis.GetItem(index).GetAlias(),
                               Evaluate(BuildElementCondition(L"true()", first, second)),
                               Evaluate(BuildElementCondition(L"false()", first, second))});
    }
}

CellsetIndex::RowFlags CellsetIndex::Evaluate(const std::wstring& condition) const {
    RowFlags flags(rows_.size());
    // Both lists are in document order.
    auto position = rows_.begin();
    for (const XmlNode row : SelectNodeList(cellset_, L"function_result/data/row[boolean(" + condition + L")]")) {
        // Resuming at the last match keeps the marking to one pass over rows_.
        position = std::find(position, rows_.end(), row);
        flags.at(position - rows_.begin()) = true;
    }
    return flags;
}

DataRows CellsetIndex::GetRowsWithValues() const {
    DataRows rows;
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        if (hasValue_[index]) {
            rows.push_back({index, true, rows_[index].attribute(L"alias") && rows_[index].attribute(L"inTable")});
        }
    }
    return rows;
}

RowsByMember CellsetIndex::Split(const DataRows& rows, int elementIndex) const {
    const ElementCondition& condition = conditions_[elementIndex];
    RowsByMember split;
    for (const DataRow& row : rows) {
        const bool fitsAny = row.byConditions && condition.metForAnyMember[row.index];
        if (fitsAny) {
            split.common.push_back({row.index, true, false});
        }
        const bool fitsOwn = row.byConditions && !fitsAny && condition.metForOwnMember[row.index];
        // A row can land in both lists, each entry keeping one way of fitting: {4, true, true}
        // that fits any member gives {4, true, false} in common and {4, false, true} under its
        // name.
        if (fitsOwn || row.byIndicator) {
            split.named[rows_[row.index].attribute(condition.alias.c_str()).value()].push_back(
                {row.index, fitsOwn, row.byIndicator});
        }
    }
    return split;
}

int CellsetIndex::CountLeafRows() const {
    return static_cast<int>(
        std::ranges::count_if(rows_, [](XmlNode row) { return GetNodeAttributeBool(row, L"IsRowLeaf"); }));
}

}  // namespace qv
