/*
 * Finds the add-in's data in a worksheet through defined names and custom properties, and reads or
 * changes it there. The marker functions form a chain: the named row or column axis gives the
 * marker column or row, the cell where it crosses the asked row or column gives a defined name,
 * and that name decides the answer. Nothing is cached, so a moved axis is followed at the next
 * call.
 */
#include "shared/uQVAddinExcelUtils.h"

#include "platform/uGuard.h"
#include "shared/uQVAddinRegUtils.h"

namespace qv {
namespace {

// A marker cell without a name counts as unmarked, which is why the empty name is ruled out before
// the marker test.
bool IsNamedAndNotTrue(const std::wstring& markerName) {
    return !markerName.empty() && LacksTrueMarker(markerName);
}

}  // namespace

int AddSheetName(const excel::Worksheet& sheet, const excel::Range& range, const std::wstring& name, bool visible) {
    if (!range || name.empty()) {
        return -1;
    }
    const excel::Names names = sheet.Names();
    names.Add(AddAddinNamePrefix(name), range, visible);
    return names.Count();
}

bool IsRangeInNamedRange(const excel::Worksheet& sheet, const excel::Range& range, const std::wstring& name) {
    return IsRangeCoveredBy(range, GetNamedRange(sheet, AddAddinNamePrefix(name)));
}

// Unlike AddSheetName and IsRangeInNamedRange, this looks the name up as given, so the caller must
// pass it with any prefix it has.
void ApplyNamedRangeStyle(const excel::Worksheet& sheet, const std::wstring& name, const std::wstring& style) {
    if (const excel::Range range = GetNamedRange(sheet, name)) {
        range.SetStyle(L"Normal");
        range.SetStyle(style);
    }
}

XmlDocument ReadCustomPropertyXML(const excel::Worksheet& sheet, const std::wstring& name) {
    const excel::CustomProperty property = FindCustomProperty(sheet, name);
    if (!property) {
        return nullptr;
    }
    // The two failures stay apart for the caller: null means that there is no property to write
    // back to, an empty document that the property exists but its text could not be parsed.
    XmlDocument document = ParseXML(property.Value());
    return document ? std::move(document) : CreateXMLDocument();
}

void WriteCustomPropertyXML(const excel::Worksheet& sheet, const std::wstring& name, XmlNode document) {
    if (const excel::CustomProperty property = FindCustomProperty(sheet, name)) {
        property.SetValue(XMLText(document));
    }
}

bool HasMetadataProperty(const excel::Worksheet& sheet) {
    return ValueOr([&] { return static_cast<bool>(FindCustomProperty(sheet, MetadataPropertyName)); });
}

bool IsSheetProtected(const excel::Worksheet& sheet) {
    return sheet.ProtectContents();
}

bool SetSheetProtection(const excel::Worksheet& sheet, bool protect) {
    return Attempt([&] {
        // A sheet already in the wanted state counts as success, and no password is then needed.
        if (IsSheetProtected(sheet) == protect) {
            return;
        }
        if (protect) {
            // Excel applies this setting while the contents are protected. It leaves locked cells
            // selectable, though they can't be edited.
            sheet.SetEnableSelection(excel::EnableSelection::NoRestrictions);
            sheet.Protect(SheetProtectionPassword());
        } else {
            sheet.Unprotect(SheetProtectionPassword());
        }
    });
}

// With the row axis at A5:C20 the marker column is 3, so the marker cell of row 7 is C7.
int GetRowMarkerColumn(const excel::Worksheet& sheet) {
    const excel::Range axis = GetNamedRange(sheet, AddAddinNamePrefix(L"r"));
    return axis ? axis.LastColumn() : 0;
}

int GetColumnMarkerRow(const excel::Worksheet& sheet) {
    const excel::Range axis = GetNamedRange(sheet, AddAddinNamePrefix(L"c"));
    return axis ? axis.LastRow() : 0;
}

std::wstring GetRowMarkerName(const excel::Worksheet& sheet, int row) {
    return GetCellDefinedName(sheet, GetCellRange(sheet, row, GetRowMarkerColumn(sheet)));
}

std::wstring GetColumnMarkerName(const excel::Worksheet& sheet, int column) {
    return GetCellDefinedName(sheet, GetCellRange(sheet, GetColumnMarkerRow(sheet), column));
}

bool IsRowMarkedNotTrue(const excel::Worksheet& sheet, int row) {
    return IsNamedAndNotTrue(GetRowMarkerName(sheet, row));
}

bool IsColumnMarkedNotTrue(const excel::Worksheet& sheet, int column) {
    return IsNamedAndNotTrue(GetColumnMarkerName(sheet, column));
}

// Either marker is enough, and the column's is not looked up once the row's has decided.
bool IsMarkedNotTrue(const excel::Worksheet& sheet, int row, int column) {
    return IsRowMarkedNotTrue(sheet, row) || IsColumnMarkedNotTrue(sheet, column);
}

}  // namespace qv
