// What totals do in a host worksheet, where named ranges are their place.
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uQVAddinExcelUtils.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "tablemodel/uAxisTree.h"
#include "tablemodel/uTableSheet.h"

namespace qv {
namespace {

// Cells that differ have no format in common, and then the first one's counts.
void TakeNumberFormat(TSheetTotal& total, const excel::Range& range) {
    // Excel answers Null for the number format of a range whose cells differ.
    Variant format = range.NumberFormat();
    if (format.Type() == VT_NULL) {
        format = range.Cell(1, 1).NumberFormat();
    }
    // If even the single cell gives no format, the total keeps the one it had.
    if (format.Type() != VT_NULL) {
        total.numberFormat = format.AsText();
    }
}

}  // namespace

excel::Range TSheetTotal::GetRange(int part) const {
    // A total that ignores columns has part 0 alone. The empty range for higher parts is also what
    // ends the loops over parts in GetRangeCount and ApplyTypeFormula.
    return part != 0 && IsIgnoreColumns() ? excel::Range()
                                          : GetNamedRange(GetSheet().hostSheet, GetPartRangeName(part));
}

int TSheetTotal::GetRangeCount() const {
    int count = 0;
    // Parts are counted from 0 up to the first missing range, so a part beyond a gap is not
    // counted.
    while (GetRange(count)) {
        ++count;
    }
    return count;
}

int TSheetTotal::GetRangeColumn(int part) const {
    const excel::Range range = GetRange(part);
    return range ? range.Column() : 0;
}

excel::Range TSheetTotal::GetTableCell(int column) const {
    const excel::Worksheet& host = GetSheet().hostSheet;
    const excel::Range table = GetNamedRange(host, kTableRangeName);
    // The whole worksheet column is cut down to the rows of the table. Without a table, the empty
    // range itself is returned.
    return table ? IntersectRanges(host, table, GetRangeByCells(host, 1, column, host.RowCount(), column)) : table;
}

excel::Range TSheetTotal::GetDataRange(int part) const {
    return WithoutGrandTotal(GetRange(part));
}

excel::Range TSheetTotal::GetTitleDataRange(int column) const {
    return WithoutGrandTotal(GetTableCell(column));
}

excel::Range TSheetTotal::WithoutGrandTotal(const excel::Range& range) const {
    const excel::Worksheet& host = GetSheet().hostSheet;
    const TSummaryOptions& options = GetTable().GetRows().grandSummaryOptions;
    // The marker is looked up only when there is a range to cut and the grand total is deployed;
    // otherwise the range goes back unchanged.
    const excel::Range marker =
        range && options.IsDeployed() ? GetNamedRange(host, kRowsGrandTotalName) : excel::Range();
    if (!marker) {
        return range;
    }
    // With the grand total on top, the last row is data like any other.
    const bool isOnTop = GoesFirst(options) && marker.Row() < range.LastRow();
    // For a range in rows 5 to 12 with the grand total on top in row 5, rows 6 to 12 remain. A
    // marker in row 3, above the range, removes nothing, since the larger of 5 and 4 is taken.
    const int firstRow = isOnTop ? std::max(range.Row(), marker.Row() + 1) : range.Row();
    // With the grand total at the bottom, rows 5 to 12 become 5 to 11. A range of one row then has
    // its first row after its last, and the result is empty.
    const int lastRow = isOnTop ? range.LastRow() : range.LastRow() - 1;
    return firstRow > lastRow ? excel::Range()
                              : GetRangeByCells(host, firstRow, range.Column(), lastRow, range.Column());
}

void TSheetTotal::ApplyStyles() const {
    ApplyNamedRangeStyle(GetSheet().hostSheet, GetRangeName(), GetValueStyle());
    ApplyNamedRangeStyle(GetSheet().hostSheet, GetTitleRangeName(), GetTitleStyle());
}

void TSheetTotal::ReadCellTypeFormula(int row, int column) {
    if (std::optional<TTypeFormula> formula = GetSheet().GetCellTypeFormula(*this, row, column)) {
        // The formula from the cell replaces the whole member, so the current switch is copied
        // into it first.
        formula->isEnabled = typeFormula.isEnabled;
        typeFormula = std::move(*formula);
    }
}

bool TSheetTotal::IsTypeFormulaChanged(int row, int column) const {
    if (!typeFormula.isEnabled) {
        return false;
    }
    TSheetInterface& sheet = GetSheet();
    // The cell of a summary holds the type formula only when summaries are counted by it.
    if (IsMarkedNotTrue(sheet.hostSheet, row, column)) {
        // Summaries are settled before headings and formulas are looked at. When they are counted
        // by the type formula, the cell is reported as unchanged, and ApplyTypeFormula empties it.
        return countMode != CountMode::TypeFormula;
    }
    if (sheet.headings.ContainsCell(row, column)) {
        // Reporting a heading cell as changed keeps ApplyTypeFormula from emptying it.
        return true;
    }
    const std::optional<TTypeFormula> inCell = sheet.GetCellTypeFormula(*this, row, column);
    // A cell without a formula counts as changed, so a value put in its place survives
    // ApplyTypeFormula.
    return !inCell || !inCell->SameAs(typeFormula, true);
}

void TSheetTotal::ApplyTypeFormula() const {
    if (!typeFormula.isEnabled) {
        return;
    }
    // The range is fetched anew for each part, and the first missing one ends the loop.
    for (int part = 0; const excel::Range range = GetRange(part); ++part) {
        const int column = range.Column();
        for (int row = range.Row(), lastRow = range.LastRow(); row <= lastRow; ++row) {
            if (!IsTypeFormulaChanged(row, column)) {
                GetSheet().hostSheet.Cell(row, column).ClearContents();
            }
        }
    }
}

TotalPart TSheetTotalCollection::FindByTableOffset(int column) const {
    const TSheetInterface& sheet = GetSheet();
    const excel::Range table = GetNamedRange(sheet.hostSheet, kTableRangeName);
    const int offset = table ? ValueOr([&] { return column - table.Column(); }, -1) : -1;
    // An offset outside tableColumns, including the -1 used when there is no table, gives an empty
    // TotalPart, whose total is null.
    if (offset < 0 || offset >= std::ssize(sheet.tableColumns)) {
        return {};
    }
    // Works on a copy, because CutToken takes the id off the front and leaves the part number. The
    // entry "5_2" means part 2 of the total with id 5.
    std::wstring entry = sheet.tableColumns[offset];
    const std::wstring id = CutToken(entry, L"_");
    const std::optional<int> part = ParseInt(entry);
    return part ? TotalPart{FindById(id), *part} : TotalPart();
}

void TSheetTotalCollection::UpdateTableRanges() {
    for (TSheetTotal& total : *this) {
        if (total.GetFormat() != FormatKind::General) {
            total.numberFormat = total.GetNumberFormat();
        } else if (const excel::Range range = total.GetRange(0)) {
            // The cells of part 0 decide the format for the whole total.
            Attempt([&] { TakeNumberFormat(total, range); });
        }
        // A cell formatted as text would show the formula in place of its value.
        if (total.typeFormula.isEnabled && total.numberFormat == L"@") {
            total.numberFormat.clear();
        }
    }
}

}  // namespace qv
