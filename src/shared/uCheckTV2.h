// A check tree that shows members of a member-list document and lets the user mark them.
// A hierarchy can hold a hundred thousand members, so an item is made only when it is about to be seen.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "shared/uBasicCheckTree.h"
#include "shared/uMemberChecks.h"

namespace qv {

class TCheckTreeView2 final : public CheckTree {
public:
    enum class Layout {
        Hierarchy,  // with their subtrees; the members of an excluded level cannot be toggled
        List,       // without what lies below them
    };
    using Caption = std::function<std::wstring(XmlNode member)>;

    TCheckTreeView2(Window tree, Layout layout, MemberChecks& checks, Caption caption);

    // Replaces the content, and opens the first member.
    void ShowMembers(std::vector<XmlNode> topMembers);
    // Shows what has changed in the document.
    void SyncChecks() const { Invalidate(); }

    // Null for a null item.
    XmlNode MemberOf(HTREEITEM item) const;
    void SelectMember(XmlNode member);
    // Opens the members for which the test holds, and looks for more only below those.
    void ExpandWhere(const std::function<bool(XmlNode member)>& test);

    bool CheckReadOnly = false;
    // The user is about to uncheck a member at that depth; false keeps it.
    std::function<bool(int level)> OnBeforeUncheck;
    // The user has toggled a member. The owner then has every tree of the document run SyncChecks.
    std::function<void()> OnNodeCheck;

private:
    // The children of an item, of which the first `made` have items.
    struct Branch {
        std::vector<XmlNode> members;
        std::size_t made = 0;
        HTREEITEM last = TVI_FIRST;
    };
    struct NodeHash {
        std::size_t operator()(XmlNode node) const { return node.hash_value(); }
    };

    void Toggle(HTREEITEM item) override;
    std::wstring TipText(HTREEITEM item) const override;
    bool MayUncheck(XmlNode member) const;

    void SyncVisibleBoxes() const;
    void OpenBranch(HTREEITEM parent);
    void MakePortion(HTREEITEM parent);
    void ContinueVisibleBranches();
    HTREEITEM ItemOf(XmlNode member);
    void ExpandBelow(XmlNode parent, const std::function<bool(XmlNode)>& test);

    Layout layout_;
    MemberChecks& checks_;
    Caption caption_;
    std::unordered_map<XmlNode, HTREEITEM, NodeHash> items_;
    std::unordered_map<HTREEITEM, Branch> unfinished_;
    Subclass parentEvents_{Parent()};
};

}  // namespace qv
