#include "platform/uWindow.h"

#include <algorithm>

#include "platform/uError.h"

namespace qv {

std::wstring Window::Text() const {
    std::wstring text(GetWindowTextLengthW(handle_) + 1, L'\0');
    text.resize(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size())));
    return text;
}

void Window::Enable(bool enabled) const {
    if (!enabled && GetFocus() == handle_) {
        Window(GetAncestor(handle_, GA_ROOT)).Send(WM_NEXTDLGCTL);
    }
    EnableWindow(handle_, enabled);
}

void Window::Focus() const {
    // Through the dialog, so that the frame of the default button follows.
    Window(GetAncestor(handle_, GA_ROOT)).Send(WM_NEXTDLGCTL, handle_, TRUE);
}

RECT Window::Bounds() const {
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    MapWindowPoints(nullptr, GetAncestor(handle_, GA_PARENT), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

void Window::SetBounds(const RECT& bounds) const {
    SetWindowPos(handle_, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

SIZE Window::ClientSize() const {
    RECT area{};
    GetClientRect(handle_, &area);
    return {area.right, area.bottom};
}

OwnedWindow::OwnedWindow(HWND handle) : Window(handle) {
    if (handle == nullptr) {
        ThrowLastError();
    }
}

HWND HostWindow(HWND preferred) {
    // Floating toolbars and indicators come and go, and would take their dialogs with them.
    static constexpr auto canOwn = [](HWND window) {
        return IsWindowVisible(window) && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0;
    };
    for (const HWND candidate : {preferred, GetActiveWindow()}) {
        if (canOwn(candidate)) {
            return candidate;
        }
    }
    // The host is in the background: its topmost window is the one that the user left.
    struct Search {
        static BOOL CALLBACK Visit(HWND window, LPARAM result) {
            if (canOwn(window)) {
                *reinterpret_cast<HWND*>(result) = window;
            }
            return !canOwn(window);
        }
    };
    HWND host = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), Search::Visit, reinterpret_cast<LPARAM>(&host));
    return host;
}

void CenterWindow(Window window, HWND over) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(over, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcWork;
    RECT area = screen;
    if (IsWindowVisible(over) && !IsIconic(over)) {
        GetWindowRect(over, &area);
    }
    const RECT bounds = window.Bounds();
    const LONG width = bounds.right - bounds.left;
    const LONG height = bounds.bottom - bounds.top;
    const LONG left = std::max(screen.left, std::min((area.left + area.right - width) / 2, screen.right - width));
    const LONG top = std::max(screen.top, std::min((area.top + area.bottom - height) / 2, screen.bottom - height));
    window.SetBounds({left, top, left + width, top + height});
}

SIZE MeasureText(HFONT font, const std::wstring& text, int widest) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    RECT area{0, 0, widest, 0};
    DrawTextW(screen, text.c_str(), -1, &area,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {area.right, area.bottom};
}

int ScaleToDpi(int pixels) {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return MulDiv(pixels, dpi, 96);
}

}  // namespace qv
