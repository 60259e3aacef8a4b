// Inserting, editing, refreshing and deleting one indicator.
#pragma once

#include "addin/uServerConnection.h"
#include "shared/uGlobalOmbrinConst.h"

namespace qv {

// The name in the action tag of the item that refreshes an indicator without showing the editor.
inline constexpr const wchar_t* kRefreshAction = L"refresh";

// The field of a context item whose tag has the start of that field's result as its name.
word::Field ClickedField(const word::Document& document, const ActionTag& tag);

// A tag's data is the id of the indicator.
class IndicatorCommands {
public:
    IndicatorCommands(Workspace& workspace, ServerConnection& connection)
        : workspace_(workspace), model_(workspace.model), connection_(connection) {}

    // Refreshes or edits the tag's indicator; without one the editor makes a new one.
    void InsertIndicator(const ActionTag& tag);
    // For a constant as well.
    void DeleteSingleCell(const ActionTag& tag);

private:
    bool ChangeIndicator(const word::Document& document, const ActionTag& tag);
    bool PlaceIndicator(const word::Document& document, int index, bool isNew);
    void DropIfUnshown(const word::Document& document, int index);

    Workspace& workspace_;
    TDocumentMaper& model_;
    ServerConnection& connection_;
};

}  // namespace qv
