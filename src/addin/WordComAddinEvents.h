// Receivers of the events of Word's application and of one document. An event without a handler does nothing.
#pragma once

#include <functional>

#include "office/uWord.h"
#include "shared/ComAddInUtils.h"

namespace qv {

// Handlers are looked up when an event arrives, so they can be set after construction. The two
// events about the cursor and the mouse pass the selection, the others the document.
class TWordAppEventSink final : public TBaseSink {
public:
    TWordAppEventSink() : TBaseSink(word::kApplicationEvents3, L"TWordAppEventSink") {}

    std::function<void(const word::Document&)> OnDocumentOpen;
    std::function<void(const word::Document&)> OnDocumentBeforeClose;
    std::function<void(const word::Document&)> OnDocumentBeforeSave;
    std::function<void(const word::Document&)> OnWindowActivate;
    std::function<void(const word::Selection&)> OnWindowSelectionChange;
    std::function<void(const word::Selection&)> OnWindowBeforeRightClick;

private:
    HRESULT DoInvoke(DISPID id, const EventArguments& arguments) override;
};

// Its event says nothing of which document is closing, so whoever sets OnClose must know which
// document this sink is connected to.
class TDocumentEventSink final : public TBaseSink {
public:
    TDocumentEventSink() : TBaseSink(word::kDocumentEvents, L"TDocumentEventSink") {}

    std::function<void()> OnClose;

private:
    HRESULT DoInvoke(DISPID id, const EventArguments& arguments) override;
};

}  // namespace qv
