// What the sheet model keeps in a host worksheet: its names, its XML texts, the protection and the markers.
#pragma once

#include <string>

#include "shared/uAddinNames.h"
#include "shared/uExcelUtils.h"
#include "shared/uXMLUtils.h"

namespace qv {

// Names the range, with AddinNamePrefix, and gives the number of the sheet's names; -1 for no range or no name.
int AddSheetName(const excel::Worksheet& sheet, const excel::Range& range, const std::wstring& name, bool visible);
// AddinNamePrefix is added to the name.
bool IsRangeInNamedRange(const excel::Worksheet& sheet, const excel::Range& range, const std::wstring& name);
// Takes the named range back to the style "Normal" and then gives it the style. A missing range is skipped.
void ApplyNamedRangeStyle(const excel::Worksheet& sheet, const std::wstring& name, const std::wstring& style);

// Null when the property is missing, and an empty document when its value is no XML.
XmlDocument ReadCustomPropertyXML(const excel::Worksheet& sheet, const std::wstring& name);
// Does nothing when the property is missing.
void WriteCustomPropertyXML(const excel::Worksheet& sheet, const std::wstring& name, XmlNode document);
bool HasMetadataProperty(const excel::Worksheet& sheet);

bool IsSheetProtected(const excel::Worksheet& sheet);
// With SheetProtectionPassword. False when Excel refuses, as it does for a sheet under the user's own password.
bool SetSheetProtection(const excel::Worksheet& sheet, bool protect);

// Each row of a table has a marker cell in the last column of the row axis, and each column one in the last row of
// the column axis. 0 when the sheet has no such axis.
int GetRowMarkerColumn(const excel::Worksheet& sheet);
int GetColumnMarkerRow(const excel::Worksheet& sheet);
std::wstring GetRowMarkerName(const excel::Worksheet& sheet, int row);
std::wstring GetColumnMarkerName(const excel::Worksheet& sheet, int column);
// Whether the marker cell has a name, and one without "_true_".
bool IsRowMarkedNotTrue(const excel::Worksheet& sheet, int row);
bool IsColumnMarkedNotTrue(const excel::Worksheet& sheet, int column);
bool IsMarkedNotTrue(const excel::Worksheet& sheet, int row, int column);

}  // namespace qv
