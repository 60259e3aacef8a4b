// The dialog in which the user chooses the workbook, the sheet and the range that a pasted sheet is to show.
#pragma once

#include <optional>

#include "word/uSheetLinks.h"

namespace qv {

struct SheetLinkChoice {
    SheetLink link;
    int headingRows = 0;
};

// Nothing when the user cancels. The hidden Excel in which the dialog opens workbooks is gone on return.
std::optional<SheetLinkChoice> QueryNewSheetLink();
std::optional<SheetLinkChoice> QueryEditSheetLink(const SheetLink& link);

}  // namespace qv
