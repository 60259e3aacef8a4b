#pragma once

#include <memory>
#include <optional>

#include "addin/uWordEventHandlers.h"
#include "platform/uModule.h"

namespace qv {

// All that lives from Word's connecting the add-in to its disconnecting it. Each member is built on those before it,
// and undoes what it did to Word when it goes.
struct Session {
    explicit Session(word::Application application) : workspace(std::move(application)) {}

    ModuleLock lock;
    Workspace workspace;
    ServerConnection connection{workspace};
    RefreshCommands refresh{workspace, connection};
    Commands commands{workspace, connection, refresh};
    ContextMenus menus{workspace, commands};
    AddinBars bars{workspace, commands};
    WordEventHandlers events{workspace, connection, bars, menus};
    // Owns a session that has ended in the middle of a call.
    std::optional<Timer> keeper;
};

// Takes the add-in out of Word at once. What a running call still uses is freed after that call has returned.
void EndSession(std::shared_ptr<Session>& owner);

}  // namespace qv
