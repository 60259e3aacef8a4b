// The member-list document: the members of one hierarchy with the user's selection.
//
//   function_result
//     Levels/Level          name, levelstate
//     Members/Member/...    name, unique_name, checked, influence, underinfluence; one depth for each level
//     Influences/Influence  unique_name, type
//
// A `list` argument is the document node. A null one makes an operation do nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/uXMLUtils.h"

namespace qv {

// What a member does to its subtree.
enum class Influence { None = 0, Children = 1, Descendants = 2, Exclude = 3 };

enum class LevelState { Excluded = 0, Included = 1, AllMembers = 2 };

// A dummy is a nameless "Member" that keeps the depth of what lies below it.
enum class MemberNodeKind { Other, Member, MemberDummy, Summary, SummaryDummy, AliasInfo };

XmlNode GetMembersNode(XmlNode list);
XmlNode GetLevelsNode(XmlNode list);
XmlNode GetLevelNode(XmlNode list, int index);

bool IsChecked(XmlNode member);
// A member without the attribute is neither checked nor unchecked.
bool IsUnchecked(XmlNode node);
// Valid for as long as the node keeps it.
std::wstring_view UniqueNameOf(XmlNode node);
Influence GetInfluence(XmlNode member);

MemberNodeKind GetMemberNodeKind(XmlNode node);
bool IsSummaryNode(XmlNode node);
bool IsTopLevelSummary(XmlNode node);
bool IsDataMember(XmlNode node);
bool HasCheckedDescendant(XmlNode node);
// The nearest ancestor with a name, looking no higher than "Members".
XmlNode FindNamedAncestor(XmlNode node);

// The node after `node` in document order, within the subtree of `top`; null at its end.
XmlNode NextInSubtree(XmlNode node, XmlNode top);

// Visits every "Member" below a node in document order. The visitor must not remove the member that it is given.
template <class Visitor>
void ForEachMember(XmlNode top, Visitor&& visit) {
    for (XmlNode node = top.first_child(); node; node = NextInSubtree(node, top)) {
        if (IsNamed(node, L"Member")) {
            visit(node);
        }
    }
}

struct MemberAttribute {
    std::wstring value;
    bool isLeaf = false;
};

// An attribute of the first member whose key attribute has that value; nothing when there is no such member.
std::optional<MemberAttribute> GetMemberAttribute(XmlNode list, const wchar_t* keyAttribute, std::wstring_view key,
                                                  const wchar_t* attribute);

// For inspection only; false when it could not be saved.
bool SaveXMLToLogPath(XmlNode document, const std::wstring& fileName);

}  // namespace qv
