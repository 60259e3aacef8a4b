/*
 * Pasted sheets are LINK fields, and what is known about one is read from the field itself: the
 * workbook from its link, the sheet and range from the two sides of the exclamation mark in its
 * OLE label. Workbook and sheet together make the tag that groups fields for a refresh. In the
 * other direction a field is built from the same three parts, and later relinked by assigning its
 * source again. Heading rows are set through the user's selection, which is put back afterwards.
 */
#include "word/uSheetLinks.h"

#include <algorithm>

#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uAddinNames.h"
#include "shared/uGlobalOmbrinConst.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "shared/uQVAddinRegUtils.h"
#include "word/uDocumentFields.h"

namespace qv {
namespace {

// A label without an exclamation mark names no sheet and is treated as empty.
std::wstring LabelWithSheet(const word::Field& field) {
    const word::OLEFormat format = field.OLEFormat();
    const std::wstring label = format ? format.Label() : L"";
    return Contains(label, L"!") ? label : L"";
}

// In a field code a backslash takes the next character literally.
std::wstring FieldArgument(const std::wstring& text) {
    // Backslashes go first, or those added before the quotes would be doubled as well. C:\a
    // becomes "C:\\a".
    return L'"' + ReplaceAll(ReplaceAll(text, L"\\", L"\\\\"), L"\"", L"\\\"") + L'"';
}

}  // namespace

std::wstring GetLinkSource(const word::Field& field) {
    return ValueOr([&] {
        const word::LinkFormat link = field.LinkFormat();
        // With the repository on, the link gives only the file name, and the folder in the link is
        // ignored.
        return GetRepositoryEnabled() ? GetRepositoryDir() + link.SourceName() : link.SourceFullName();
    });
}

std::wstring GetLinkSheetName(const word::Field& field) {
    std::wstring label = LabelWithSheet(field);
    return CutToken(label, L"!");
}

std::wstring GetLinkItem(const word::Field& field) {
    return TextAfterExclamation(LabelWithSheet(field));
}

std::wstring SheetTag(const word::Field& field) {
    return MakeTag(GetLinkSource(field), GetLinkSheetName(field));
}

std::vector<word::Field> SheetLinkFields(const word::Document& document) {
    std::vector<word::Field> fields = FindFields(document, word::FieldType::Link);
    std::erase_if(fields, [](const word::Field& field) { return !IsSheetLinkField(field); });
    return fields;
}

word::Field AddSheetLinkField(const word::Range& place, const SheetLink& link) {
    const std::wstring code = L" LINK Excel.Sheet.8 " + FieldArgument(link.book) + L" " +
                              FieldArgument(link.sheet + L"!" + link.range) + L" \\f 4 \\h ";
    const word::Field field = place.Document().Fields().AddWithCode(place, code);
    try {
        field.LinkFormat().Update();
        field.LinkFormat().SetAutoUpdate(false);
    } catch (...) {
        // A link that cannot be updated leaves no field behind. Attempt keeps a failing Delete
        // from hiding the first error.
        Attempt([&] { field.Delete(); });
        throw;
    }
    return field;
}

void RelinkSheetField(const word::Field& field) {
    const word::LinkFormat link = field.LinkFormat();
    const bool isLocked = link.Locked();
    // A link to this named range comes out of the relinking with manual updating, and other links
    // keep their setting.
    const bool isAutomatic = link.AutoUpdate() && GetLinkItem(field) != AddLocalNamePrefix(L"Таблица");
    // Word keeps a selection elsewhere in its place, but one in the table goes with the old cells.
    const word::Selection selection = field.Application().Selection();
    const Finally restore(
        [&, wasInTable = selection.Range().InRange(field.Result()), start = selection.Start(), end = selection.End()] {
            if (const int last = field.Result().End(); wasInTable) {
                // Cut to the new end of the table: a selection from 120 to 140 becomes 120 to 130
                // when the table now ends at 130.
                selection.SetRange(std::min(start, last), std::min(end, last));
            }
        });
    link.SetSourceFullName(GetLinkSource(field));
    link.SetLocked(isLocked);
    link.SetAutoUpdate(isAutomatic);
}

void SetTableHeadingRows(const word::Field& field, int rows) {
    Attempt([&] {
        const word::Tables tables = field.Result().Tables();
        // Tested before the selection is touched. A count larger than the table marks nothing, not
        // the rows that are there.
        if (rows < 1 || tables.Count() == 0 || rows > tables.Item(1).Rows().Count()) {
            return;
        }
        // Word refuses to address single rows of a table that has merged cells, but a selection reaches them.
        const word::Table table = tables.Item(1);
        const word::Selection selection = field.Application().Selection();
        const Finally restore(
            [&, start = selection.Start(), end = selection.End()] { selection.SetRange(start, end); });
        selection.SetRange(table.Cell(1, 1).Range().Start(), table.Cell(rows, table.Columns().Count()).Range().End());
        selection.Rows().SetHeadingFormat(true);
    });
}

}  // namespace qv
