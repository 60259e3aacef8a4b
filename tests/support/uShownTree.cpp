#include "support/uShownTree.h"

#include <array>

#include "platform/uSubclass.h"
#include "platform/uText.h"
#include "shared/uBasicCheckTree.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv::test {
namespace {

constexpr const wchar_t* kPopupMenuClass = L"#32768";

std::vector<std::wstring> MenuLines(HMENU menu) {
    std::vector<std::wstring> lines;
    for (int index = 0; index < GetMenuItemCount(menu); ++index) {
        std::array<wchar_t, 128> caption{};
        GetMenuStringW(menu, index, caption.data(), caption.size(), MF_BYPOSITION);
        const UINT state = GetMenuState(menu, index, MF_BYPOSITION);
        const std::wstring line = ((state & MF_CHECKED) != 0 ? L"* " : L"") + std::wstring(caption.data());
        lines.push_back((state & MF_SEPARATOR) != 0 ? L"-" : (state & MF_GRAYED) != 0 ? WrapInParentheses(line) : line);
    }
    return lines;
}

}  // namespace

std::vector<std::wstring> ShownTree::Lines() const {
    std::vector<std::wstring> lines;
    for (HTREEITEM item = FirstChild(); item != nullptr; item = NextVisible(item)) {
        BringIntoView(item);
        std::wstring line = std::array{L"", L"[ ] ", L"[x] "}.at(StateImage(item)) + ItemText(item);
        for (HTREEITEM above = ParentOf(item); above != nullptr; above = ParentOf(above)) {
            line.insert(0, L"  ");
        }
        lines.push_back(line);
    }
    return lines;
}

HTREEITEM ShownTree::Find(const std::wstring& path) const {
    HTREEITEM item = nullptr;
    for (std::wstring rest = path; !rest.empty();) {
        if (item != nullptr) {
            Expand(item);
        }
        const std::wstring text = CutToken(rest, L"/");
        for (item = FirstChild(item); item != nullptr && ItemText(item) != text;) {
            item = NextSibling(item);
        }
        if (item == nullptr) {
            throw Error(L"no item \"" + path + L"\" among: " + Join(Lines(), L"; "));
        }
    }
    return item;
}

bool ShownTree::IsChecked(const std::wstring& path) const {
    const HTREEITEM item = Find(path);
    BringIntoView(item);
    return StateImage(item) == CheckTree::kChecked;
}

int ShownTree::Image(const std::wstring& path) const {
    TVITEMW query{};
    query.mask = TVIF_IMAGE;
    query.hItem = Find(path);
    Send(TVM_GETITEMW, 0, &query);
    return query.iImage;
}

std::wstring ShownTree::Tip(const std::wstring& path) const {
    POINT point = PointOf(path);
    ClientToScreen(Handle(), &point);
    SetCursorPos(point.x, point.y);
    NMTTDISPINFOW request{};
    request.hdr = {reinterpret_cast<HWND>(Send(TVM_GETTOOLTIPS)), reinterpret_cast<UINT_PTR>(Handle()),
                   TTN_GETDISPINFOW};
    request.lpszText = request.szText;
    request.uFlags = TTF_IDISHWND;
    Send(WM_NOTIFY, request.hdr.idFrom, &request);
    return request.lpszText;
}

void ShownTree::BringIntoView(HTREEITEM item) const {
    Send(TVM_ENSUREVISIBLE, 0, item);
    UpdateWindow(Handle());
}

POINT ShownTree::PointOf(const std::wstring& path) const {
    const HTREEITEM item = Find(path);
    BringIntoView(item);
    Send(WM_HSCROLL, SB_LEFT);
    const RECT bounds = ItemBounds(item);
    return {bounds.left + 2, (bounds.top + bounds.bottom) / 2};
}

void ShownTree::Click(const std::wstring& path) const {
    Select(Find(path));
    Focus();
}

void ShownTree::DoubleClick(const std::wstring& path) const {
    Click(path);
    const NMHDR click{Handle(), static_cast<UINT_PTR>(Id()), static_cast<UINT>(NM_DBLCLK)};
    Parent().Send(WM_NOTIFY, Id(), &click);
}

void ShownTree::ClickBox(const std::wstring& path) const {
    for (POINT point = PointOf(path); point.x >= 0; --point.x) {
        if (ItemAt(point, TVHT_ONITEMSTATEICON) != nullptr) {
            Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
            Send(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
            return;
        }
    }
    throw Error(L"item \"" + path + L"\" has no box");
}

void ShownTree::RightClick(const std::wstring& path) const {
    POINT point = PointOf(path);
    ClientToScreen(Handle(), &point);
    Send(WM_CONTEXTMENU, Handle(), MAKELPARAM(point.x, point.y));
}

std::vector<std::wstring> ChooseFromMenu(const std::function<void()>& action, const std::wstring& caption) {
    std::vector<std::wstring> lines;
    bool chosen = caption.empty();
    // The timer ticks inside the menu's own message loop.
    const Timer whileOpen(1, [&] {
        const Window popup(FindWindowW(kPopupMenuClass, nullptr));
        if (!lines.empty() || popup.Handle() == nullptr) {
            return;
        }
        lines = MenuLines(reinterpret_cast<HMENU>(popup.Send(MN_GETHMENU)));
        UINT lastKey = VK_ESCAPE;
        for (auto line = lines.begin(); line != lines.end() && !chosen; ++line) {
            if (*line != L"-") {
                PostMessageW(popup.Handle(), WM_KEYDOWN, VK_DOWN, 0);
            }
            chosen = *line == caption || *line == L"* " + caption;
            lastKey = chosen ? VK_RETURN : VK_ESCAPE;
        }
        PostMessageW(popup.Handle(), WM_KEYDOWN, lastKey, 0);
    });
    action();
    return chosen ? lines : throw Error(L"no command \"" + caption + L"\" among: " + Join(lines, L"; "));
}

}  // namespace qv::test
