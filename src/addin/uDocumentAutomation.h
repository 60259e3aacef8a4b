// How another program reads and changes the active document's model. A change shows after the next refresh.
#pragma once

#include "addin/uPlanningExtension.h"

#include "contracts/DocumentAutomation.h"

namespace qv {

// Offers the active document to other programs through one COM interface that draws on two
// sources. Properties, the full refresh and the writeback are passed on to PlanningExtension,
// while the other calls use the session's model or connection, or return a fixed answer.
class DocumentAutomation final : public Facet<IDocumentAutomation> {
public:
    DocumentAutomation(PlanningExtension& planning, const std::shared_ptr<Session>& session)
        : Facet(planning, session), planning_(planning) {}

    // These four hand back the result and outputs of PlanningExtension unchanged, so a change in
    // its behaviour shows here too.
    STDMETHODIMP GetProperty(BSTR name, BSTR* value) override { return planning_.GetProperty(name, value); }
    STDMETHODIMP SetProperty(BSTR name, BSTR value) override { return planning_.SetProperty(name, value); }
    STDMETHODIMP RefreshAll(VARIANT_BOOL* done) override { return planning_.RefreshAll(done); }
    STDMETHODIMP Writeback(VARIANT_BOOL* done) override { return planning_.Writeback(done); }

    STDMETHODIMP GetConstValue(BSTR name, BSTR* value) override;
    STDMETHODIMP SetConstValue(BSTR name, BSTR value, VARIANT_BOOL* done) override;
    STDMETHODIMP GetConnection(BSTR* url, BSTR* scheme, VARIANT_BOOL* found) override;
    STDMETHODIMP GetFilterMemberAttribute(BSTR filterFullName, BSTR memberUniqueName, BSTR attributeName,
                                          BSTR* value) override;
    STDMETHODIMP GetFilterValue(BSTR filterFullName, VARIANT* value) override;
    STDMETHODIMP SetFilterValue(BSTR filterFullName, VARIANT value) override;
    STDMETHODIMP GetParamValue(BSTR paramName, VARIANT* value) override;
    STDMETHODIMP SetParamValue(BSTR paramName, VARIANT value) override;
    STDMETHODIMP GetSingleCellValue(BSTR name, BSTR* value) override;

    // Clients call a COM interface by the position of its methods, so these two must stay
    // implemented even though they do no work.
    STDMETHODIMP Reserved14(LONG, VARIANT_BOOL* result) override;
    STDMETHODIMP Reserved20(LONG, VARIANT, BSTR* result) override;

private:
    // Does nothing when there is no document, or its model cannot be read.
    template <class Work>
    void WithModel(Work work) const;

    // Held by reference, so it must outlive every call made through this object.
    PlanningExtension& planning_;
};

}  // namespace qv
