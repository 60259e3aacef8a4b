#include "addin/uSession.h"

namespace qv {

void EndSession(std::shared_ptr<Session>& owner) {
    const std::shared_ptr<Session> session = std::move(owner);
    if (!session || session->workspace.calls.IsIdle()) {
        return;
    }
    // The call cannot free the session as it returns: Office goes on to release the sink that it has just called.
    constexpr UINT kMilliseconds = 100;
    session->keeper.emplace(kMilliseconds, [session] {
        if (session->workspace.calls.IsIdle()) {
            session->keeper.reset();
        }
    });
    session->events.Disconnect();
    session->bars.RemoveCommandBars();
    session->menus.ResetContextMenus();
}

}  // namespace qv
