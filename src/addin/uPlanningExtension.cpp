/*
 * Serves the calls by which a task system reads and sets document properties, picks the server,
 * hands over its task context and starts a refresh. Each call reaches the add-in through the
 * shared session. Calls that need the model or the connection for themselves ask for it with
 * Available and are refused while a command is under way; simple flags and properties need only
 * Connected. The task context stored here is the one that connecting and refreshing sheets look up
 * later.
 */
#include "addin/uPlanningExtension.h"

#include "platform/uBstr.h"
#include "platform/uGuard.h"
#include "word/uWordUtils.h"

namespace qv {
namespace {

// Brings the document's parameters and constants in line with those of its task.
void ReconcileWithTask(Workspace& workspace, const word::Document& document) {
    workspace.model.taskOperation = true;
    // The flag goes back to false, not to its earlier value, even when binding or saving raises.
    const Finally end([&] { workspace.model.taskOperation = false; });
    if (const auto binding = workspace.Bind(document, kWholeModel)) {
        workspace.model.SaveMetadata();
    }
}

}  // namespace

STDMETHODIMP PlanningExtension::GetProperty(BSTR name, BSTR* value) {
    return ComGuard([&] {
        const std::wstring property = TextOf(name);
        // A failed read, a missing session included, counts as an empty text. Only for
        // kSheetTypeProperty does the caller get the word null in place of an empty text.
        const std::wstring text =
            ValueOr([&] { return GetDocumentProperty(Connected()->workspace.ActiveDocument(), property); });
        Out(value) = Bstr(text.empty() && property == kSheetTypeProperty ? L"null" : text).Detach();
    });
}

// Failures are swallowed, so S_OK does not tell the caller that the property was written.
STDMETHODIMP PlanningExtension::SetProperty(BSTR name, BSTR value) {
    Attempt([&] { SetDocumentProperty(Connected()->workspace.ActiveDocument(), TextOf(name), TextOf(value)); });
    return S_OK;
}

STDMETHODIMP PlanningExtension::SetConnection(BSTR url, BSTR scheme, LONG* result) {
    return ComGuard([&] {
        // Set before Available can raise, so a busy or disconnected add-in also leaves -1. Only a
        // successful connection turns it into 0.
        Out(result) = -1;
        if (Available()->connection.SetConnection({TextOf(url), TextOf(scheme)})) {
            *result = 0;
        }
    });
}

STDMETHODIMP PlanningExtension::SetTaskContext(IUnknown* context) {
    return ComGuard([&] {
        const auto session = Available();
        Workspace& workspace = session->workspace;
        const word::Document document = workspace.ActiveDocument();
        // Stored before the reconciliation, so that the context is in place when the model is
        // bound. A null pointer stores an empty context.
        workspace.contexts.Store(document, TaskContext(context != nullptr ? Query<ITaskContext>(context) : nullptr));
        if (document) {
            ReconcileWithTask(workspace, document);
            workspace.model.resetServerIds = false;
            workspace.UpdateDocumentInfoBar(document);
        }
    });
}

STDMETHODIMP PlanningExtension::Get_SilentMode(VARIANT_BOOL* value) {
    return ComGuard([&] { Out(value) = ToVariantBool(Connected()->workspace.model.silent); });
}

// Connected is enough here, so the mode can be switched in the middle of a command, when Available
// would answer RPC_E_SERVERCALL_RETRYLATER.
STDMETHODIMP PlanningExtension::Set_SilentMode(VARIANT_BOOL value) {
    return ComGuard([&] { Connected()->workspace.model.silent = value != VARIANT_FALSE; });
}

STDMETHODIMP PlanningExtension::Get_ProcessForm(IProcessForm** form) {
    return ComGuard([&] {
        Out(form) = nullptr;
        // The caller gets a reference of its own and has to release it.
        return Connected()->workspace.model.processForm.Interface().CopyTo(form);
    });
}

STDMETHODIMP PlanningExtension::Set_ProcessForm(IProcessForm* form) {
    return ComGuard([&] { Connected()->workspace.model.processForm = ProcessForm(form); });
}

STDMETHODIMP PlanningExtension::SetTaskAttached(VARIANT_BOOL value) {
    return ComGuard([&] { Available()->workspace.SetTaskAttached(value != VARIANT_FALSE); });
}

STDMETHODIMP PlanningExtension::Get_InTaskOperation(VARIANT_BOOL* value) {
    return ComGuard([&] { Out(value) = ToVariantBool(Connected()->workspace.model.taskOperation); });
}

STDMETHODIMP PlanningExtension::Set_InTaskOperation(VARIANT_BOOL value) {
    return ComGuard([&] { Connected()->workspace.model.taskOperation = value != VARIANT_FALSE; });
}

STDMETHODIMP PlanningExtension::RefreshAll(VARIANT_BOOL* done) {
    return ComGuard([&] {
        Out(done) = VARIANT_FALSE;
        // Held until the end, so the session outlasts a refresh during which messages run. With no
        // active document the call succeeds and done stays false.
        const auto session = Available();
        if (const word::Document document = session->workspace.ActiveDocument()) {
            session->workspace.model.processForm.ContinueProcess();
            *done = ToVariantBool(session->refresh.RefreshAll(document));
        }
    });
}

// Neither flag is read. The user is told that nothing is written back, and the caller still gets
// true.
STDMETHODIMP PlanningExtension::WritebackEx(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL* done) {
    return ComGuard([&] {
        Connected()->workspace.model.NotifyUser(L"Для документов Word обратная запись не выполняется",
                                                MessageKind::Information);
        Out(done) = VARIANT_TRUE;
    });
}

STDMETHODIMP PlanningExtension::SetAuthentication(LONG authType, BSTR login, BSTR password) {
    return ComGuard([&] {
        // Any number other than that of AuthType::Windows is taken as a login with a password.
        const bool isWindows = authType == static_cast<LONG>(AuthType::Windows);
        Connected()->connection.SetAuthentication(
            {isWindows ? AuthType::Windows : AuthType::Password, TextOf(login), TextOf(password)});
    });
}

STDMETHODIMP PlanningExtension::Reserved24(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL* result) {
    return ComGuard([&] { Out(result) = VARIANT_TRUE; });
}

}  // namespace qv
