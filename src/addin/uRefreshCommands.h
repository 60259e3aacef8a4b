// Putting the server's present figures into a document.
#pragma once

#include "addin/uServerConnection.h"
#include "shared/uGlobalOmbrinConst.h"
#include "word/uOmbrinSheetUtils.h"

namespace qv {

// Each command is true when everything that it was to refresh has been refreshed.
class RefreshCommands {
public:
    RefreshCommands(Workspace& workspace, ServerConnection& connection)
        : workspace_(workspace), model_(workspace.model), connection_(connection) {}

    // Indicators, then pasted sheets, then the date.
    bool RefreshAll(const word::Document& document);
    bool RefreshIndicators(const word::Document& document);
    bool RefreshSheets(const word::Document& document);
    // The tag names a workbook and one of its sheets.
    void RefreshSheetClick(const ActionTag& tag);

private:
    TOmbrinSheetUtils SheetRefresher(const word::Document& document);
    bool RefreshWholeDocument(const word::Document& document);
    bool RefreshModel(const word::Document& document);
    bool PlaceIndicators(RefreshRun& run);
    void RefreshMetadataForServer();
    void StampLastRefresh(const word::Document& document);

    Workspace& workspace_;
    TDocumentMaper& model_;
    ServerConnection& connection_;
};

}  // namespace qv
