// A tree on the screen, read and worked through window messages as a user would work it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/uTreeView.h"

namespace qv::test {

// An item is named by its path: the texts from the top, joined by "/". The branches on the way are opened.
// An item that is not there raises.
class ShownTree : public TreeView {
public:
    explicit ShownTree(Window tree) : TreeView(tree) {}

    // The items that are not inside a closed branch, each with two blanks for each level and "[x] " or "[ ] " for
    // its box.
    std::vector<std::wstring> Lines() const;
    std::wstring SelectedText() const { return Selected() != nullptr ? ItemText(Selected()) : L""; }
    HTREEITEM Find(const std::wstring& path) const;
    bool IsChecked(const std::wstring& path) const;
    int Image(const std::wstring& path) const;
    // What the tree answers when its tooltip asks, with the mouse over the item.
    std::wstring Tip(const std::wstring& path) const;

    // Focuses the tree and selects the item.
    void Click(const std::wstring& path) const;
    void DoubleClick(const std::wstring& path) const;
    void ClickBox(const std::wstring& path) const;
    void PressSpace() const { Send(WM_KEYDOWN, VK_SPACE); }
    void RightClick(const std::wstring& path) const;

private:
    // An item is up to date only once it has been drawn.
    void BringIntoView(HTREEITEM item) const;
    // In the client area, once the item has been scrolled into view.
    POINT PointOf(const std::wstring& path) const;
};

// Runs an action that may pop a menu up, and chooses the item with that caption, or none for an empty one. Gives the
// menu's items, "-" for a separator, with "* " before a checked one and in parentheses when disabled.
std::vector<std::wstring> ChooseFromMenu(const std::function<void()>& action, const std::wstring& caption = L"");

}  // namespace qv::test
