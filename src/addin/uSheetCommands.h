// The commands that put a pasted sheet into the document, change its link and remove it.
#pragma once

#include "addin/uWorkspace.h"
#include "shared/uGlobalOmbrinConst.h"
#include "ui/uQueryRange.h"

namespace qv {

class SheetCommands {
public:
    explicit SheetCommands(Workspace& workspace) : workspace_(workspace) {}

    void InsertSheetClick();
    void EditSheetLinkClick();
    // The tag's data is the position at which the field's result starts.
    void DeleteSheetClick(const ActionTag& tag);

private:
    // Raises when Word refuses the link, and the replaced field then stays.
    void InsertSheetLink(const word::Range& place, const SheetLinkChoice& choice, const word::Field& replaced = {});

    Workspace& workspace_;
};

}  // namespace qv
