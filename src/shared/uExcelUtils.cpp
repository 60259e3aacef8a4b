/*
 * Reaches Excel through automation objects and runs the calls inside Attempt or ValueOr, which
 * turn an error into a plain result. IsRangeInside and FindCustomProperty call Excel without that
 * guard. Addresses in R1C1 form lead to a range through GetRangeByCells, and names through
 * FindSheetNameObject, which ties a bare name to its sheet.
 */
#include "shared/uExcelUtils.h"

#include <algorithm>

#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uAddinNames.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

// In front of a name, Excel puts a sheet in quotes unless it is a single word.
std::wstring SheetQualifier(std::wstring sheetName) {
    // Drops the "!" marks at the end. A text of nothing else becomes empty, because npos + 1 is 0.
    sheetName.erase(sheetName.find_last_not_of(L'!') + 1);
    const bool isWord =
        std::ranges::all_of(sheetName, [](wchar_t c) { return IsCharAlphaNumericW(c) || c == L'_' || c == L'.'; });
    // A name that starts with a digit needs quotes even as a single word: "2020" gives "'2020'!".
    // A quote inside is doubled, so "It's" gives "'It''s'!".
    const bool startsWithDigit = sheetName.find_first_of(L"0123456789") == 0;
    return (isWord && !startsWithDigit ? sheetName : L"'" + ReplaceAll(sheetName, L"'", L"''") + L"'") + L"!";
}

int CutNumber(std::wstring& text, std::wstring_view separator) {
    return ParseInt(CutToken(text, separator)).value_or(0);
}

}  // namespace

excel::Application CreateExcelApplication() {
    excel::Application application;
    const bool isReady = Attempt([&] {
        application = {Automation(CreateInstance<IDispatch>(excel::kApplicationClass))};
        application.SetVisible(false);
        application.SetDisplayAlerts(false);
    });
    // The instance may exist although a setting failed, and Quit then keeps a hidden Excel from
    // staying behind. The second Attempt absorbs an error of Quit itself.
    if (!isReady) {
        Attempt([&] { application.Quit(); });
    }
    return isReady ? application : excel::Application();
}

excel::Workbook AddWorkbookFromFile(const excel::Application& application, const std::wstring& path) {
    return path.empty() ? excel::Workbook() : ValueOr([&] { return application.Workbooks().Add(path); });
}

bool SaveWorkbookCopy(const excel::Workbook& workbook, const std::wstring& path) {
    return !path.empty() && Attempt([&] { workbook.SaveCopyAs(path); });
}

excel::Worksheet AsWorksheet(const excel::Worksheet& sheet) {
    // When the type cannot be read, the sheet counts as no worksheet.
    return ValueOr([&] { return sheet.Type() == excel::SheetType::Worksheet; }) ? sheet : excel::Worksheet();
}

excel::Range GetRangeByCells(const excel::Worksheet& sheet, int row1, int column1, int row2, int column2) {
    return ValueOr([&] { return sheet.Range(sheet.Cell(row1, column1), sheet.Cell(row2, column2)); });
}

excel::Range GetCellRange(const excel::Worksheet& sheet, int row, int column) {
    return ValueOr([&] { return sheet.Cell(row, column); });
}

excel::Range GetRangeByR1C1(const excel::Worksheet& sheet, std::wstring address) {
    // A piece that is no number becomes 0, which is no row or column.
    CutToken(address, L"R");
    // For R2C3:R10C5 the cuts give 2, 3 and 10, and 5 is what remains. R2C3 alone leaves nothing
    // for the second corner, which becomes row 0 and column 0 and so gives no range.
    const int row1 = CutNumber(address, L"C");
    const int column1 = CutNumber(address, L":");
    CutToken(address, L"R");
    const int row2 = CutNumber(address, L"C");
    return GetRangeByCells(sheet, row1, column1, row2, ParseInt(address).value_or(0));
}

std::wstring GetRangeAddressR1C1(const excel::Range& range) {
    return ValueOr([&] { return range.AddressLocal(excel::ReferenceStyle::R1C1); });
}

excel::Range IntersectRanges(const excel::Worksheet& sheet, const excel::Range& first, const excel::Range& second) {
    return ValueOr([&] { return sheet.Application().Intersect(first, second); });
}

bool IsRangeCoveredBy(const excel::Range& inner, const excel::Range& outer) {
    return ValueOr([&] {
        const excel::Range common = inner.Application().Intersect(inner, outer);
        // The common part equals the inner range only when nothing of that lies outside: R2C2:R3C3
        // and R1C1:R3C2 share R2C2:R3C2, so the answer is false.
        return common && GetRangeAddressR1C1(common) == GetRangeAddressR1C1(inner);
    });
}

bool IsRangeInside(const excel::Range& inner, const excel::Range& outer) {
    // The edges count as inside, so a range lies inside itself.
    return inner && outer && outer.Row() <= inner.Row() && outer.Column() <= inner.Column() &&
           inner.LastRow() <= outer.LastRow() && inner.LastColumn() <= outer.LastColumn();
}

excel::DefinedName FindSheetNameObject(const excel::Worksheet& sheet, const std::wstring& name) {
    if (name.empty()) {
        return {};
    }
    // The sheet in front picks the name that belongs to this sheet, even when the workbook has one
    // with the same text. A name with "!" is taken to have its sheet already.
    return ValueOr(
        [&] { return sheet.Names().ByLocalName(Contains(name, L"!") ? name : SheetQualifier(sheet.Name()) + name); });
}

excel::Range GetNamedRange(const excel::Worksheet& sheet, const std::wstring& name) {
    const excel::DefinedName found = FindSheetNameObject(sheet, name);
    // A name can also stand for a constant or a formula; it then has no range, and the answer is
    // empty.
    return found ? ValueOr([&] { return found.RefersToRange(); }) : excel::Range();
}

std::wstring GetCellDefinedName(const excel::Worksheet& sheet, const excel::Range& cell) {
    std::wstring name;
    // Looks for the sheet's name with the same formula as the name of the merged area. If a step
    // fails, name is still empty and the cell's own name is tried; a cell without one gives the
    // empty text.
    if (!Attempt([&] { name = sheet.Names().ByFormula(cell.MergeArea().Name().RefersTo()).Name(); })) {
        name = ValueOr([&] { return cell.Name().Name(); });
    }
    return TextAfterExclamation(name);
}

excel::CustomProperty FindCustomProperty(const excel::Worksheet& sheet, const std::wstring& name, bool createMissing) {
    if (!sheet) {
        return {};
    }
    const excel::CustomProperties properties = sheet.CustomProperties();
    // Excel counts its collections from 1.
    for (int index = 1, count = properties.Count(); index <= count; ++index) {
        if (excel::CustomProperty property = properties.Item(index); property.Name() == name) {
            return property;
        }
    }
    return createMissing ? properties.Add(name, CustomPropertyPlaceholder) : excel::CustomProperty();
}

}  // namespace qv
