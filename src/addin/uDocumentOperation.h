// The frame of a command that changes a document.
#pragma once

#include "addin/uWorkspace.h"

namespace qv {

// Keeps Word's events out. However it ends, the screen is live again and the document is the active one.
class [[nodiscard]] DocumentOperation {
public:
    DocumentOperation(Workspace& workspace, word::Document document);
    ~DocumentOperation();

    void SuspendScreenUpdating() const { application_.SetScreenUpdating(false); }

private:
    IdleFlag::Busy busy_;
    word::Application application_;
    word::Document document_;
};

// Undo would bring back fields and figures that the stored model no longer knows. A failure is ignored.
void ClearUndoList(const word::Document& document);

}  // namespace qv
