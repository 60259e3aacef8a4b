/*
 * Refreshes a document's indicators, its pasted sheets or both, and reports the progress to the
 * process window. RefreshAll does the indicators first and the sheets second, and stamps the date
 * only when both have succeeded. An exception among the indicators is posted and becomes false, so
 * the sheets still get their turn. One from the sheets travels up to RefreshAll, which posts it
 * and passes it on. Each part opens its own DocumentOperation, and the indicators also open a
 * process of their own.
 */
#include "addin/uRefreshCommands.h"

#include "addin/uDocumentOperation.h"
#include "platform/uGuard.h"
#include "platform/uLocale.h"
#include "platform/uMessageLoop.h"

namespace qv {
namespace {

constexpr const wchar_t* kNoIndicatorsText = L"Документ не содержит показателей";
constexpr const wchar_t* kInvalidModelText = L"Некорректное состояние метаданных";

// The process stays open for as long as the result lives.
auto OpenRefreshProcess(TDocumentInterface& model, const wchar_t* caption) {
    model.BeginProcess(caption, L"Обновление прошло успешно", L"Ошибка при обновлении");
    return Finally([&model] { model.EndProcess(); });
}

}  // namespace

bool RefreshCommands::RefreshAll(const word::Document& document) {
    if (!document) {
        return false;
    }
    const auto process = OpenRefreshProcess(model_, L"Обновление показателей и листов (Норвел)");
    model_.processForm.SetProcessFlag(0);
    model_.processForm.OpenOperation(L"Обновление всех объектов", {.flagB = true, .kind = 3});
    // Destroyed before process, so the operation closes before the process ends. The handler below
    // still posts its error while both are open.
    const Finally close([&] { model_.CloseProcessOperation(); });
    try {
        return RefreshWholeDocument(document);
    } catch (...) {
        // Without an error line the window would end with its text of success.
        model_.PostToProcessForm(CurrentError().Message(), MessageKind::Error);
        throw;
    }
}

bool RefreshCommands::RefreshWholeDocument(const word::Document& document) {
    const bool indicatorsDone = RefreshIndicators(document);
    model_.processForm.ContinueProcess();
    // The call stands to the left of the &&, so the sheets are refreshed even after the indicators
    // have failed. With indicators false and sheets true, done is false and no date is stamped.
    const bool done = RefreshSheets(document) && indicatorsDone;
    if (done && IsAddinDocument(document)) {
        StampLastRefresh(document);
    }
    workspace_.UpdateDocumentInfoBar(document);
    return done;
}

bool RefreshCommands::RefreshIndicators(const word::Document& document) {
    ProcessMessages();
    // A document without indicators counts as refreshed; otherwise one with sheets alone could
    // never get its date.
    if (!HasModelScript(document)) {
        model_.ReportMessage(kNoIndicatorsText, MessageKind::Information);
        return true;
    }
    if (!connection_.LoadMetadata(document)) {
        return false;
    }

    const auto process = OpenRefreshProcess(model_, L"Обновление показателей");
    try {
        model_.processForm.OpenOperation(L"Обновление показателей", {.flagB = true, .kind = 1});
        if (!RefreshModel(document)) {
            return false;
        }
        // RefreshModel has returned and with it its DocumentOperation, so the macro sees a live
        // screen and the finished figures.
        workspace_.RunMacro(document, EventKind::AfterRefresh);
        model_.CloseProcessOperation();
        return true;
    } catch (...) {
        model_.PostToProcessForm(kInvalidModelText, MessageKind::Error);
        return false;
    }
}

bool RefreshCommands::RefreshModel(const word::Document& document) {
    const DocumentOperation operation(workspace_, document);
    // Destroyed before operation, so the undo list is cleared on every way out and before the
    // screen comes back.
    const Finally undo([&] { ClearUndoList(document); });
    // The macro runs before the model is bound, so the model is read after whatever the macro does
    // to the document.
    workspace_.RunMacro(document, EventKind::BeforeRefresh);
    operation.SuspendScreenUpdating();
    const auto binding = workspace_.BindOrReport(document);
    if (!binding) {
        return false;
    }

    RefreshMetadataForServer();
    RefreshRun run(document);
    // Comes ahead of the test for an empty model: if the clean-up leaves no indicators, the
    // document counts as having none, which is a success. The model is saved only when the
    // clean-up reports something.
    if (model_.CollectGarbage(run)) {
        model_.SaveMetadata();
    }
    if (model_.GetSingleCells().IsEmpty()) {
        model_.ReportMessage(kNoIndicatorsText, MessageKind::Information);
        return true;
    }
    if (!model_.ValidateSingleCells(run.fields)) {
        model_.PostToProcessForm(kInvalidModelText, MessageKind::Error);
        return false;
    }
    return PlaceIndicators(run);
}

// One failure does not stop the rest. If the second of three indicators fails, the first and third
// are still refreshed, and the result is false.
bool RefreshCommands::PlaceIndicators(RefreshRun& run) {
    bool allPlaced = true;
    for (int index = 0; index < model_.GetSingleCells().Count(); ++index) {
        if (!model_.RefreshSingleCell(index, run)) {
            allPlaced = false;
        }
    }
    if (!allPlaced) {
        model_.CloseProcessOperation();
    }
    return allPlaced;
}

void RefreshCommands::RefreshMetadataForServer() {
    // True is passed when the provider is not connected to the address and scheme stored in the
    // model.
    model_.RefreshMetadata(!connection_.IsConnectedTo({model_.url, model_.schemeName}));
}

bool RefreshCommands::RefreshSheets(const word::Document& document) {
    if (!document) {
        return false;
    }
    const DocumentOperation operation(workspace_, document);
    operation.SuspendScreenUpdating();
    return SheetRefresher(document).RefreshAllSheets();
}

void RefreshCommands::RefreshSheetClick(const ActionTag& tag) {
    const word::Document document = workspace_.ActiveDocument();
    if (document && !tag.data.empty()) {
        const DocumentOperation operation(workspace_, document);
        operation.SuspendScreenUpdating();
        SheetRefresher(document).RefreshOneSheet(MakeTag(tag.data, tag.name));
    }
}

TOmbrinSheetUtils RefreshCommands::SheetRefresher(const word::Document& document) {
    // The model is pointed at this document before its process window and parent window are handed
    // on. The task context is looked up for the same document.
    model_.SetDocument(document);
    return {document, model_.processForm, model_.parentWnd, workspace_.contexts.Find(document).Interface()};
}

void RefreshCommands::StampLastRefresh(const word::Document& document) {
    // RefreshModel's binding has ended by now, so the model is bound again, for its inner data
    // only. If that fails, the document goes without a date.
    if (const auto binding = workspace_.Bind(document, kInnerData)) {
        model_.lastRefreshDate = NowText();
        model_.SaveMetadata();
    }
}

}  // namespace qv
