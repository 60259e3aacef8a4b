// Handlers for the messages of a window.
// We register no window classes, since one would outlive the DLL: a control of our own is a subclassed static control.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "platform/uWindow.h"

namespace qv {

struct Message {
    HWND window;
    UINT id;
    WPARAM wParam;
    LPARAM lParam;

    // Lets the window do what it would have done without the handler.
    LRESULT Default() const { return DefSubclassProc(window, id, wParam, lParam); }
    // The position that a mouse message carries.
    POINT Point() const { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }
};

// The handlers work for as long as this object lives. A window may have several such objects, the latest first, so a
// control can listen at its parent for its own notifications. An error in a handler is shown to the user.
// A second handler for the same message, command or notification replaces the first.
class Subclass {
public:
    explicit Subclass(Window window);
    Subclass(const Subclass&) = delete;
    Subclass& operator=(const Subclass&) = delete;
    ~Subclass();

    // The handler stands in for the window's own behaviour, which it can ask for with Message::Default.
    void OnMessage(UINT message, std::function<LRESULT(const Message&)> handler);

    void OnCommand(int control, UINT code, std::function<void()> handler);
    void OnClick(int control, std::function<void()> handler) { OnCommand(control, BN_CLICKED, std::move(handler)); }

    // The handler takes the notification's structure, and gives the message's result or nothing for zero.
    template <class Notification = NMHDR, class Handler>
    void OnNotify(int control, UINT code, Handler handler) {
        handlers_[{WM_NOTIFY, control, code}] = [handler](const Message& message) -> LRESULT {
            auto& notification = *reinterpret_cast<Notification*>(message.lParam);
            if constexpr (std::is_void_v<decltype(handler(notification))>) {
                handler(notification);
                return 0;
            } else {
                return handler(notification);
            }
        };
    }

private:
    struct Key {
        UINT message;
        int control = 0;
        UINT code = 0;
        auto operator<=>(const Key&) const = default;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR self,
                                      DWORD_PTR) noexcept;
    LRESULT Dispatch(const Message& message) const;

    HWND window_;
    std::map<Key, std::function<LRESULT(const Message&)>> handlers_;
};

// Calls the handler at every interval, through the thread's messages, for as long as this object lives.
class Timer {
public:
    Timer(UINT milliseconds, std::function<void()> handler);

private:
    OwnedWindow window_;
    Subclass events_;
};

}  // namespace qv
