// Excel's workbooks, ranges, names and custom properties.
// Unless it says otherwise, a routine answers every failure with no object, false or the empty text.
#pragma once

#include <string>

#include "office/uExcel.h"

namespace qv {

// The value of a custom property between its creation and its first write.
inline constexpr const wchar_t* CustomPropertyPlaceholder = L"eprst";

// A new instance that is hidden and asks nothing.
excel::Application CreateExcelApplication();

// A new, unsaved workbook made from the file.
excel::Workbook AddWorkbookFromFile(const excel::Application& application, const std::wstring& path);
bool SaveWorkbookCopy(const excel::Workbook& workbook, const std::wstring& path);
// No sheet for a chart or a macro sheet.
excel::Worksheet AsWorksheet(const excel::Worksheet& sheet);

excel::Range GetRangeByCells(const excel::Worksheet& sheet, int row1, int column1, int row2, int column2);
excel::Range GetCellRange(const excel::Worksheet& sheet, int row, int column);
// Only an address with two corners, such as R2C3:R10C5.
excel::Range GetRangeByR1C1(const excel::Worksheet& sheet, std::wstring address);
std::wstring GetRangeAddressR1C1(const excel::Range& range);

excel::Range IntersectRanges(const excel::Worksheet& sheet, const excel::Range& first, const excel::Range& second);
// By Excel's own intersection, so ranges of different sheets never cover one another.
bool IsRangeCoveredBy(const excel::Range& inner, const excel::Range& outer);
// By the numbers of the corners alone. Excel's errors reach the caller.
bool IsRangeInside(const excel::Range& inner, const excel::Range& outer);

excel::DefinedName FindSheetNameObject(const excel::Worksheet& sheet, const std::wstring& name);
excel::Range GetNamedRange(const excel::Worksheet& sheet, const std::wstring& name);
// The name of the cell, or of the merged area that it belongs to, without the sheet.
std::wstring GetCellDefinedName(const excel::Worksheet& sheet, const excel::Range& cell);

// No property when it is missing, or for no sheet. Excel's errors reach the caller, who could otherwise take a
// stored text that cannot be reached for one that is not there.
excel::CustomProperty FindCustomProperty(const excel::Worksheet& sheet, const std::wstring& name,
                                         bool createMissing = false);

}  // namespace qv
