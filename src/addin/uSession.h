#pragma once

#include "addin/uWordEventHandlers.h"

namespace qv {

// All that lives from Word's connecting the add-in to its disconnecting it. Each member is built on those before it,
// and undoes what it did to Word when it goes.
struct Session {
    explicit Session(word::Application application) : workspace(std::move(application)) {}

    Workspace workspace;
    ServerConnection connection{workspace};
    RefreshCommands refresh{workspace, connection};
    Commands commands{workspace, connection, refresh};
    ContextMenus menus{workspace, commands};
    AddinBars bars{workspace, commands};
    WordEventHandlers events{workspace, connection, bars, menus};
};

}  // namespace qv
