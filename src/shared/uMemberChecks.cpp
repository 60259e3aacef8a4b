/*
 * Keeps the marks and influences of a member tree in its XML nodes, together with the states of
 * the levels. The constructor completes missing attributes, and the edits build on them. An
 * influence travels down: a member stores what it receives in "underinfluence", and ApplyInfluence
 * rewrites that below a change. Unchecking works upwards as well, since an ancestor whose
 * inclusion no longer holds loses it. Level states are held both in levels_ and in the document,
 * so they change through StoreLevelState.
 */
#include "shared/uMemberChecks.h"

#include <utility>

#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

using enum Influence;

bool IsMembersNode(XmlNode node) {
    return std::wstring_view(node.name()) == L"Members";
}

bool Includes(Influence influence) {
    return influence == Children || influence == Descendants;
}

bool ReachesSubtree(Influence influence) {
    return influence == Descendants || influence == Exclude;
}

void WriteInfluence(XmlNode member, const wchar_t* attribute, Influence influence) {
    // The value is stored as one digit, so it has to stay below 10. The view gets its length of 1
    // by hand because no terminator follows the digit.
    const wchar_t digit = L'0' + static_cast<int>(influence);
    SetNodeAttribute(member, attribute, {&digit, 1});
}

// An excluded member is stored as unchecked whatever is asked for, so callers have to write the
// influences before the mark.
void WriteChecked(XmlNode member, bool checked) {
    SetNodeAttributeBool(member, L"checked", checked && !IsExcluded(member));
}

// What the children of a member receive.
Influence PassedDown(XmlNode member) {
    const Influence own = GetInfluence(member);
    const Influence received = GetUnderInfluence(member);
    // With Descendants from above and Children of its own, a member passes on Descendants; with
    // Exclude of its own, it passes on Exclude. Children from above ends at this member, whose own
    // influence goes down instead.
    return own != Exclude && ReachesSubtree(received) ? received : own;
}

// Visits the members below a node with their depth, each before its children.
template <class Visitor>
void Walk(XmlNode parent, int depth, const Visitor& visit) {
    for (const XmlNode member : GetTreeChildren(parent)) {
        visit(member, depth);
        Walk(member, depth + 1, visit);
    }
}

void PropagateInfluence(XmlNode member, bool wholeSubtree) {
    const Influence passed = PassedDown(member);
    for (const XmlNode child : GetTreeChildren(member)) {
        WriteInfluence(child, L"underinfluence", passed);
        // The child's own inclusion is reset when an influence for the whole subtree arrives,
        // while its own Exclude stays.
        const bool givesWay = ReachesSubtree(passed) && Includes(GetInfluence(child));
        if (givesWay) {
            WriteInfluence(child, L"influence", None);
        }
        WriteChecked(child, IsChecked(child) || Includes(passed));
        // A child that has just lost its inclusion needs the pass below it as well, because its
        // children still store what it used to hand down.
        if (wholeSubtree || givesWay) {
            PropagateInfluence(child, true);
        }
    }
}

// What the next refresh would do to a member that is no longer excluded, so that the user sees it now.
void CheckIfLevelIncludesAll(XmlNode member, int depth) {
    const int state = GetNodeAttributeInt(GetLevelNode(member.root(), depth), L"levelstate");
    if (static_cast<LevelState>(state) == LevelState::AllMembers) {
        WriteChecked(member, true);
    }
}

void ApplyInfluence(XmlNode member, Influence influence) {
    const Influence old = GetInfluence(member);
    WriteInfluence(member, L"influence", influence);
    // A member that comes back from exclusion below an inclusion is checked again. Otherwise the
    // mark stays, except that WriteChecked clears it for Exclude.
    WriteChecked(member, IsChecked(member) || (old == Exclude && IsIncludedByAncestor(member)));
    // The old influence counts too: going from Descendants to None has to reach the grandchildren,
    // while going from Children to None concerns just the children.
    PropagateInfluence(member, ReachesSubtree(influence) || ReachesSubtree(old));
    if (old == Exclude) {
        const int depth = GetMemberDepth(member);
        CheckIfLevelIncludesAll(member, depth);
        Walk(member, depth + 1, CheckIfLevelIncludesAll);
    }
}

void DropInclusion(XmlNode member) {
    if (Includes(GetInfluence(member))) {
        ApplyInfluence(member, None);
    }
}

bool HasUncheckedBelow(XmlNode member, bool deep) {
    for (const XmlNode child : member.children(L"Member")) {
        // An excluded child is passed over with all that lies below it, so it does not break an
        // inclusion.
        if (!IsExcluded(child) && (!IsChecked(child) || (deep && HasUncheckedBelow(child, true)))) {
            return true;
        }
    }
    return false;
}

