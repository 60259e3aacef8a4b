#include "platform/uSubclass.h"

#include "platform/uGuard.h"
#include "platform/uModule.h"

namespace qv {
namespace {

// Inside a catch block. A handler that fails again while the box is up, as painting would, gets no second box.
void ShowCurrentError(HWND window) noexcept {
    static bool showing = false;
    if (!std::exchange(showing, true)) {
        Attempt([] {
            MessageBoxW(HostWindow(), CurrentError().Message().c_str(), L"Ошибка", MB_ICONERROR | MB_TASKMODAL);
        });
        showing = false;
    } else {
        ValidateRect(window, nullptr);
    }
}

}  // namespace

Subclass::Subclass(Window window) : window_(window.Handle()) {
    if (!SetWindowSubclass(window_, Procedure, reinterpret_cast<UINT_PTR>(this), 0)) {
        ThrowLastError();
    }
}

Subclass::~Subclass() {
    RemoveWindowSubclass(window_, Procedure, reinterpret_cast<UINT_PTR>(this));
}

void Subclass::OnMessage(UINT message, std::function<LRESULT(const Message&)> handler) {
    handlers_[{message}] = std::move(handler);
}

void Subclass::OnCommand(int control, UINT code, std::function<void()> handler) {
    handlers_[{WM_COMMAND, control, code}] = [handler = std::move(handler)](const Message&) {
        handler();
        return 0;
    };
}

LRESULT Subclass::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR self, DWORD_PTR) noexcept {
    if (id == WM_NCDESTROY) {
        RemoveWindowSubclass(window, Procedure, self);
    }
    try {
        return reinterpret_cast<const Subclass*>(self)->Dispatch({window, id, wParam, lParam});
    } catch (...) {
        ShowCurrentError(window);
        return 0;
    }
}

LRESULT Subclass::Dispatch(const Message& message) const {
    auto found = handlers_.end();
    if (message.id == WM_COMMAND) {
        found = handlers_.find({WM_COMMAND, LOWORD(message.wParam), HIWORD(message.wParam)});
    } else if (message.id == WM_NOTIFY) {
        const auto& header = *reinterpret_cast<const NMHDR*>(message.lParam);
        found = handlers_.find({WM_NOTIFY, static_cast<int>(header.idFrom), header.code});
    }
    if (found == handlers_.end()) {
        found = handlers_.find({message.id});
    }
    if (found == handlers_.end()) {
        return message.Default();
    }
    // A copy, since the handler may destroy this object.
    const auto handler = found->second;
    return handler(message);
}

Timer::Timer(UINT milliseconds, std::function<void()> handler)
    : window_(CreateWindowExW(0, WC_STATICW, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ModuleHandle(), nullptr)),
      events_(window_) {
    events_.OnMessage(WM_TIMER, [handler = std::move(handler)](const Message&) {
        handler();
        return 0;
    });
    if (SetTimer(window_.Handle(), 1, milliseconds, nullptr) == 0) {
        ThrowLastError();
    }
}

}  // namespace qv
