// A menu that is built for one showing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/uWindow.h"

namespace qv {

class PopupMenu {
public:
    PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    ~PopupMenu() { DestroyMenu(menu_); }

    void Add(const std::wstring& caption, std::function<void()> command, bool enabled = true, bool checked = false);
    void AddSeparator() { AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr); }

    // At a point of the window's client area. The chosen command runs under the hourglass.
    void Show(Window window, POINT point) const;

private:
    HMENU menu_;
    std::vector<std::function<void()>> commands_;
};

}  // namespace qv