// Children holds while the direct children are checked, Descendants while the whole subtree is.
// Dropping either leaves the marks as they are.
void DropBrokenInfluence(XmlNode member) {
    const Influence influence = GetInfluence(member);
    if (Includes(influence) && HasUncheckedBelow(member, influence == Descendants)) {
        ApplyInfluence(member, None);
    }
}

void ResetAncestorInfluence(XmlNode member) {
    for (XmlNode ancestor = member.parent(); ancestor; ancestor = ancestor.parent()) {
        DropBrokenInfluence(ancestor);
    }
}

void CompleteMembers(XmlNode parent) {
    const Influence passed = PassedDown(parent);
    for (const XmlNode member : GetTreeChildren(parent)) {
        // Both influences are in place before the mark is written and before the children ask
        // PassedDown for theirs. A member without a mark counts as checked.
        WriteInfluence(member, L"influence", GetInfluence(member));
        WriteInfluence(member, L"underinfluence", passed);
        WriteChecked(member, GetNodeAttributeBool(member, L"checked", true));
        CompleteMembers(member);
    }
}

LevelState CompleteLevel(XmlNode level) {
    if (!level) {
        return LevelState::Excluded;
    }
    if (GetNodeAttributeInt(level, L"levelstate", -1) == -1) {
        SetNodeAttributeInt(level, L"levelstate", static_cast<int>(LevelState::Included));
    }
    const auto state = static_cast<LevelState>(GetNodeAttributeInt(level, L"levelstate"));
    // Any other number counts as Excluded here but stays as it is in the document.
    return state == LevelState::Included || state == LevelState::AllMembers ? state : LevelState::Excluded;
}

}  // namespace

std::vector<XmlNode> GetTreeChildren(XmlNode parent) {
    std::vector<XmlNode> children;
    for (const XmlNode child : parent.children()) {
        if (IsMembersNode(parent) ? GetMemberNodeKind(child) == MemberNodeKind::Member
                                  : child.type() == pugi::node_element) {
            children.push_back(child);
        }
    }
    return children;
}

Influence GetUnderInfluence(XmlNode member) {
    return static_cast<Influence>(GetNodeAttributeInt(member, L"underinfluence"));
}

bool IsExcluded(XmlNode member) {
    return GetInfluence(member) == Exclude || GetUnderInfluence(member) == Exclude;
}

bool IsIncludedByAncestor(XmlNode member) {
    return !IsExcluded(member) && Includes(GetUnderInfluence(member));
}

// Counts the nodes between the member and the Members node, so a top member has 0. The same number
// is the index of its level.
int GetMemberDepth(XmlNode member) {
    int depth = 0;
    for (XmlNode node = member.parent(); node && !IsMembersNode(node); node = node.parent()) {
        ++depth;
    }
    return depth;
}

void SetInfluence(XmlNode member, Influence influence) {
    ApplyInfluence(member, influence);
    ResetAncestorInfluence(member);
}

MemberChecks::MemberChecks(XmlNode list, std::wstring levelNames) : members_(GetMembersNode(list)) {
    // A name's position becomes its depth: "A$$$B" gives A the index 0 and B the index 1. A name
    // without a level node gets the state Excluded.
    while (!levelNames.empty()) {
        std::wstring name = CutToken(levelNames, L"$$$");
        const XmlNode level = GetLevelsNode(list).find_child_by_attribute(L"Level", L"name", name.c_str());
        levels_.push_back({std::move(name), CompleteLevel(level), level});
    }
    CompleteMembers(members_);
}

LevelState MemberChecks::GetLevelState(int level) const {
    return level >= 0 && level < std::ssize(levels_) ? levels_[level].state : LevelState::Excluded;
}

int MemberChecks::ImageIndex(XmlNode member) const {
    const Influence influence = GetInfluence(member);
    if (influence == Exclude) {
        return 38;
    }
    const bool checkedBelow = HasCheckedDescendant(member);
    // A member of a disabled level still shows an inclusion of its own, unless it is excluded from
    // above.
    if (IsExcluded(member) || (!IsEnabled(member) && !Includes(influence))) {
        return checkedBelow ? 31 : 37;
    }
    switch (influence) {
        case Children: return checkedBelow ? 32 : 35;
        case Descendants: return checkedBelow ? 33 : 36;
        default: return checkedBelow ? 21 : 34;
    }
}

void MemberChecks::ToggleChecked(XmlNode member) {
    if (!IsExcluded(member)) {
        SetChecked(member, GetMemberDepth(member), !IsChecked(member));
        ResetAncestorInfluence(member);
    }
}

