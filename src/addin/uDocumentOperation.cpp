#include "addin/uDocumentOperation.h"

#include "platform/uGuard.h"
#include "platform/uMessageLoop.h"

namespace qv {

DocumentOperation::DocumentOperation(Workspace& workspace, word::Document document)
    : busy_(workspace.idle), application_(workspace.application), document_(std::move(document)) {}

DocumentOperation::~DocumentOperation() {
    // A Word that does not redraw looks hung to its user, so a refusal is worth a second try.
    const auto resume = [&] { application_.SetScreenUpdating(true); };
    if (!Attempt(resume)) {
        Attempt(resume);
    }
    Attempt([&] { application_.ScreenRefresh(); });
    ProcessMessages();
    Attempt([&] { document_.Activate(); });
}

void ClearUndoList(const word::Document& document) {
    Attempt([&] { document.UndoClear(); });
}

}  // namespace qv
