#include "platform/uPageControl.h"

namespace qv {
namespace {

constexpr UINT kOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

}  // namespace

PageControl::PageControl(Window tabs) : tabs_(tabs), tabEvents_(tabs), parentEvents_(tabs.Parent()) {
    // The tabs lie under their pages, or they would paint over them. So Tab reaches them last, as in a property sheet.
    SetWindowLongW(tabs.Handle(), GWL_STYLE, GetWindowLongW(tabs.Handle(), GWL_STYLE) | WS_CLIPSIBLINGS);
    SetWindowPos(tabs.Handle(), HWND_BOTTOM, 0, 0, 0, 0, kOrderOnly);

    tabEvents_.OnMessage(WM_WINDOWPOSCHANGED, [this](const Message& message) {
        const LRESULT result = message.Default();
        ArrangePages();
        return result;
    });
    parentEvents_.OnNotify(tabs.Id(), TCN_SELCHANGING, [this](NMHDR&) { return OnChanging && !OnChanging(); });
    parentEvents_.OnNotify(tabs.Id(), TCN_SELCHANGE, [this](NMHDR&) {
        ArrangePages();
        // A click on a tab need not take the focus, and keys would go on working the page that is now hidden.
        if (!IsWindowVisible(GetFocus())) {
            tabs_.Focus();
        }
        if (OnChange) {
            OnChange();
        }
    });
}

void PageControl::AddPage(const std::wstring& caption, Window page) {
    TCITEMW tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<wchar_t*>(caption.c_str());
    tabs_.Send(TCM_INSERTITEMW, pages_.size(), &tab);
    pages_.push_back(page);
    SetWindowPos(page.Handle(), HWND_TOP, 0, 0, 0, 0, kOrderOnly);
    ArrangePages();
}

void PageControl::SetPageIndex(int index) {
    tabs_.Send(TCM_SETCURSEL, index);
    ArrangePages();
}

void PageControl::ArrangePages() const {
    RECT area = tabs_.Bounds();
    tabs_.Send(TCM_ADJUSTRECT, FALSE, &area);
    for (int index = 0; index < std::ssize(pages_); ++index) {
        pages_[index].SetBounds(area);
        pages_[index].Show(index == PageIndex());
    }
}

}  // namespace qv
