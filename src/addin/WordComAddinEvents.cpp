/*
 * Translates the event numbers that Word sends into calls of the handlers. DoInvoke picks the
 * handler by number, and Raise turns the event's first argument into a typed view before it calls
 * it. Known events that nobody handles are still answered with success.
 */
#include "addin/WordComAddinEvents.h"

namespace qv {
namespace {

enum ApplicationEvent : DISPID {
    kStartup = 1,
    kDocumentOpen = 4,
    kUnassigned = 5,
    kDocumentBeforeClose = 6,
    kDocumentBeforeSave = 8,
    kWindowActivate = 10,
    kWindowSelectionChange = 12,
    kWindowBeforeRightClick = 13,
    kWindowSize = 25,
};

enum DocumentEvent : DISPID { kNew = 4, kOpen = 5, kClose = 6 };

// Every event that we handle names its subject first.
template <class View>
HRESULT Raise(const std::function<void(const View&)>& handler, const EventArguments& arguments) {
    // Without a handler the arguments are not even read. With one, a subject of the wrong kind is
    // reported as E_NOINTERFACE, so no handler gets an empty view.
    if (handler) {
        const auto subject = office::ViewAs<View>(arguments.Object(0));
        Check(subject ? S_OK : E_NOINTERFACE);
        handler(subject);
    }
    return S_OK;
}

}  // namespace

HRESULT TWordAppEventSink::DoInvoke(DISPID id, const EventArguments& arguments) {
    switch (id) {
        case kDocumentOpen: return Raise(OnDocumentOpen, arguments);
        case kDocumentBeforeClose: return Raise(OnDocumentBeforeClose, arguments);
        case kDocumentBeforeSave: return Raise(OnDocumentBeforeSave, arguments);
        case kWindowActivate: return Raise(OnWindowActivate, arguments);
        case kWindowSelectionChange: return Raise(OnWindowSelectionChange, arguments);
        case kWindowBeforeRightClick: return Raise(OnWindowBeforeRightClick, arguments);
        // Numbers 1 to 25 except 5 are accepted: 2 gives S_OK, while 5 and 26 give
        // DISP_E_MEMBERNOTFOUND.
        default: return id >= kStartup && id <= kWindowSize && id != kUnassigned ? S_OK : DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT TDocumentEventSink::DoInvoke(DISPID id, const EventArguments&) {
    if (id == kClose && OnClose) {
        OnClose();
    }
    return id == kNew || id == kOpen || id == kClose ? S_OK : DISP_E_MEMBERNOTFOUND;
}

}  // namespace qv
