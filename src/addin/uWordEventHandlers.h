// Follows the user from one document and one place to the next, for as long as this object lives.
#pragma once

#include "addin/WordComAddinEvents.h"
#include "addin/uAddinBars.h"
#include "addin/uContextMenus.h"

namespace qv {

class WordEventHandlers {
public:
    WordEventHandlers(Workspace& workspace, ServerConnection& connection, AddinBars& bars, ContextMenus& menus);

    void Disconnect() noexcept;

private:
    // An event that comes during an operation is dropped. A failure is shown as that text.
    template <class Subject>
    std::function<void(const Subject&)> WhenIdle(void (WordEventHandlers::*handler)(const Subject&),
                                                 const wchar_t* errorText);

    void AppDocumentOpen(const word::Document& document);
    void AppDocumentBeforeClose(const word::Document& document);
    void AppDocumentBeforeSave(const word::Document& document);
    void AppWindowActivate(const word::Document& document);
    void AppWindowSelectionChange(const word::Selection& selection);
    void DocClose();

    Workspace& workspace_;
    TDocumentMaper& model_;
    ServerConnection& connection_;
    AddinBars& bars_;
    bool barsRestored_ = false;
    // It follows the document that was activated last.
    TDocumentEventSink documentSink_;
    TWordAppEventSink applicationSink_;
};

}  // namespace qv
