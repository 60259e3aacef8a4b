#include "platform/uDialog.h"

#include <algorithm>

#include "platform/uError.h"
#include "platform/uModule.h"

namespace qv {
namespace {

// Messages are handled through Subclass. Declining WM_INITDIALOG leaves the focus alone until the form is shown.
INT_PTR CALLBACK DeclineMessage(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

HWND CreateFromTemplate(int templateId, HWND parent) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    return CreateDialogParamW(ModuleHandle(), MAKEINTRESOURCEW(templateId), parent, DeclineMessage, 0);
}

// The edges of a control that move with the right and the bottom edge of its form.
RECT MovingEdges(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopRight: return {1, 0, 1, 0};
        case Anchor::BottomLeft: return {0, 1, 0, 1};
        case Anchor::BottomRight: return {1, 1, 1, 1};
        case Anchor::TopWide: return {0, 0, 1, 0};
        case Anchor::BottomWide: return {0, 1, 1, 1};
        case Anchor::LeftTall: return {0, 0, 0, 1};
        case Anchor::Fill: break;
    }
    return {0, 0, 1, 1};
}

// Word has a top-level window for each document, so disabling the owner alone would leave commands within reach.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND dialog) {
        EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows_));
        std::erase(windows_, dialog);
        EnableAll(false);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;
    ~OtherWindowsDisabled() { EnableAll(true); }

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM windows) noexcept {
        if (IsWindowVisible(window) && IsWindowEnabled(window)) {
            reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
        }
        return TRUE;
    }

    void EnableAll(bool enabled) const {
        for (const HWND window : windows_) {
            EnableWindow(window, enabled);
        }
    }

    std::vector<HWND> windows_;
};

}  // namespace

Form::Form(int templateId, HWND parent)
    : OwnedWindow(CreateFromTemplate(templateId, parent)), Subclass(Window(Handle())), layout_(Window(Handle())) {
    layout_.OnMessage(WM_SIZE, [this](const Message& message) {
        FollowAnchors();
        return message.Default();
    });
}

Window Form::Item(int id) const {
    const HWND control = GetDlgItem(Handle(), id);
    if (control == nullptr) {
        ThrowLastError();
    }
    return Window(control);
}

SIZE Form::ToPixels(SIZE units) const {
    RECT area{0, 0, units.cx, units.cy};
    MapDialogRect(Handle(), &area);
    return {area.right, area.bottom};
}

void Form::SetClientSize(SIZE pixels) const {
    RECT bounds = Bounds();
    bounds.right += pixels.cx - ClientSize().cx;
    bounds.bottom += pixels.cy - ClientSize().cy;
    SetBounds(bounds);
}

void Form::SetAnchor(Window control, Anchor anchor) {
    anchored_.push_back({control, anchor, control.Bounds(), ClientSize()});
}

void Form::FollowAnchors() const {
    const SIZE size = ClientSize();
    for (const auto& [control, anchor, bounds, formSize] : anchored_) {
        const LONG wider = size.cx - formSize.cx;
        const LONG taller = size.cy - formSize.cy;
        const RECT moves = MovingEdges(anchor);
        control.SetBounds({bounds.left + moves.left * wider, bounds.top + moves.top * taller,
                           bounds.right + moves.right * wider, bounds.bottom + moves.bottom * taller});
    }
    // Group boxes and labels leave traces of their old place.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Form::SetMinimumSize(SIZE units) {
    const SIZE client = ToPixels(units);
    const RECT bounds = Bounds();
    const POINT least{client.cx + bounds.right - bounds.left - ClientSize().cx,
                      client.cy + bounds.bottom - bounds.top - ClientSize().cy};
    layout_.OnMessage(WM_GETMINMAXINFO, [least](const Message& message) {
        reinterpret_cast<MINMAXINFO*>(message.lParam)->ptMinTrackSize = least;
        return 0;
    });
}

void Form::SetHint(Window control, const std::wstring& hint) {
    if (!hints_) {
        hints_.emplace(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, L"", WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0,
                                       0, 0, 0, Handle(), nullptr, ModuleHandle(), nullptr));
    }
    TTTOOLINFOW tool{};
    // A host without a manifest has the older controls, which refuse the full structure.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control.Handle());
    tool.lpszText = const_cast<wchar_t*>(hint.c_str());
    hints_->Send(TTM_ADDTOOLW, 0, &tool);
}

Dialog::Dialog(int templateId, HWND owner) : Form(templateId, owner) {
    for (const int button : {IDOK, IDCANCEL}) {
        OnClick(button, [this, button] { EndModal(button); });
    }
}

void Dialog::Place(HWND owner) const {
    CenterWindow(*this, owner);
    RECT bounds = Bounds();
    OffsetRect(&bounds, position_.x < 0 ? 0 : position_.x - bounds.left,
               position_.y < 0 ? 0 : position_.y - bounds.top);
    SetBounds(bounds);
}

int Dialog::ShowModal(Window focus) {
    result_.reset();
    const HWND owner = GetWindow(Handle(), GW_OWNER);
    Place(owner);
    {
        const OtherWindowsDisabled modal(Handle());
        ShowWindow(Handle(), SW_SHOW);
        (focus.Handle() != nullptr ? focus : Window(GetNextDlgTabItem(Handle(), nullptr, FALSE))).Focus();
        MSG message{};
        while (!result_ && IsWindow(Handle())) {
            if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
                // The request to quit is meant for the host's own loop.
                PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            if (!IsDialogMessageW(Handle(), &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }
    // The owner is enabled again by now; otherwise another application would come to the front.
    if (owner != nullptr && GetActiveWindow() == Handle()) {
        SetActiveWindow(owner);
    }
    Show(false);
    return result_.value_or(IDCANCEL);
}

void Dialog::EndModal(int result) {
    result_ = result;
    // The loop may be waiting inside GetMessage.
    PostMessageW(Handle(), WM_NULL, 0, 0);
}

}  // namespace qv
