// Managing constants, and placing them in the text.
#pragma once

#include "addin/uWorkspace.h"
#include "shared/uGlobalOmbrinConst.h"

namespace qv {

// A tag's data is the id of the indicator that shows the constant.
class ConstCommands {
public:
    explicit ConstCommands(Workspace& workspace) : workspace_(workspace), model_(workspace.model) {}

    void InsertConstClick();
    void ConstsClick();
    void RefreshConstClick(const ActionTag& tag);
    void EditConstClick(const ActionTag& tag);

private:
    // Runs the command on the active document's model, if there is one and it can be read.
    template <class Command>
    void WithModel(Command command);

    void PlaceConst(const word::Document& document, TConst& constant);
    void RefreshConstIndicators(const word::Document& document);
    void RefreshIndicatorsOf(const word::Document& document, const TConst& constant);
    bool RefreshOrShowError(int index, RefreshRun& run);

    Workspace& workspace_;
    TDocumentMaper& model_;
};

}  // namespace qv
