#include "platform/uPopupMenu.h"

#include "platform/uError.h"

namespace qv {

PopupMenu::PopupMenu() : menu_(CreatePopupMenu()) {
    if (menu_ == nullptr) {
        ThrowLastError();
    }
}

void PopupMenu::Add(const std::wstring& caption, std::function<void()> command, bool enabled, bool checked) {
    commands_.push_back(std::move(command));
    AppendMenuW(menu_, (enabled ? MF_ENABLED : MF_GRAYED) | (checked ? MF_CHECKED : MF_UNCHECKED), commands_.size(),
                caption.c_str());
}

void PopupMenu::Show(Window window, POINT point) const {
    ClientToScreen(window.Handle(), &point);
    const int chosen =
        TrackPopupMenu(menu_, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, window.Handle(), nullptr);
    if (chosen != 0) {
        const Hourglass wait;
        commands_.at(chosen - 1)();
    }
}

}  // namespace qv
