#include "addin/uSheetCommands.h"

#include "platform/uGuard.h"
#include "platform/uText.h"
#include "word/uWordUtils.h"

namespace qv {

void SheetCommands::InsertSheetClick() {
    const word::Document document = workspace_.ActiveDocument();
    if (!document) {
        return;
    }
    if (const auto choice = QueryNewSheetLink()) {
        InsertSheetLink(document.ActiveWindow().Selection().Range(), *choice);
    }
}

void SheetCommands::EditSheetLinkClick() {
    const word::Field field = FieldAtSelection(workspace_.application.Selection());
    if (!IsSheetLinkField(field)) {
        return;
    }
    const SheetLink link{GetLinkSource(field), GetLinkSheetName(field), GetLinkItem(field)};
    if (link.book.empty() || link.sheet.empty() || link.range.empty()) {
        ShowWarning(L"Не корректная ссылка на Лист (Норвел)");
        return;
    }
    if (const auto choice = QueryEditSheetLink(link)) {
        // Just behind the end mark: at the selection the new field would lie inside the old one, and go with it.
        const word::Range place = field.Result();
        const int behind = place.End() + 1;
        place.SetRange(behind, behind);
        InsertSheetLink(place, *choice, field);
    }
}

void SheetCommands::DeleteSheetClick(const ActionTag& tag) {
    const bool succeeded = Attempt([&] {
        const word::Field field = FieldAtPosition(workspace_.ActiveDocument(), ParseInt(tag.data).value());
        if (IsSheetLinkField(field) && AskYesNo(L"Удалить из документа лист (Норвел)?")) {
            field.Delete();
        }
    });
    if (!succeeded) {
        ShowError(L"Ошибка при удалении листа (Норвел)");
    }
}

void SheetCommands::InsertSheetLink(const word::Range& place, const SheetLinkChoice& choice,
                                    const word::Field& replaced) {
    const auto busy = workspace_.idle.Suspend();
    const word::Field field = AddSheetLinkField(place, choice.link);
    if (replaced) {
        replaced.Delete();
    }
    SetTableHeadingRows(field, choice.headingRows);
    EnsureSheetTypeProperty(place.Document());
    place.Select();
}

}  // namespace qv
