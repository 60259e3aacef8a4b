/*
 * Runs the parameter and settings dialogs for the active document, saves what the user accepts and
 * updates the comments on its fields. The settings dialog also opens for a document of another
 * version, but then without a binding or a save.
 */
#include "addin/uDocumentCommands.h"

#include "platform/uGuard.h"
#include "platform/uMessageLoop.h"
#include "ui/uParamControl.h"
#include "ui/uSettingForm.h"
#include "word/uFieldComments.h"

namespace qv {

void DocumentCommands::ParamsClick() {
    const word::Document document = workspace_.ActiveDocument();
    const auto binding = workspace_.BindOrReport(document);
    if (!binding) {
        return;
    }
    // Word is brought to the front however the dialog ends, and while the binding still holds.
    const Finally activate([&] { workspace_.application.Activate(); });
    if (ShowParamControl(model_)) {
        model_.SaveMetadata();
        // The comments name the parameters.
        if (model_.displayCommentStructuralCell) {
            ShowFieldComments(document, model_.GetSingleCells(), true);
        }
    }
}

void DocumentCommands::PropertiesClick() {
    const word::Document document = workspace_.ActiveDocument();
    if (!document) {
        return;
    }
    const auto busy = workspace_.idle.Suspend();
    const Finally activate([&] { workspace_.application.Activate(); });
    // Binding would upgrade an older document unasked. The dialog then offers the user's own settings only.
    if (CompareDocumentVersion(document) != VersionState::Same) {
        model_.SetDocument(document);
        ShowSettingForm(model_);
        return;
    }

    const auto binding = workspace_.BindOrReport(document);
    // The dialog can change this flag, so the old value is read first. Comments are touched only
    // if the two differ.
    const bool hadComments = model_.displayCommentStructuralCell;
    // The dialog opens even if the binding failed, but the metadata is then not saved.
    if (ShowSettingForm(model_) && binding) {
        model_.SaveMetadata();
        ProcessMessages();
        if (model_.displayCommentStructuralCell != hadComments) {
            ApplyCommentSetting(document);
        }
    }
}

void DocumentCommands::ApplyCommentSetting(const word::Document& document) {
    const bool show = model_.displayCommentStructuralCell;
    const std::wstring caption = show ? L"Добавление комментариев" : L"Удаление комментариев";
    model_.StartOperation(caption, {.kind = 1});
    // The argument is evaluated first, so the comments are added or removed before StopOperation
    // gets the outcome.
    model_.StopOperation(ShowFieldComments(document, model_.GetSingleCells(), show), L"Ошибка при: " + caption);
}

}  // namespace qv
