// A members tree by itself in a window, with its level selector allowed.
#pragma once

#include "support/uShownDialog.h"
#include "support/uShownTree.h"
#include "ui/AddinMembersTree.h"

namespace qv::test {

struct MembersWindow {
    MembersWindow() {
        control.SetBounds({0, 0, ScaleToDpi(500), ScaleToDpi(400)});
        frame.SetBounds(control.Bounds());
    }

    // That of the active page.
    ShownTree Tree() const { return ShownTree(shown.ControlsOfClass(WC_TREEVIEWW).at(0)); }
    void Paint() const { RedrawWindow(frame.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

    // A tool window, so that a DialogDriver leaves it alone.
    OwnedWindow frame{CreateWindowExW(WS_EX_TOOLWINDOW, WC_DIALOG, L"", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, nullptr,
                                      nullptr, nullptr, nullptr)};
    IconList icons;
    TAddinMembersTree control{frame.Handle(), icons, true};
    ShownDialog shown{frame.Handle()};
};

}  // namespace qv::test
