/*
 * Keeps a table's headings as range names and as the cells where UpdatePositions last found them,
 * which are all that ContainsCell looks at.
 */
#include "model/uSheetTable.h"

#include "shared/uExcelUtils.h"

namespace qv {

void TSheetHeadings::RemoveName(const std::wstring& name) {
    std::erase(names, name);
    std::erase(otherNames, name);
}

bool TSheetHeadings::ContainsCell(int row, int column) const {
    return std::ranges::find(positions_, std::pair(row, column)) != positions_.end();
}

void TSheetHeadings::UpdatePositions(const excel::Worksheet& sheet) {
    if (!sheet) {
        return;
    }
    // Cleared only once there is a sheet, so a null one leaves the earlier positions in force.
    positions_.clear();
    for (const std::wstring& name : names) {
        if (const excel::Range range = GetNamedRange(sheet, name)) {
            positions_.emplace_back(range.Row(), range.Column());
        }
    }
}

}  // namespace qv
