/*
 * Carries out the clicks that insert, manage, refresh and edit constants in the active document.
 * Each click runs through WithModel, which keeps the model bound to the document while the command
 * changes constants, cells and fields. An indicator refers to its constant by name, so a rename
 * has to reach the indicators before they are refreshed.
 */
#include "addin/uConstCommands.h"

#include "addin/uDocumentOperation.h"
#include "addin/uIndicatorCommands.h"
#include "addin/uNewField.h"
#include "ui/uConstControl.h"
#include "ui/uConstProperties.h"

namespace qv {

// The operation is declared outside the binding, so it starts first and ends last. Without a
// document, or when the binding fails, the command is skipped.
template <class Command>
void ConstCommands::WithModel(Command command) {
    if (const word::Document document = workspace_.ActiveDocument()) {
        const DocumentOperation operation(workspace_, document);
        if (const auto binding = workspace_.BindOrReport(document)) {
            command(document);
        }
    }
}

void ConstCommands::InsertConstClick() {
    WithModel([&](const word::Document& document) {
        // A cancelled dialog gives no result, and then neither the document nor its undo list is
        // touched.
        if (const auto result = ShowConstControl(model_, ConstControlMode::Select)) {
            PlaceConst(document, *result->chosenConst);
            // PlaceConst has refreshed the new indicator. This pass is for the others, and takes
            // them all because the result does not say which constants changed.
            if (result->constsChanged) {
                RefreshConstIndicators(document);
            }
            ClearUndoList(document);
        }
    });
}

void ConstCommands::ConstsClick() {
    WithModel([&](const word::Document& document) {
        if (const auto result = ShowConstControl(model_, ConstControlMode::Manage)) {
            // The user's changes are saved even when the clean-up fails.
            model_.CollectGarbage();
            model_.SaveMetadata();
            if (result->constsChanged) {
                RefreshConstIndicators(document);
            }
            ClearUndoList(document);
        }
    });
}

void ConstCommands::RefreshConstClick(const ActionTag& tag) {
    // HandlerFor passes an empty ActionTag when the button's tag cannot be parsed, so such a click
    // ends here, before any operation starts.
    if (tag.data.empty()) {
        return;
    }
    WithModel([&](const word::Document& document) {
        // The field is looked up before the refresh, because its tag holds a position in the text
        // that a refresh can move.
        const word::Field field = ClickedField(document, tag);
        if (!model_.RefreshSingleCell(model_.GetSingleCells().IndexOfId(tag.data))) {
            DeleteField(field);
        }
        model_.SaveMetadata();
    });
}

void ConstCommands::EditConstClick(const ActionTag& tag) {
    if (tag.data.empty()) {
        return;
    }
    WithModel([&](const word::Document& document) {
        const TSheetSingleCell* cell = model_.GetSingleCells().FindById(tag.data);
        // The tag leads to the indicator, and the indicator's name to the constant. A miss at
        // either step ends in the same message.
        TConst* constant = cell != nullptr ? model_.GetConsts().FindByName(cell->GetName()) : nullptr;
        if (constant == nullptr) {
            ShowError(kMetadataErrorText);
            return;
        }
        // The dialog edits the constant in place. After "Rate" becomes "Tax", only this copy still
        // holds "Rate".
        const std::wstring oldName = constant->name;
        if (ShowConstProperties(model_, *constant)) {
            // This must come before RefreshIndicatorsOf, which looks for indicators by the new
            // name.
            constant->RenameInSheets(oldName, constant->name);
            // The next binding takes the task's name and value, and would otherwise undo the change.
            constant->WriteBack();
            RefreshIndicatorsOf(document, *constant);
            model_.SaveMetadata();
        }
    });
}

void ConstCommands::PlaceConst(const word::Document& document, TConst& constant) {
    TSheetSingleCell& cell = model_.GetSingleCells().Add();
    cell.SetTotalType(TotalType::Const);
    cell.SetName(constant.name);
    cell.caption = constant.name;
    constant.isSheetConst = true;

    NewField field(document, cell);
    // The run lasts to the end of this if statement, so it is over before the clean-up and the
    // save.
    if (RefreshRun run(document); !RefreshOrShowError(cell.GetIndex(), run)) {
        field.Remove();
    }
    // An indicator whose field has just been removed goes here.
    model_.CollectGarbage();
    model_.SaveMetadata();
    field.Keep();
}

void ConstCommands::RefreshConstIndicators(const word::Document& document) {
    RefreshRun run(document);
    const TSheetSingleCellCollection& cells = model_.GetSingleCells();
    // One run serves the whole pass. An indicator that fails shows its error, and the loop goes on
    // to the next.
    for (int index = 0; index < cells.Count(); ++index) {
        if (cells.GetItem(index).GetTotalType() == TotalType::Const) {
            RefreshOrShowError(index, run);
        }
    }
}

void ConstCommands::RefreshIndicatorsOf(const word::Document& document, const TConst& constant) {
    for (const TSheetSingleCell& cell : model_.GetSingleCells()) {
        // The type is checked too, since an indicator of another type may bear the same name.
        const bool showsIt = cell.GetTotalType() == TotalType::Const && cell.GetName() == constant.name;
        if (showsIt && !model_.RefreshSingleCell(cell.GetIndex())) {
            DeleteField(FindFieldByName(document, cell.GetRangeName()));
        }
    }
}

// The message and the result are independent: a placement with an error text can still count as
// placed.
bool ConstCommands::RefreshOrShowError(int index, RefreshRun& run) {
    const Placement placement = model_.RefreshSingleCell(index, run);
    if (!placement.errorText.empty()) {
        ShowError(placement.errorText);
    }
    return placement.placed;
}

}  // namespace qv
