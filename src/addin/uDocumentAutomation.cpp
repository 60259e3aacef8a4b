/*
 * Gives other programs access to the constants, filters, parameters and indicators of the active
 * document, and to the server connection. Each method runs inside ComGuard and returns its
 * HRESULT. Methods with outputs first set them to null or false, then fill them in if the model
 * can be bound and the item is found. The methods that change the model save its metadata but do
 * not refresh the document's fields.
 */
#include "addin/uDocumentAutomation.h"

#include "platform/uBstr.h"
#include "platform/uGuard.h"
#include "shared/uMemberList.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {

// Nothing tells the caller that the work was skipped, which is why outputs must be set beforehand.
// The binding ends when the work returns, so pointers into the model must not be kept after that.
template <class Work>
void DocumentAutomation::WithModel(Work work) const {
    const auto session = Available();
    Workspace& workspace = session->workspace;
    if (const auto binding = workspace.Bind(workspace.ActiveDocument(), kWholeModel)) {
        work(workspace.model);
    }
}

STDMETHODIMP DocumentAutomation::GetConstValue(BSTR name, BSTR* value) {
    return ComGuard([&] {
        // Null is the answer when there is no model or no constant of this name. A string that is
        // returned belongs to the caller, who must free it.
        Out(value) = nullptr;
        WithModel([&](TDocumentMaper& model) {
            if (const TConst* constant = model.GetConsts().FindByName(TextOf(name))) {
                *value = Bstr(constant->value).Detach();
            }
        });
    });
}

STDMETHODIMP DocumentAutomation::SetConstValue(BSTR name, BSTR value, VARIANT_BOOL* done) {
    return ComGuard([&] {
        // This turns true only after SaveMetadata has returned, so false covers an unknown name as
        // well as a document that cannot be bound.
        Out(done) = VARIANT_FALSE;
        WithModel([&](TDocumentMaper& model) {
            if (TConst* constant = model.GetConsts().FindByName(TextOf(name))) {
                constant->value = TextOf(value);
                model.SaveMetadata();
                *done = VARIANT_TRUE;
            }
        });
    });
}

STDMETHODIMP DocumentAutomation::GetConnection(BSTR* url, BSTR* scheme, VARIANT_BOOL* found) {
    return ComGuard([&] {
        Out(url) = Out(scheme) = nullptr;
        Out(found) = VARIANT_FALSE;
        // The address comes from the session's connection and not from the model, so no document
        // is needed. An incomplete address is still handed out, with found left false.
        const ServerAddress server = Available()->connection.GetConnection();
        *url = Bstr(server.url).Detach();
        *scheme = Bstr(server.scheme).Detach();
        *found = ToVariantBool(server.IsComplete());
    });
}

STDMETHODIMP DocumentAutomation::GetFilterMemberAttribute(BSTR filterFullName, BSTR memberUniqueName,
                                                          BSTR attributeName, BSTR* value) {
    return ComGuard([&] {
        Out(value) = nullptr;
        WithModel([&](TDocumentMaper& model) {
            const TSheetFilter* filter = model.FindFilter(TextOf(filterFullName));
            // An unknown filter becomes an empty node and takes the same path as a member that is
            // not in the list.
            const XmlNode list = filter != nullptr ? filter->GetMembers() : XmlNode();
            // The encoded name is kept in a variable because the lookup takes a bare pointer to
            // its characters.
            const std::wstring attribute = EncodeAttributeName(TextOf(attributeName));
            if (const auto found =
                    GetMemberAttribute(list, L"unique_name", TextOf(memberUniqueName), attribute.c_str())) {
                *value = Bstr(found->value).Detach();
            }
        });
    });
}

STDMETHODIMP DocumentAutomation::GetFilterValue(BSTR filterFullName, VARIANT* value) {
    return ComGuard([&] {
        // A Null variant stays only if the model cannot be bound; otherwise the model's answer
        // replaces it, even for an unknown filter.
        Out(value) = Variant::Null().Detach();
        WithModel([&](TDocumentMaper& model) { *value = model.GetCheckedMembers(TextOf(filterFullName)).Detach(); });
    });
}

STDMETHODIMP DocumentAutomation::SetFilterValue(BSTR filterFullName, VARIANT value) {
    return ComGuard([&] {
        WithModel([&](TDocumentMaper& model) {
            // The incoming variant still belongs to the caller, so the model is given a copy.
            // There is no output to report whether the filter was found.
            model.SetCheckedMembers(TextOf(filterFullName), Variant::CopyOf(value));
            model.SaveMetadata();
        });
    });
}

STDMETHODIMP DocumentAutomation::GetParamValue(BSTR paramName, VARIANT* value) {
    return ComGuard([&] {
        Out(value) = Variant::Null().Detach();
        WithModel([&](TDocumentMaper& model) {
            // A parameter keeps its value as the checked members of its dimension. An unknown name
            // leaves the Null variant in place.
            if (const TParam* param = model.GetParams().FindByName(TextOf(paramName))) {
                *value = param->GetDimension().GetCheckedMembers().Detach();
            }
        });
    });
}

STDMETHODIMP DocumentAutomation::SetParamValue(BSTR paramName, VARIANT value) {
    return ComGuard([&] {
        WithModel([&](TDocumentMaper& model) {
            if (const TParam* param = model.GetParams().FindByName(TextOf(paramName))) {
                // The pointer to the parameter is const, but its dimension is not, so this does
                // change the model. Unlike SetFilterValue, an unknown name skips the save.
                param->GetDimension().SetCheckedMembers(Variant::CopyOf(value));
                model.SaveMetadata();
            }
        });
    });
}

// Only a worksheet host can give the text of a cell, so in Word it is always empty.
STDMETHODIMP DocumentAutomation::GetSingleCellValue(BSTR name, BSTR* value) {
    return ComGuard([&] {
        Out(value) = nullptr;
        WithModel([&](TDocumentMaper& model) {
            if (const TSheetSingleCell* cell = model.GetSingleCells().FindByName(TextOf(name))) {
                *value = Bstr(cell->GetValueText()).Detach();
            }
        });
    });
}

// Ignores its number and answers false without asking for a session or a document.
STDMETHODIMP DocumentAutomation::Reserved14(LONG, VARIANT_BOOL* result) {
    return ComGuard([&] { Out(result) = VARIANT_FALSE; });
}

// Likewise ignores both arguments and answers with a null string.
STDMETHODIMP DocumentAutomation::Reserved20(LONG, VARIANT, BSTR* result) {
    return ComGuard([&] { Out(result) = nullptr; });
}

}  // namespace qv
