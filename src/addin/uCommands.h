// From a click on one of our buttons to the command behind it.
#pragma once

#include "addin/uConstCommands.h"
#include "addin/uDocumentCommands.h"
#include "addin/uIndicatorCommands.h"
#include "addin/uRefreshCommands.h"
#include "addin/uSheetCommands.h"
#include "shared/ComAddInUtils.h"

namespace qv {

enum class Command {
    Connection,
    RefreshAll,
    RefreshIndicators,
    RefreshSheets,
    InsertIndicator,
    DeleteSingleCell,
    InsertConst,
    RefreshConst,
    EditConst,
    Consts,
    Params,
    Properties,
    InsertSheet,
    RefreshSheet,
    EditSheetLink,
    DeleteSheet,
};

class Commands {
public:
    Commands(Workspace& workspace, ServerConnection& connection, RefreshCommands& refresh);

    // It shows any error to the user; none reaches Word.
    TCommandButtonEventSink::ClickHandler HandlerFor(Command command);

private:
    void Execute(Command command, const ActionTag& tag);

    Workspace& workspace_;
    ServerConnection& connection_;
    RefreshCommands& refresh_;
    IndicatorCommands indicators_;
    ConstCommands consts_;
    DocumentCommands document_;
    SheetCommands sheets_;
};

}  // namespace qv
