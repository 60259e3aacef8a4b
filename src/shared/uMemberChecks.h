// The rules by which the user changes the selection of a member-list document (uMemberList.h).
// The marks, influences and level states live in the document alone, so every view of it agrees with every other.
#pragma once

#include <string>
#include <vector>

#include "shared/uMemberList.h"

namespace qv {

// What a tree shows below a node: the named members of "Members", and every element of a member.
std::vector<XmlNode> GetTreeChildren(XmlNode parent);

// What reaches a member from its ancestors.
Influence GetUnderInfluence(XmlNode member);
// By its own influence or by an ancestor's. Such a member is never checked.
bool IsExcluded(XmlNode member);
// Unchecking such a member costs an ancestor its influence.
bool IsIncludedByAncestor(XmlNode member);
// 0 for a top member.
int GetMemberDepth(XmlNode member);

// Marks the members that the influence reaches, and ends the influences above that no longer hold.
void SetInfluence(XmlNode member, Influence influence);

class MemberChecks {
public:
    struct Level {
        std::wstring name;
        LevelState state;
        XmlNode node;  // null when the list lacks the level
    };

    MemberChecks() = default;
    // Fills in the attributes that the list lacks: a level is then included and a member checked. The list must
    // outlive this object. The level names are joined by "$$$".
    MemberChecks(XmlNode list, std::wstring levelNames);

    XmlNode Members() const { return members_; }
    const std::vector<Level>& Levels() const { return levels_; }
    // Excluded for a depth that has no level.
    LevelState GetLevelState(int level) const;
    bool IsEnabled(XmlNode member) const { return GetLevelState(GetMemberDepth(member)) != LevelState::Excluded; }
    // The member's picture in its tree's image list.
    int ImageIndex(XmlNode member) const;

    void ToggleChecked(XmlNode member);
    void SetChildrenChecked(XmlNode member, bool checked, bool recursive);

    // Also ends the exclusions, which the other two keep.
    void SelectAll();
    void ClearSelection();
    void InvertSelection();

    void SetLevelState(int level, LevelState state);
    void SetLevelMembersChecked(int level, bool checked);

private:
    // A level that is included with all its members would check this one again at the next refresh.
    void SetChecked(XmlNode member, int depth, bool checked);
    void StoreLevelState(int level, LevelState state);
    void ReleaseLevel(int level);
    void ReleaseAllLevels();

    XmlNode members_;
    std::vector<Level> levels_;
};

// The first checked member after (or before) one in document order, going round at the end; null when none is checked.
XmlNode FindNextChecked(XmlNode members, XmlNode from, bool forward);

}  // namespace qv
