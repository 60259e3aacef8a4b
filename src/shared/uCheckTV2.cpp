/*
 * Fills a tree control piece by piece from the nodes of an XML member list, and draws the marks
 * that the document holds. Each item carries its node as item data, and items_ leads back from a
 * node to its item. Branches that still lack items wait in unfinished_, and opening, painting or
 * looking up a member makes their next portion. A toggle changes just the document; the boxes on
 * screen follow at the next paint, so the owner has to ask for one through SyncChecks.
 */
#include "shared/uCheckTV2.h"

#include <algorithm>

#include "shared/uRusDlg.h"

namespace qv {
namespace {

// A long branch gets this many items at a time, and more when the user has scrolled to their end.
constexpr std::size_t kPortion = 500;
constexpr std::size_t kShortestWrappedTip = 80;

}  // namespace

TCheckTreeView2::TCheckTreeView2(Window tree, Layout layout, MemberChecks& checks, Caption caption)
    : CheckTree(tree), layout_(layout), checks_(checks), caption_(std::move(caption)) {
    parentEvents_.OnNotify<NMTREEVIEWW>(Id(), TVN_ITEMEXPANDINGW,
                                        [this](NMTREEVIEWW& change) { OpenBranch(change.itemNew.hItem); });
    // A picture depends on the whole subtree, so it is worked out only for the items that are drawn.
    parentEvents_.OnNotify<NMTVDISPINFOW>(Id(), TVN_GETDISPINFOW, [this](NMTVDISPINFOW& request) {
        if ((request.item.mask & (TVIF_IMAGE | TVIF_SELECTEDIMAGE)) != 0) {
            const XmlNode member(reinterpret_cast<pugi::xml_node_struct*>(request.item.lParam));
            request.item.iImage = request.item.iSelectedImage = checks_.ImageIndex(member);
        }
    });
    events_.OnMessage(WM_PAINT, [this](const Message& message) {
        // One paint corrects the boxes first, lets the control draw them, and then adds at most
        // one portion of items.
        SyncVisibleBoxes();
        const LRESULT result = message.Default();
        ContinueVisibleBranches();
        return result;
    });
}

void TCheckTreeView2::ShowMembers(std::vector<XmlNode> topMembers) {
    const auto frozen = SuspendDrawing();
    Clear();
    items_.clear();
    // The null item stands for the top level. An empty list gives a branch that MakePortion drops
    // at once.
    unfinished_ = {{nullptr, {std::move(topMembers)}}};
    MakePortion(nullptr);
    if (const HTREEITEM first = FirstChild()) {
        Expand(first);
    }
}

XmlNode TCheckTreeView2::MemberOf(HTREEITEM item) const {
    return item != nullptr ? XmlNode(reinterpret_cast<pugi::xml_node_struct*>(Data(item))) : XmlNode();
}

void TCheckTreeView2::SelectMember(XmlNode member) {
    {
        const auto frozen = SuspendDrawing();
        // Makes the items on the way to the member while drawing is off; the call after this block
        // then just looks the item up.
        ItemOf(member);
    }
    Select(ItemOf(member));
}

void TCheckTreeView2::ExpandWhere(const std::function<bool(XmlNode)>& test) {
    const auto frozen = SuspendDrawing();
    ExpandBelow(checks_.Members(), test);
}

void TCheckTreeView2::ExpandBelow(XmlNode parent, const std::function<bool(XmlNode)>& test) {
    for (const XmlNode member : GetTreeChildren(parent)) {
        if (member.first_child() && test(member)) {
            // From the inside out: opening an item that is in view makes the control lay out all the others.
            ExpandBelow(member, test);
            Expand(ItemOf(member));
        }
    }
}

void TCheckTreeView2::Toggle(HTREEITEM item) {
    const XmlNode member = MemberOf(item);
    // The question in MayUncheck comes last, so the user is not asked about a member that could
    // not be toggled anyway.
    if (CheckReadOnly || IsExcluded(member) || (layout_ == Layout::Hierarchy && !checks_.IsEnabled(member)) ||
        (IsChecked(member) && !MayUncheck(member))) {
        return;
    }
    const Hourglass wait;
    checks_.ToggleChecked(member);
    OnNodeCheck();
}

bool TCheckTreeView2::MayUncheck(XmlNode member) const {
    if (IsIncludedByAncestor(member) &&
        !WarnYesNo(L"Снятие выделения с данного элемента приведет к сбросу атрибута влияния у его предков. "
                   L"Вы уверены, что хотите продолжить?")) {
        return false;
    }
    // Reached only when the user has agreed or there was nothing to ask. The callback has to be
    // set, since calling an empty std::function throws.
    return OnBeforeUncheck(GetMemberDepth(member));
}

std::wstring TCheckTreeView2::TipText(HTREEITEM item) const {
    const std::wstring text = caption_(MemberOf(item));
    return text.size() >= kShortestWrappedTip ? text : L"";
}

// The control cannot ask for a box as it asks for a picture, and setting those of all items would take seconds.
void TCheckTreeView2::SyncVisibleBoxes() const {
    HTREEITEM item = FirstVisible();
    // The count leaves out a last row that shows only in part.
    for (LRESULT rows = Send(TVM_GETVISIBLECOUNT) + 1; item != nullptr && rows > 0; --rows, item = NextVisible(item)) {
        // Writes only where the box differs, so a paint that finds the boxes up to date changes
        // nothing.
        if (const Box box = BoxOf(IsChecked(MemberOf(item))); StateImage(item) != box) {
            SetStateImage(item, box);
        }
    }
}

void TCheckTreeView2::OpenBranch(HTREEITEM parent) {
    // A first child shows that the branch has been started, so opening it again does not fill it
    // twice.
    if (layout_ == Layout::Hierarchy && FirstChild(parent) == nullptr) {
        unfinished_[parent] = {GetTreeChildren(MemberOf(parent))};
        MakePortion(parent);
    }
}

// Adds the next items of a branch that waits in unfinished_; at() throws for one that does not.
// With 1200 members the calls stop at 500, 1000 and 1200, and the last one removes the entry.
void TCheckTreeView2::MakePortion(HTREEITEM parent) {
    Branch& branch = unfinished_.at(parent);
    for (const std::size_t end = std::min(branch.made + kPortion, branch.members.size()); branch.made < end;) {
        const XmlNode member = branch.members[branch.made++];
        // Each item goes in right after the one before it, so the control need not search for the
        // end of a long branch.
        branch.last = Add(parent,
                          {.text = caption_(member),
                           .image = I_IMAGECALLBACK,
                           .data = reinterpret_cast<LPARAM>(member.internal_object()),
                           .stateImage = BoxOf(IsChecked(member)),
                           .opens = layout_ == Layout::Hierarchy && member.first_child()},
                          branch.last);
        items_[member] = branch.last;
    }
    // The erase destroys what branch refers to, so nothing may use it after this.
    if (branch.made == branch.members.size()) {
        unfinished_.erase(parent);
    }
}

void TCheckTreeView2::ContinueVisibleBranches() {
    // Tests whether the last item made so far lies at least partly in the client area: with a
    // height of 300, bounds from 290 to 310 pass.
    const auto endsInView = [this](const auto& entry) {
        const RECT bounds = ItemBounds(entry.second.last);
        return bounds.bottom > 0 && bounds.top < ClientSize().cy;
    };
    if (const auto found = std::ranges::find_if(unfinished_, endsInView); found != unfinished_.end()) {
        const auto frozen = SuspendDrawing();
        // This can erase the entry, after which found must not be used.
        MakePortion(found->first);
    }
}

// Works from the top down by recursion: the parent gets its item first, then its branch grows
// until the member is there. For the last of 1200 children in a new branch, OpenBranch makes the
// first 500 and the loop two more portions. A member that the branch does not hold ends in an
// exception from at().
HTREEITEM TCheckTreeView2::ItemOf(XmlNode member) {
    if (!items_.contains(member)) {
        const HTREEITEM parent = member.parent() != checks_.Members() ? ItemOf(member.parent()) : nullptr;
        OpenBranch(parent);
        while (!items_.contains(member)) {
            MakePortion(parent);
        }
    }
    return items_.at(member);
}

}  // namespace qv