void MemberChecks::SetChildrenChecked(XmlNode member, bool checked, bool recursive) {
    const int childDepth = GetMemberDepth(member) + 1;
    Walk(member, childDepth, [&](XmlNode below, int depth) {
        // The walk covers the whole subtree even when just the children are wanted, and deeper
        // members are skipped here.
        if (recursive || depth == childDepth) {
            SetChecked(below, depth, checked);
        }
    });
    // Inclusions are tested after all marks are written, since a test midway would see old marks
    // further down.
    if (recursive) {
        ForEachMember(member, DropBrokenInfluence);
    }
    // Starting from a child puts the member itself among the ancestors that are tested. Without a
    // child the node is null, and nothing happens.
    ResetAncestorInfluence(member.child(L"Member"));
}

void MemberChecks::SelectAll() {
    Walk(members_, 0, [](XmlNode member, int) {
        // A parent is visited before its children, so its exclusion is gone when their marks are
        // written; WriteChecked would refuse them otherwise.
        if (GetInfluence(member) == Exclude) {
            ApplyInfluence(member, None);
        }
        WriteChecked(member, true);
    });
}

void MemberChecks::ClearSelection() {
    Walk(members_, 0, [](XmlNode member, int) {
        // Inclusions go together with the marks, while exclusions stay. The levels are released at
        // the end, because AllMembers would contradict the cleared marks.
        DropInclusion(member);
        WriteChecked(member, false);
    });
    ReleaseAllLevels();
}

void MemberChecks::InvertSelection() {
    Walk(members_, 0, [this](XmlNode member, int depth) {
        DropInclusion(member);
        // Members of an excluded level keep their marks, and WriteChecked leaves excluded members
        // unchecked.
        if (GetLevelState(depth) != LevelState::Excluded) {
            WriteChecked(member, !IsChecked(member));
        }
    });
    ReleaseAllLevels();
}

void MemberChecks::SetLevelState(int level, LevelState state) {
    // Stored first, because SetLevelMembersChecked reads it and keeps AllMembers only when it is
    // there already. The other states leave the marks alone.
    StoreLevelState(level, state);
    if (state == LevelState::AllMembers) {
        SetLevelMembersChecked(level, true);
    }
}

void MemberChecks::SetLevelMembersChecked(int level, bool checked) {
    if (!checked || GetLevelState(level) != LevelState::AllMembers) {
        StoreLevelState(level, LevelState::Included);
    }
    Walk(members_, 0, [&](XmlNode member, int depth) {
        // For level 2, members at depth 2 get the mark. Those at depth 1 lose either kind of
        // inclusion and those at depth 0 only Descendants, since these are the ones that reach
        // level 2.
        if (depth == level) {
            WriteChecked(member, checked);
        } else if (depth == level - 1 || (depth < level && GetInfluence(member) == Descendants)) {
            DropInclusion(member);
        }
    });
}

void MemberChecks::SetChecked(XmlNode member, int depth, bool checked) {
    // A level cannot stand for all its members once one of them is unchecked, so it falls back
    // from AllMembers to Included.
    if (!checked) {
        ReleaseLevel(depth);
    }
    WriteChecked(member, checked);
}

void MemberChecks::StoreLevelState(int level, LevelState state) {
    // Throws for an index outside the levels, before the document is touched.
    levels_.at(level).state = state;
    SetNodeAttributeInt(levels_[level].node, L"levelstate", static_cast<int>(state));
}

void MemberChecks::ReleaseLevel(int level) {
    if (GetLevelState(level) == LevelState::AllMembers) {
        StoreLevelState(level, LevelState::Included);
    }
}

void MemberChecks::ReleaseAllLevels() {
    for (int level = 0; level < std::ssize(levels_); ++level) {
        ReleaseLevel(level);
    }
}

XmlNode FindNextChecked(XmlNode members, XmlNode from, bool forward) {
    // The other checked members, as a walk forward meets them.
    std::vector<XmlNode> before;
    std::vector<XmlNode> round;
    bool passed = false;
    Walk(members, 0, [&](XmlNode member, int) {
        if (member == from) {
            passed = true;
        } else if (IsChecked(member)) {
            (passed ? round : before).push_back(member);
        }
    });
    // The members after the start now come first and those before it follow, which closes the
    // circle. With A, B, C and D checked and a start at B, the round is C, D, A: forward gives C
    // and backward gives A. A start that is not in the tree gives the first or the last checked
    // member.
    round.insert(round.end(), before.begin(), before.end());
    if (round.empty()) {
        return IsChecked(from) ? from : XmlNode();
    }
    return forward ? round.front() : round.back();
}

}  // namespace qv
