#include "addin/uWorkspace.h"

#include "platform/uGuard.h"
#include "platform/uWindow.h"
#include "word/uCommandBarUtils.h"
#include "word/uWordUtils.h"

namespace qv {

Workspace::Workspace(word::Application host) : application(std::move(host)) {
    model.provider = Provider::Create();
    model.processForm = ProcessForm::Create();
    model.catalog = &catalog;
    model.parentWnd = HostWindow();
    model.silent = true;
}

Workspace::~Workspace() {
    Attempt([&] { model.provider.FreeProvider(); });
}

word::Document Workspace::ActiveDocument() const {
    return GetActiveDocument(application);
}

BoundModel Workspace::Bind(const word::Document& document, TBindOptions options) {
    return {*this, document, options, BoundModel::OnFailure::SayNothing};
}

BoundModel Workspace::BindOrReport(const word::Document& document) {
    return {*this, document, kWholeModel, BoundModel::OnFailure::Report};
}

void Workspace::UpdateDocumentInfoBar(const word::Document& document) {
    if (!document) {
        return;
    }
    const std::wstring task = GetDocumentProperty(document, kTaskIdProperty);
    SetTaskText(application, task.empty() ? L"нет" : task);
    const auto binding = Bind(document, kInnerData);
    SetLastRefreshText(application, model.lastRefreshDate);
}

void Workspace::SetTaskAttached(bool attached) {
    model.SetTaskAttached(attached);
    model.resetServerIds = true;
    UpdateDocumentInfoBar(ActiveDocument());
}

void Workspace::RunMacro(const word::Document& document, EventKind kind) {
    const auto pause = idle.Pause();
    RunEvent(document, kind, model.processForm);
}

BoundModel::BoundModel(Workspace& workspace, const word::Document& document, TBindOptions options, OnFailure onFailure)
    : busy_(workspace.idle),
      binding_(workspace.model.BindDocument(document, workspace.contexts.Find(document), options)) {
    if (!binding_ && document && onFailure == OnFailure::Report) {
        workspace.model.ReportMessage(kMetadataErrorText, MessageKind::Error);
    }
}

}  // namespace qv
