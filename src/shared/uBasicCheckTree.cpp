/*
 * Draws the boxes of a tree control and turns mouse presses on them and the Space key into a call
 * of Toggle, which the derived class defines. The constructor fills the list of state images and
 * then hooks the messages of the tree. Tooltip requests go to the derived class through TipText,
 * and an empty answer hands them back to the control. TBasicCheckTreeView keeps its marks in the
 * state images themselves and reports a change through a callback.
 */
#include "shared/uBasicCheckTree.h"

namespace qv {
namespace {

constexpr int kTipWidth = 400;

}  // namespace

// A picture's position in the list is its state image number, so the order of the calls matters.
// White becomes the transparent colour. The bitmap leaves the canvas before the list copies it,
// since one that is still selected into a device context cannot be used for that.
void CheckTree::AddStateImage(std::optional<UINT> frame) const {
    const HDC screen = GetDC(nullptr);
    const HDC canvas = CreateCompatibleDC(screen);
    const HBITMAP picture = CreateCompatibleBitmap(screen, kSmallImageSize, kSmallImageSize);
    const HGDIOBJ previous = SelectObject(canvas, picture);
    PatBlt(canvas, 0, 0, kSmallImageSize, kSmallImageSize, WHITENESS);
    if (RECT box{2, 2, 15, 15}; frame) {
        DrawFrameControl(canvas, &box, DFC_BUTTON, *frame | DFCS_FLAT);
    }
    SelectObject(canvas, previous);
    ImageList_AddMasked(boxes_.Handle(), picture, RGB(255, 255, 255));
    DeleteObject(picture);
    DeleteDC(canvas);
    ReleaseDC(nullptr, screen);
}

CheckTree::CheckTree(Window tree) : TreeView(tree) {
    // Number 0 means no state image to the control, so the blank picture just fills that place and
    // the boxes get 1 and 2, as in Box.
    AddStateImage(std::nullopt);
    AddStateImage(DFCS_BUTTONCHECK);
    AddStateImage(DFCS_BUTTONCHECK | DFCS_CHECKED);
    Send(TVM_SETIMAGELIST, TVSIL_STATE, boxes_.Handle());

    // The second of two quick clicks on a box comes as a double click.
    for (const UINT press : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
        events_.OnMessage(press, [this](const Message& message) { return MouseDown(message); });
    }
    events_.OnMessage(WM_KEYDOWN, [this](const Message& message) -> LRESULT {
        if (message.wParam != VK_SPACE) {
            return message.Default();
        }
        if (const HTREEITEM item = Selected()) {
            Toggle(item);
        }
        return 0;
    });
    // The control would take the blank for the start of a name to go to, and beep.
    events_.OnMessage(WM_CHAR, [](const Message& message) { return message.wParam == L' ' ? 0 : message.Default(); });
    events_.OnMessage(WM_MOUSEMOVE, [this](const Message& message) {
        if (ItemAt(message.Point()) == nullptr) {
            Window(reinterpret_cast<HWND>(Send(TVM_GETTOOLTIPS))).Send(TTM_POP);
        }
        return message.Default();
    });
    events_.OnMessage(WM_NOTIFY, [this](const Message& message) { return Notify(message); });
}

LRESULT CheckTree::MouseDown(const Message& message) {
    const HTREEITEM item = ItemAt(message.Point(), TVHT_ONITEMSTATEICON);
    if (item == nullptr) {
        return message.Default();
    }
    // The control is not given the press: after a question it would wait for a release that has long happened.
    Select(item);
    // The control would take the focus on a press by itself, but it does not see this one.
    Focus();
    Toggle(item);
    return 0;
}

LRESULT CheckTree::Notify(const Message& message) {
    auto& request = *reinterpret_cast<NMTTDISPINFOW*>(message.lParam);
    if (request.hdr.code != TTN_GETDISPINFOW || (request.uFlags & TTF_IDISHWND) == 0) {
        return message.Default();
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(Handle(), &cursor);
    const HTREEITEM item = ItemAt(cursor);
    tip_ = item != nullptr ? TipText(item) : L"";
    // A width of -1 turns wrapping off again for the control's own tip, as an earlier long tip may
    // have turned it on.
    Window(request.hdr.hwndFrom).Send(TTM_SETMAXTIPWIDTH, 0, tip_.empty() ? -1 : ScaleToDpi(kTipWidth));
    if (tip_.empty()) {
        return message.Default();
    }
    request.lpszText = tip_.data();
    request.hinst = nullptr;
    return 0;
}

TBasicCheckTreeView::TBasicCheckTreeView(Window tree) : CheckTree(tree) {
    // These follow the three pictures of the base class and so get the numbers 3 and 4.
    AddStateImage(DFCS_BUTTONRADIO);
    AddStateImage(DFCS_BUTTONRADIO | DFCS_CHECKED);
}

void TBasicCheckTreeView::SetChecked(HTREEITEM item, bool checked) const {
    // The callback runs only on a real change, so a handler that sets the same mark again does not
    // set off another call.
    if (IsItemChecked(item) != checked) {
        SetStateImage(item, BoxOf(checked));
        if (OnNodeCheck) {
            OnNodeCheck(item);
        }
    }
}

void TBasicCheckTreeView::Toggle(HTREEITEM item) {
    if (StateImage(item) != kNoBox) {
        SetChecked(item, !IsItemChecked(item));
    }
}

}  // namespace qv
