// A tab control with a window for each tab.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/uSubclass.h"

namespace qv {

class PageControl {
public:
    explicit PageControl(Window tabs);

    // The page is a sibling of the tab control, and from now on follows its size. The first page is active.
    void AddPage(const std::wstring& caption, Window page);
    int PageIndex() const { return static_cast<int>(tabs_.Send(TCM_GETCURSEL)); }
    // Fires neither event.
    void SetPageIndex(int index);

    // The user is about to leave the active page; false keeps it.
    std::function<bool()> OnChanging;
    // The user has gone to another page.
    std::function<void()> OnChange;

private:
    void ArrangePages() const;

    Window tabs_;
    std::vector<Window> pages_;
    Subclass tabEvents_;
    Subclass parentEvents_;
};

}  // namespace qv
