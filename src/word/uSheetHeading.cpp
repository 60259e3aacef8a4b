/*
 * Counts the rows of a sheet's named heading area after checking its place in the linked range.
 */
#include "word/uSheetHeading.h"

#include "shared/uAddinNames.h"
#include "shared/uExcelUtils.h"

namespace qv {

SheetHeading CheckHeading(const excel::Worksheet& sheet, const std::wstring& range) {
    const excel::Range heading = GetNamedRange(sheet, AddLocalNamePrefix(L"Заголовок_Таблицы"));
    if (!heading) {
        return {};
    }
    excel::Range table = GetNamedRange(sheet, range);
    if (!table) {
        table = GetRangeByR1C1(sheet, range);
    }
    // For a table in rows 5 to 20, a heading in rows 5 to 6 gives 2, and one in rows 6 to 7 is
    // misplaced.
    if (table && (!IsRangeInside(heading, table) || heading.Row() != table.Row())) {
        return {0, true, GetRangeAddressR1C1(heading), GetRangeAddressR1C1(table)};
    }
    return {heading.RowCount(), false, {}, {}};
}

}  // namespace qv
