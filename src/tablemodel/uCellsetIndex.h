// The data rows of a sheet's cellset, indexed by the members of the row axis.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tablemodel/uSheetAxes.h"

namespace qv {

// A row that fits the members chosen so far, in at least one of two ways.
struct DataRow {
    std::size_t index;
    // It has met the host's condition for each of them.
    bool byConditions;
    // It names each of them, and holds an indicator that lies in the table.
    bool byIndicator;
};

using DataRows = std::vector<DataRow>;

// The rows that are left for each member of the next element.
struct RowsByMember {
    DataRows RowsOf(std::wstring_view uniqueName) const;

    std::unordered_map<std::wstring_view, DataRows> named;
    // Those that fit whichever member is chosen.
    DataRows common;
};

class CellsetIndex {
public:
    // Evaluates each condition once. A malformed one raises, and so does an element that the host gives no entries.
    explicit CellsetIndex(const TSheetAxisCollection& axis);

    // The rows that carry the value of some total.
    DataRows GetRowsWithValues() const;
    RowsByMember Split(const DataRows& rows, int elementIndex) const;
    int CountLeafRows() const;

private:
    // One flag for each row.
    using RowFlags = std::vector<bool>;

    struct ElementCondition {
        std::wstring alias;
        RowFlags metForOwnMember;
        RowFlags metForAnyMember;
    };

    RowFlags Evaluate(const std::wstring& condition) const;

    XmlNode cellset_;
    std::vector<XmlNode> rows_;
    RowFlags hasValue_;
    std::vector<ElementCondition> conditions_;
};

}  // namespace qv
