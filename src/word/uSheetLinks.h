// Pasted sheets: the LINK fields through which a document shows ranges of Excel workbooks.
// A sheet tag is MakeTag(workbook path, sheet name), so fields that show the same sheet have equal tags.
#pragma once

#include <string>
#include <vector>

#include "office/uWord.h"

namespace qv {

// What a field is to show.
struct SheetLink {
    std::wstring book;
    std::wstring sheet;
    std::wstring range;  // a name, or an R1C1 address
};

// The workbook's path, or its file name in the repository folder when that is in use. Empty for any other field.
std::wstring GetLinkSource(const word::Field& field);
// The two sides of the "!" in the link's label; both are empty when it has none.
std::wstring GetLinkSheetName(const word::Field& field);
std::wstring GetLinkItem(const word::Field& field);
std::wstring SheetTag(const word::Field& field);

// In the order of the text.
std::vector<word::Field> SheetLinkFields(const word::Document& document);

// The new field shows the range as it is now and does not update by itself. When Word refuses, the error is raised
// and no field is left.
word::Field AddSheetLinkField(const word::Range& place, const SheetLink& link);

// Makes Word read the workbook again. Raises when it cannot. The selection stays where it is.
void RelinkSheetField(const word::Field& field);

// Makes the first rows of the field's table repeat on every page. Does nothing when the table has fewer rows, or
// when Word refuses. The selection stays where it is.
void SetTableHeadingRows(const word::Field& field, int rows);

}  // namespace qv
