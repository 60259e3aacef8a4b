// The COM object that Word loads.
#pragma once

#include <memory>

#include "addin/uDocumentAutomation.h"
#include "office/uComAddIns.h"
#include "platform/uComObject.h"

#include "contracts/Extensibility.h"

namespace qv {

// Is the add-in as Word sees it: one COM object with the extensibility interface, error
// information and two automation interfaces. Those two are members that share its identity and
// reference count, and QueryInterface hands them out. Word's connection events create and end the
// session on which they work.
class TQuillmark final : public ComObject<IDTExtensibility2, ISupportErrorInfo> {
public:
    TQuillmark();

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override;

    STDMETHODIMP OnConnection(IDispatch* hostApp, LONG, IDispatch* addInInst, SAFEARRAY**) override;
    STDMETHODIMP OnDisconnection(LONG, SAFEARRAY**) override;
    STDMETHODIMP OnAddInsUpdate(SAFEARRAY**) override { return S_OK; }
    STDMETHODIMP OnStartupComplete(SAFEARRAY**) override;
    STDMETHODIMP BeginShutdown(SAFEARRAY**) override { return S_OK; }

private:
    void Connect(IDispatch* hostApp, IDispatch* addInInst);
    void Disconnect();

    ComPtr<ITypeInfo> typeInfo_;
    // The facets refer to this very pointer and hold no copy, so their next call sees what Connect
    // or Disconnect has put here. Empty means not connected.
    std::shared_ptr<Session> session_;
    // Our entry among Word's COM add-ins, through which other programs reach this object.
    office::ComAddIn entry_;
    // Gets *this while the object is still being built, which works because the facet only keeps
    // the reference.
    PlanningExtension planning_{*this, session_};
    // Takes planning_, so it has to be declared after it: members are initialised in the order of
    // declaration.
    DocumentAutomation automation_{planning_, session_};
};

}  // namespace qv
