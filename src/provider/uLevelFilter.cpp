/*
 * Thins a member list in place. FilterLevels removes the unwanted levels and notes for each former
 * level whether it stays; MemberFilter then walks the member tree by those flags, so depth in the
 * tree must match position among the former levels. FilterBelow handles the children of a member
 * that stays and MoveUp those of one that goes, each calling the other where kept and dropped
 * levels alternate.
 */
#include "provider/uLevelFilter.h"

#include <algorithm>

#include "shared/uMemberList.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

// A snapshot, for a loop that moves or removes them.
std::vector<XmlNode> ChildrenOf(XmlNode node) {
    return {node.begin(), node.end()};
}

// `depth` is the level of a node's children. Whatever lies below the last level stays with its member, or goes with it.
class MemberFilter {
public:
    explicit MemberFilter(std::vector<bool> kept) : kept_(std::move(kept)) {}

    void FilterBelow(XmlNode node, std::size_t depth) const {
        if (depth == kept_.size()) {
            return;
        }
        // The snapshot leaves out the members that MoveUp appends to this node during the loop;
        // they are already filtered at their own depth.
        for (const XmlNode child : ChildrenOf(node)) {
            if (kept_[depth]) {
                FilterBelow(child, depth + 1);
            } else {
                // Must come before remove_child, which destroys whatever is still below the child.
                MoveUp(node, child, depth + 1);
                node.remove_child(child);
            }
        }
    }

private:
    // With Year, Quarter and Month, and Quarter unwanted, the flags are {true, false, true}: a
    // year's quarter is dropped at depth 1, and its months are appended to the year at depth 2.
    void MoveUp(XmlNode receiver, XmlNode dropped, std::size_t depth) const {
        if (depth == kept_.size()) {
            return;
        }
        for (const XmlNode child : ChildrenOf(dropped)) {
            if (kept_[depth]) {
                FilterBelow(receiver.append_move(child), depth + 1);
            } else {
                MoveUp(receiver, child, depth + 1);
            }
        }
    }

    std::vector<bool> kept_;
};

}  // namespace

LevelNames SplitDelimitedList(std::wstring text) {
    LevelNames names;
    for (std::wstring name = CutToken(text, L"$$$"); !name.empty(); name = CutToken(text, L"$$$")) {
        names.push_back(name);
    }
    return names;
}

LevelNames LevelNamesOf(XmlNode levels) {
    LevelNames names;
    for (const XmlNode level : levels.children()) {
        names.push_back(GetNodeAttribute(level, L"name"));
    }
    return names;
}

void FilterLevels(XmlNode list, const LevelNames& wanted) {
    XmlNode levels = GetLevelsNode(list);
    std::vector<bool> kept;
    for (const XmlNode level : ChildrenOf(levels)) {
        // A removed level gets its flag too, or the later flags would slip to the wrong depth.
        kept.push_back(std::ranges::count(wanted, GetNodeAttribute(level, L"name")) > 0);
        if (!kept.back()) {
            levels.remove_child(level);
        }
    }
    MemberFilter(std::move(kept)).FilterBelow(GetMembersNode(list), 0);
}

void StripMemberKeyPrefix(XmlNode list) {
    ForEachMember(GetMembersNode(list), [](XmlNode member) {
        const std::wstring_view name = member.attribute(L"name").value();
        const std::wstring_view key = member.attribute(L"pk_id").value();
        // Key "12" turns "12Moscow" into "Moscow". A name equal to its key stays, as nothing would
        // be left of it.
        if (!key.empty() && name != key && name.starts_with(key)) {
            SetNodeAttribute(member, L"name", std::wstring(name.substr(key.size())));
        }
    });
}

}  // namespace qv
