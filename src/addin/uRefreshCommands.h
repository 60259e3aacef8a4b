// Putting the server's present figures into a document.
#pragma once

#include "addin/uServerConnection.h"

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

private:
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
