// How the task system drives the add-in.
#pragma once

#include "addin/uFacet.h"

#include "contracts/Planning.h"

namespace qv {

// Gives a task system its automation interface to the add-in: document properties, connection,
// task context, modes and refresh. It has no identity or reference count of its own, since Facet
// passes these and IDispatch on to the owning COM object. The work is done by the parts of the
// shared session, and without a session a call that needs one fails or has no effect. The
// interface also has members without a use in Word, which are answered here so that a client can
// call them.
class PlanningExtension final : public Facet<IQVPlanningExtension> {
public:
    using Facet::Facet;

    STDMETHODIMP GetProperty(BSTR name, BSTR* value) override;
    STDMETHODIMP SetProperty(BSTR name, BSTR value) override;
    STDMETHODIMP SetConnection(BSTR url, BSTR scheme, LONG* result) override;
    // Null is accepted and leaves the active document with an empty context.
    STDMETHODIMP SetTaskContext(IUnknown* context) override;
    STDMETHODIMP Get_SilentMode(VARIANT_BOOL* value) override;
    STDMETHODIMP Set_SilentMode(VARIANT_BOOL value) override;
    STDMETHODIMP Get_ProcessForm(IProcessForm** form) override;
    STDMETHODIMP Set_ProcessForm(IProcessForm* form) override;
    STDMETHODIMP SetTaskAttached(VARIANT_BOOL value) override;
    STDMETHODIMP Get_InTaskOperation(VARIANT_BOOL* value) override;
    STDMETHODIMP Set_InTaskOperation(VARIANT_BOOL value) override;
    STDMETHODIMP RefreshAll(VARIANT_BOOL* done) override;
    // WritebackEx ignores both flags, so their values here have no effect.
    STDMETHODIMP Writeback(VARIANT_BOOL* done) override { return WritebackEx(VARIANT_FALSE, VARIANT_TRUE, done); }
    STDMETHODIMP WritebackEx(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL* done) override;
    STDMETHODIMP SetAuthentication(LONG authType, BSTR login, BSTR password) override;

    // These have a meaning in the Excel add-in only.
    STDMETHODIMP RefreshSheet(VARIANT, VARIANT_BOOL*, VARIANT_BOOL*) override { return S_OK; }
    STDMETHODIMP Reserved19(LONG) override { return S_OK; }
    // Has a result to fill, so it goes through Reserved24, which sets VARIANT_TRUE whatever the
    // flags are.
    STDMETHODIMP Reserved20(VARIANT_BOOL* result) override { return Reserved24(VARIANT_TRUE, VARIANT_TRUE, result); }
    STDMETHODIMP Reserved24(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL* result) override;
    STDMETHODIMP Reserved26(LONG, LONG, LONG, LONG) override { return S_OK; }
};

}  // namespace qv
