// The heading area of a sheet: the named range whose rows are to repeat on every page of the pasted table.
#pragma once

#include <string>

#include "office/uExcel.h"

namespace qv {

struct SheetHeading {
    // 0 when the sheet has no heading area, or a misplaced one.
    int rows = 0;
    // It sticks out of the linked range or does not start in its first row. The addresses are then those to show.
    bool isMisplaced = false;
    std::wstring headingAddress;
    std::wstring rangeAddress;
};

// The range is a name or an R1C1 address. One that cannot be found passes the check.
SheetHeading CheckHeading(const excel::Worksheet& sheet, const std::wstring& range);

}  // namespace qv
