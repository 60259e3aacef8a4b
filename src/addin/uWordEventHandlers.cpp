#include "addin/uWordEventHandlers.h"

#include "platform/uGuard.h"
#include "platform/uMessageLoop.h"
#include "word/uCommandBarUtils.h"
#include "word/uWordUtils.h"

namespace qv {

constexpr const wchar_t* kMovedText =
    L"Документ прикреплен к задаче, но его адрес отличается от оригинального. Документ будет откреплен от задачи.";

template <class Subject>
std::function<void(const Subject&)> WordEventHandlers::WhenIdle(void (WordEventHandlers::*handler)(const Subject&),
                                                                const wchar_t* errorText) {
    return [this, handler, errorText](const Subject& subject) {
        if (!workspace_.idle.IsIdle()) {
            return;
        }
        const auto call = workspace_.calls.Suspend();
        ProcessMessages();
        const auto busy = workspace_.idle.Suspend();
        if (!Attempt([&] { (this->*handler)(subject); })) {
            ShowError(errorText);
        }
    };
}

WordEventHandlers::WordEventHandlers(Workspace& workspace, ServerConnection& connection, AddinBars& bars,
                                     ContextMenus& menus)
    : workspace_(workspace), model_(workspace.model), connection_(connection), bars_(bars) {
    using Self = WordEventHandlers;
    TWordAppEventSink& sink = applicationSink_;
    sink.OnDocumentOpen = WhenIdle(&Self::AppDocumentOpen, L"Ошибка при открытии документа.");
    sink.OnDocumentBeforeClose = WhenIdle(&Self::AppDocumentBeforeClose, L"Ошибка перед закрытием документа");
    sink.OnDocumentBeforeSave = WhenIdle(&Self::AppDocumentBeforeSave, L"Ошибка перед сохранением документа.");
    sink.OnWindowActivate = WhenIdle(&Self::AppWindowActivate, L"Ошибка при активации окна.");
    sink.OnWindowSelectionChange = WhenIdle(&Self::AppWindowSelectionChange, L"Ошибка при выделении в документе.");
    sink.OnWindowBeforeRightClick = std::bind_front(&ContextMenus::AppWindowBeforeRightClick, &menus);
    documentSink_.OnClose = [this] { DocClose(); };
    sink.Connect(workspace.application.Dispatch());
}

void WordEventHandlers::Disconnect() noexcept {
    applicationSink_.Disconnect();
    documentSink_.Disconnect();
}

void WordEventHandlers::AppDocumentOpen(const word::Document&) {
    workspace_.UpdateSilentMode();
    const word::Document active = workspace_.ActiveDocument();
    if (!model_.taskOperation && !model_.silent && !IsDocumentPathOfTask(active)) {
        ShowWarning(kMovedText);
        // This event may come before the window's activation, while the model still holds another document.
        model_.SetDocument(active);
        workspace_.SetTaskAttached(false);
    }
    model_.parentWnd = HostWindow();
}

void WordEventHandlers::AppDocumentBeforeClose(const word::Document&) {
    SetLastRefreshText(workspace_.application, L"");
    SetTaskText(workspace_.application, L"");
}

void WordEventHandlers::AppDocumentBeforeSave(const word::Document& document) {
    MoveScriptsToBody(document);
}

void WordEventHandlers::AppWindowActivate(const word::Document& document) {
    workspace_.UpdateSilentMode();
    model_.parentWnd = HostWindow();
    // Word lays its bars out again for its first window.
    if (!barsRestored_) {
        bars_.RestorePositions();
        barsRestored_ = true;
    }
    workspace_.UpdateDocumentInfoBar(document);
    model_.SetDocument(document);
    model_.CheckDocumentVersion(!model_.silent);
    documentSink_.Connect(document.Dispatch());
    bars_.UpdateControlsState(workspace_.application.Documents().Count() > 0);
    MoveScriptsToHead(document);
    connection_.SyncConnectionSettings(workspace_.ActiveDocument());
}

void WordEventHandlers::AppWindowSelectionChange(const word::Selection& selection) {
    const word::Document document = selection.Range().Document();
    MoveScriptsToHead(document);
    bars_.UpdateControlsState(true);
    // The box is emptied before a document closes, and the user may then have kept the document open.
    if (GetLastRefreshText(workspace_.application).empty()) {
        workspace_.UpdateDocumentInfoBar(document);
    }
}

void WordEventHandlers::DocClose() {
    // The closing document still counts.
    bars_.UpdateControlsState(workspace_.application.Documents().Count() > 1);
    documentSink_.Disconnect();
}

}  // namespace qv
