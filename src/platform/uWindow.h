// A window that somebody else owns, as a value.
#pragma once

#include <string>
#include <type_traits>

#include "platform/uWin32.h"

#include <commctrl.h>

namespace qv {

class Window {
public:
    Window() = default;
    explicit Window(HWND handle) : handle_(handle) {}

    HWND Handle() const { return handle_; }
    Window Parent() const { return Window(GetParent(handle_)); }
    int Id() const { return GetDlgCtrlID(handle_); }

    std::wstring Text() const;
    void SetText(const std::wstring& text) const { SetWindowTextW(handle_, text.c_str()); }
    HFONT Font() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }

    bool IsEnabled() const { return IsWindowEnabled(handle_) != FALSE; }
    // A control that is disabled while it has the focus hands it on, or the keyboard would go dead.
    void Enable(bool enabled) const;
    bool IsVisible() const { return IsWindowVisible(handle_) != FALSE; }
    void Show(bool shown = true) const { ShowWindow(handle_, shown ? SW_SHOWNA : SW_HIDE); }
    void Focus() const;
    void Invalidate() const { InvalidateRect(handle_, nullptr, TRUE); }

    // In the client area of the parent; on the screen for a top-level window.
    RECT Bounds() const;
    void SetBounds(const RECT& bounds) const;
    SIZE ClientSize() const;

    // Each argument is a number, an enumerator or a pointer.
    template <class First = WPARAM, class Second = LPARAM>
    LRESULT Send(UINT message, First first = 0, Second second = 0) const {
        return SendMessageW(handle_, message, static_cast<WPARAM>(ToParameter(first)), ToParameter(second));
    }

private:
    template <class Value>
    static LPARAM ToParameter(Value value) {
        if constexpr (std::is_pointer_v<Value>) {
            return reinterpret_cast<LPARAM>(value);
        } else {
            return static_cast<LPARAM>(value);
        }
    }

    HWND handle_ = nullptr;
};

// A window that is destroyed with this object.
class OwnedWindow : public Window {
public:
    // Takes the result of the call that creates a window, and raises when that failed.
    explicit OwnedWindow(HWND handle);
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;
    ~OwnedWindow() { DestroyWindow(Handle()); }
};

// An owner for a dialog: the preferred window while it is fit for that, else the one that the user is working in. Null
// when the thread shows none.
HWND HostWindow(HWND preferred = GetActiveWindow());

// Centres a top-level window over another, or on the screen without one, and keeps it inside the work area.
void CenterWindow(Window window, HWND over);

// A length that was chosen for 96 dpi, on this screen.
int ScaleToDpi(int pixels);

// The room that a text takes when it is wrapped at the given width. An ampersand counts as a character.
SIZE MeasureText(HFONT font, const std::wstring& text, int widest);

// The wait cursor, for as long as this object lives.
class [[nodiscard]] Hourglass {
public:
    Hourglass() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
    ~Hourglass() { SetCursor(previous_); }

private:
    HCURSOR previous_;
};

}  // namespace qv
