/*
 * Carries out the commands on one indicator: it inserts, edits, refreshes or deletes it in the
 * active document. An insertion goes from the tag to the editor, then to validation, and then to
 * the field in the text, and the model is saved once the figure is there. A deletion works the
 * other way round: fields leave the text first, and the indicator leaves the model only when no
 * field shows it. Both need the stored model bound, and both clear the undo list after changing
 * the text.
 */
#include "addin/uIndicatorCommands.h"

#include "addin/uDocumentOperation.h"
#include "addin/uNewField.h"
#include "platform/uMessageLoop.h"
#include "platform/uText.h"
#include "ui/uSingleCellEditor.h"

namespace qv {
namespace {

// Tells the user what is wrong with an indicator that is not valid.
bool CheckIndicator(const TSheetSingleCell& cell) {
    const ValidationResult result = cell.Validate();
    if (!result) {
        std::wstring message = Trim(result.message);
        // Position 0 is valid for substr and replace even in an empty text, so a result without a
        // message raises nothing here.
        message.replace(0, 1, ToUpper(message.substr(0, 1)));
        ShowError(message + L". Показатель \"" + cell.GetName() + L"\"");
    }
    return result.valid;
}

ModalResult AskToDelete(const TSheetSingleCell& cell) {
    const std::wstring question =
        cell.GetTotalType() == TotalType::Const ? L" Удалить константу " : L"Удалить показатель ";
    return AskYesNoAllCopies(question + L"\"" + cell.GetName() + L"\"?");
}

}  // namespace

word::Field ClickedField(const word::Document& document, const ActionTag& tag) {
    // A name that is not a number turns into position -1.
    return FieldAtPosition(document, ParseInt(tag.name).value_or(-1));
}

void IndicatorCommands::InsertIndicator(const ActionTag& tag) {
    ProcessMessages();
    const word::Document document = workspace_.ActiveDocument();
    if (!document || !connection_.LoadMetadata(document)) {
        return;
    }
    bool placed = false;
    // An exception leaves placed false and may have skipped the clearing of the undo list inside
    // ChangeIndicator, so it is done here. A plain false, such as a cancelled editor, brings no
    // error text from here.
    if (!Attempt([&] { placed = ChangeIndicator(document, tag); })) {
        ClearUndoList(document);
        ShowError(kMetadataErrorText);
    }
    // The DocumentOperation ended with ChangeIndicator, so the macro runs with the screen live
    // again.
    if (placed) {
        workspace_.RunMacro(document, EventKind::AfterRefresh);
    }
}

bool IndicatorCommands::ChangeIndicator(const word::Document& document, const ActionTag& tag) {
    const DocumentOperation operation(workspace_, document);
    const bool refreshOnly = tag.name == kRefreshAction;
    if (refreshOnly) {
        workspace_.RunMacro(document, EventKind::BeforeRefresh);
    }
    const auto binding = workspace_.BindOrReport(document);
    if (!binding) {
        return false;
    }

    // A negative index means that the model does not have the tag's id. The editor then makes a
    // new indicator, and the same sign later tells PlaceIndicator to create a field.
    const int known = model_.GetSingleCells().IndexOfId(tag.data);
    const std::optional<int> index = refreshOnly ? known : EditIndicator(model_, known, model_.parentWnd);
    ProcessMessages();
    // GetItem raises for an indicator that is to be refreshed and is not in the model.
    if (!index || !CheckIndicator(model_.GetSingleCells().GetItem(*index))) {
        return false;
    }
    // The editor and the validation message are over by now, so no dialog of this command waits in
    // front of a frozen screen.
    operation.SuspendScreenUpdating();
    const bool placed = PlaceIndicator(document, *index, known < 0);
    ClearUndoList(document);
    return placed;
}

bool IndicatorCommands::PlaceIndicator(const word::Document& document, int index, bool isNew) {
    TSheetSingleCell& cell = model_.GetSingleCells().GetItem(index);
    {
        model_.StartOperation(L"Обновление фильтров", kRefreshOperation);
        const Finally stop([&] { model_.StopOperation(true); });
        cell.filters.Refresh(false);
    }
    // Destroyed on each way out, so a failed refresh or an exception takes the new field out of
    // the text again. An indicator that was already known gets no field here.
    std::optional<NewField> field;
    if (isNew) {
        field.emplace(document, cell);
    }
    RefreshRun run(document);
    if (!model_.RefreshSingleCell(index, run)) {
        return false;
    }
    // The figure is in the text now, so the model is saved even when the clean-up fails.
    model_.CollectGarbage(run);
    model_.SaveMetadata();
    // Keep comes after the save: if SaveMetadata raises, the field goes, because the stored model
    // would not know it.
    if (field) {
        field->Keep();
    }
    return true;
}

void IndicatorCommands::DeleteSingleCell(const ActionTag& tag) {
    ProcessMessages();
    const word::Document document = workspace_.ActiveDocument();
    if (!document || tag.data.empty()) {
        return;
    }
    const DocumentOperation operation(workspace_, document);
    const auto binding = workspace_.Bind(document, kWholeModel);
    if (!binding || model_.IsModelEmpty()) {
        ShowError(kMetadataErrorText);
        return;
    }
    const int index = model_.GetSingleCells().IndexOfId(tag.data);
    if (index < 0) {
        return;
    }
    const TSheetSingleCell& cell = model_.GetSingleCells().GetItem(index);
    const ModalResult answer = AskToDelete(cell);
    if (answer != ModalResult::Yes && answer != ModalResult::YesToAll) {
        return;
    }

    operation.SuspendScreenUpdating();
    // Yes removes the clicked field alone; YesToAll removes the fields that carry the indicator's
    // range name.
    if (answer == ModalResult::Yes) {
        DeleteField(ClickedField(document, tag));
    } else {
        DeleteAllCopiesByName(document, cell.GetRangeName());
    }
    if (!Attempt([&] { DropIfUnshown(document, index); })) {
        ShowError(kMetadataErrorText);
    }
    ClearUndoList(document);
}

// With three copies in the text, a Yes removes one, the search finds another and the indicator
// stays. After the last copy has gone it is deleted and the model saved. Deleting ends the life of
// the item at this index, so the range name is read first.
void IndicatorCommands::DropIfUnshown(const word::Document& document, int index) {
    TSheetSingleCellCollection& cells = model_.GetSingleCells();
    if (!FindFieldByName(document, cells.GetItem(index).GetRangeName())) {
        cells.Delete(index);
        model_.SaveMetadata();
    }
}

}  // namespace qv
