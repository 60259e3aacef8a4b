// What an indicator does in a host worksheet, where a named range is its place.
#include "model/uSheetObjectModel.h"
#include "platform/uGuard.h"
#include "shared/uQVAddinExcelUtils.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

// False when the sheet is under the user's own password.
bool ClearContents(const excel::Worksheet& host, const excel::Range& range) {
    // Read before the protection comes off, since this is the state to put back.
    const bool wasProtected = IsSheetProtected(host);
    if (!SetSheetProtection(host, false)) {
        return false;
    }
    // Restores the earlier state on leaving the scope, so a sheet that was not protected does not
    // end up protected.
    const Finally protect([&] { SetSheetProtection(host, wasProtected); });
    range.ClearContents();
    return true;
}

}  // namespace

excel::Range TSheetSingleCell::GetRange() const {
    // Without a host sheet there is no place to look in; the callers below test for the empty
    // range.
    return GetSheet().hostSheet ? GetNamedRange(GetSheet().hostSheet, GetRangeName()) : excel::Range();
}

std::wstring TSheetSingleCell::GetAddress() const {
    const excel::Range range = GetRange();
    return range ? range.AddressLocal() : std::wstring();
}

std::wstring TSheetSingleCell::GetValueText() const {
    const excel::Range range = GetRange();
    // A cell that shows an error has no text.
    return range ? ValueOr([&] { return range.Value().AsText(); }) : std::wstring();
}

std::optional<CellPosition> TSheetSingleCell::GetCellPosition() const {
    const excel::Range range = GetRange();
    return range ? std::optional(CellPosition{range.Row(), range.Column()}) : std::nullopt;
}

bool TSheetSingleCell::IsInTable() const {
    const excel::Range range = GetRange();
    return range && IsRangeInNamedRange(GetSheet().hostSheet, range, kTableRangeName);
}

TSheetBasicTotal* TSheetSingleCell::GetTableTotal() const {
    // IsInTable is false for an empty range, so Column is asked only of a range that was found.
    return IsInTable() ? GetSheet().GetTotals().FindByTableColumn(GetRange().Column()) : nullptr;
}

void TSheetSingleCell::ApplyStyles() const {
    ApplyNamedRangeStyle(GetSheet().hostSheet, GetRangeName(), GetValueStyle());
}

std::wstring TSheetSingleCell::GetUserExcelName() {
    // The counter is drawn only while there is no name, so repeated calls give the same one. The
    // stored text lacks the prefix, which is added on return.
    if (userExcelName.empty()) {
        userExcelName = TextForType({L"Отдельный_Свободный_", L"Отдельная_Мера_", L"Отдельный_Результат_",
                                     L"Отдельная_Константа_"}) +
                        static_cast<TSheetSingleCellCollection&>(Owner()).NextCounter(GetTotalType());
    }
    return std::wstring(LocalNamePrefix) + userExcelName;
}

void TSheetSingleCell::DeleteRangeNames() {
    // GetUserExcelName would make up a name and use a counter if there were none, hence the test
    // before calling it.
    for (const std::wstring& name : {GetRangeName(), userExcelName.empty() ? std::wstring() : GetUserExcelName()}) {
        if (const excel::DefinedName defined = FindSheetNameObject(GetSheet().hostSheet, name)) {
            defined.Delete();
        }
    }
}

std::wstring TSheetSingleCell::SwapMeasureResult() {
    const excel::Worksheet& host = GetSheet().hostSheet;
    if (!host) {
        return {};
    }
    // Both names of the range tell the type.
    const excel::Range range = GetRange();
    // The range has to be fetched before this, because GetRange finds it by a name that is deleted
    // here. The deletion in turn comes before SetTotalType, while the names still match the old
    // type.
    DeleteRangeNames();
    const bool wasResult = GetTotalType() == TotalType::Result;
    SetTotalType(wasResult ? TotalType::Measure : TotalType::Result);
    // Makes GetUserExcelName below build a name for the new type, with a counter of its own.
    userExcelName.clear();
    // Without a range the type has still changed; there is just nothing to name.
    if (range) {
        AddSheetName(host, range, GetRangeName(), false);
        host.Names().Add(GetUserExcelName(), range, true);
    }
    return QuoteText(L"Тип отдельного показателя \"" + GetCaption() +
                     (wasResult ? L"\" изменен с результата на меру." : L"\" изменен с меры на результат."));
}

std::optional<std::wstring> TSheetSingleCell::DeleteFromSheet(bool keepValues) {
    const TSheetInterface& sheet = GetSheet();
    if (!sheet.hostSheet) {
        return std::nullopt;
    }
    // With keepValues the protection is not touched at all. When clearing fails, the method leaves
    // before any name or the indicator itself is removed.
    if (const excel::Range range = GetRange(); range && !keepValues && !ClearContents(sheet.hostSheet, range)) {
        sheet.PostToProcessForm(L"Не удается снять защиту с листа, возможно он защищен паролем пользователя.",
                                MessageKind::Error);
        return std::nullopt;
    }
    // Put together before DeleteRangeNames, after which GetAddress would no longer find the range.
    std::wstring message = L"Удален отдельный показатель \"" + name_ + L"\" (куб: \"" + cubeName + L"\", мера: \"" +
                           measureName + L"\"), по адресу " + GetAddress();
    DeleteRangeNames();
    UpdateDependentFormulas();
    // Comes last: it takes this cell out of its collection, and only the local message is used
    // afterwards.
    Owner().Delete(GetIndex());
    return message;
}

void TSheetSingleCellCollection::AfterLoad() {
    for (TSheetSingleCell& cell : *this) {
        if (cell.GetFormat() != FormatKind::General) {
            // A General format says nothing definite, so the cell's own worksheet format is taken
            // instead. If the range is gone too, numberFormat stays as it was.
            cell.numberFormat = cell.GetNumberFormat();
        } else if (const excel::Range range = cell.GetRange()) {
            cell.numberFormat = range.NumberFormat().AsText();
        }
    }
}

}  // namespace qv
