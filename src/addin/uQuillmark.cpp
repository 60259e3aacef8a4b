/*
 * Implements the COM object that Word loads, from the class table for registration to the end of
 * the session. OnConnection builds the session and publishes the object through its add-in entry;
 * OnDisconnection saves the bar positions and undoes both. The two automation interfaces are
 * members that see the same session pointer, so they begin to work with Connect and fail after
 * Disconnect. Late-bound calls are answered from the type information that the constructor loads.
 */
#include "addin/uQuillmark.h"

#include "platform/uComServer.h"
#include "platform/uGuard.h"
#include "platform/uMessageLoop.h"
#include "shared/uQVAddinRegUtils.h"

namespace qv {

std::span<const ComClass> ServedClasses() {
    // {738489E0-B19C-4E76-ACCB-C977902AFD93}
    static constexpr CLSID kClass{0x738489E0, 0xB19C, 0x4E76, {0xAC, 0xCB, 0xC9, 0x77, 0x90, 0x2A, 0xFD, 0x93}};
    // The returned span points into this array, so it has to be static.
    static const ComClass classes[] = {
        {kClass, L"Quillmark.Quillmark", L"Quillmark Object", CreateServedObject<TQuillmark>},
    };
    return classes;
}

TQuillmark::TQuillmark() {
    // A failure leaves the constructor as an exception. An existing object therefore has its type
    // information, and GetIDsOfNames and Invoke use it without a test.
    Check(LoadOwnTypeLibrary()->GetTypeInfoOfGuid(__uuidof(IDTExtensibility2), &typeInfo_));
}

STDMETHODIMP TQuillmark::QueryInterface(REFIID iid, void** object) {
    if (object != nullptr && iid == __uuidof(IQVPlanningExtension)) {
        *object = static_cast<IQVPlanningExtension*>(&planning_);
    } else if (object != nullptr && iid == __uuidof(IDocumentAutomation)) {
        *object = static_cast<IDocumentAutomation*>(&automation_);
    } else {
        return ComObject::QueryInterface(iid, object);
    }
    // The facets count on this object, so one AddRef here serves whichever of them was handed out.
    // The base class counts for the interfaces that it returns itself.
    AddRef();
    return S_OK;
}

STDMETHODIMP TQuillmark::InterfaceSupportsErrorInfo(REFIID iid) {
    const bool isOurs = iid == __uuidof(IDTExtensibility2) || iid == __uuidof(IQVPlanningExtension) ||
                        iid == __uuidof(IDocumentAutomation);
    return isOurs ? S_OK : S_FALSE;
}

STDMETHODIMP TQuillmark::GetTypeInfoCount(UINT* count) {
    return ComGuard([&] { Out(count) = 1; });
}

STDMETHODIMP TQuillmark::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    return ComGuard([&] {
        Out(info) = nullptr;
        return index == 0 ? typeInfo_.CopyTo(info) : DISP_E_BADINDEX;
    });
}

STDMETHODIMP TQuillmark::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    return typeInfo_->GetIDsOfNames(names, count, ids);
}

STDMETHODIMP TQuillmark::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                EXCEPINFO* exception, UINT* argumentError) {
    // The type information calls through the function table of the interface it describes, so it
    // needs the IDTExtensibility2 pointer and no other base.
    return typeInfo_->Invoke(static_cast<IDTExtensibility2*>(this), id, flags, parameters, result, exception,
                             argumentError);
}

STDMETHODIMP TQuillmark::OnConnection(IDispatch* hostApp, LONG, IDispatch* addInInst, SAFEARRAY**) {
    return ComGuard([&] {
        try {
            Connect(hostApp, addInInst);
        } catch (...) {
            // Word does not disconnect an add-in that has failed to connect.
            Disconnect();
            throw;
        }
    });
}

STDMETHODIMP TQuillmark::OnDisconnection(LONG, SAFEARRAY**) {
    return ComGuard([&] {
        // The entry's reference may be the last one.
        const ComPtr<IUnknown> self = Identity();
        // Declared after self and so destroyed before it: the object is still alive while
        // Disconnect gives up the entry's reference. It also runs when saving the positions
        // raises.
        const Finally disconnect([&] { Disconnect(); });
        // The bars of an invisible Word are not where the user put them.
        if (session_ && session_->workspace.application.Visible()) {
            session_->bars.SavePositions();
        }
    });
}

STDMETHODIMP TQuillmark::OnStartupComplete(SAFEARRAY**) {
    // There is no session if connecting failed or the add-in has been disconnected already.
    if (session_) {
        session_->connection.OnStartupComplete();
    }
    return S_OK;
}

void TQuillmark::Connect(IDispatch* hostApp, IDispatch* addInInst) {
    ProcessMessages();
    const auto application = office::ViewAs<word::Application>(hostApp);
    Check(application ? S_OK : E_NOINTERFACE);
    CopyMachineSettingsToUser();
    // A second connection without a disconnection ends the earlier session before a new one is
    // made.
    EndSession(session_);
    session_ = std::make_shared<Session>(application);
    session_->bars.RestorePositions();
    entry_ = office::ViewAs<office::ComAddIn>(addInInst);
    // Without an entry the add-in still works in Word; other programs just cannot reach it that
    // way.
    if (entry_) {
        entry_.SetObject(this);
    }
}

void TQuillmark::Disconnect() {
    // The member is emptied before the call to Word, so a Disconnect that arrives meanwhile finds
    // nothing to clear. A refusal by Word is ignored, because the session has to end in any case.
    if (const office::ComAddIn entry = std::exchange(entry_, {})) {
        Attempt([&] { entry.SetObject(nullptr); });
    }
    EndSession(session_);
}

}  // namespace qv
