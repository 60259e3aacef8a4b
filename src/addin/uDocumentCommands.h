// The dialogs for a document as a whole: its parameters and its properties.
#pragma once

#include "addin/uWorkspace.h"

namespace qv {

class DocumentCommands {
public:
    explicit DocumentCommands(Workspace& workspace) : workspace_(workspace), model_(workspace.model) {}

    void ParamsClick();
    void PropertiesClick();

private:
    void ApplyCommentSetting(const word::Document& document);

    Workspace& workspace_;
    TDocumentMaper& model_;
};

}  // namespace qv
