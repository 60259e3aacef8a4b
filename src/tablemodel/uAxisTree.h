// The axis document, which a worksheet host lays out as the row or the column headings of the table.
//
//   function_result
//     Levels/Level   the levels of all the elements
//     Members/...    one depth for each level of the first element, then of the second, and so on
//
// A node of the tree is a "Member", a "Summary", or a filler: a "Member" without a name that continues a shallower
// node down to the full depth. Each has "unique_name", "checked", "axisindex" (the position of its element),
// "levelindex", "rangename" and "nodeid"; "memberleaf" marks the leaves of an element. A broken axis is one flat list
// without fillers, whose nodes name their row in one "AliasInfo" child for each element.
//
// Range names are made of the members' "local_id". It comes with the member list; where that has none, "error" stands
// in its place and the names do not tell the members apart.
#pragma once

#include <string_view>
#include <vector>

#include "shared/uMemberList.h"
#include "tablemodel/uSheetAxes.h"

namespace qv {

// The two ways to assemble the members: every combination, or only those that the sheet's cellset has data for.
XmlDocument BuildCrossJoinedAxis(const TSheetAxisCollection& axis);
XmlDocument BuildDataDrivenAxis(const TSheetAxisCollection& axis);

// The steps that take an element's member list to a tree of its own, with level summaries and at full depth.
XmlDocument MarkAxisIndexes(const TSheetAxisElement& element);
void HideDataMembers(const TSheetAxisElement& element, XmlNode list);
void PrepareElementMembers(const TSheetAxisElement& element, XmlNode list);
// Gives the number of levels copied.
int AppendNamedLevels(XmlNode document, XmlNode list);

void AddLevelSummaries(const TSheetAxisElement& element, XmlNode list);
// Sums each member that ends an element over the elements that follow.
void AddElementSummaries(const TSheetAxisCollection& axis, XmlNode document);
void AddGrandTotal(const TSheetAxisCollection& axis, XmlNode document);
bool IsGrandTotal(const TSheetAxisCollection& axis, XmlNode node);
// Removes the summaries below that node that cannot be counted or have nothing beside them.
void CleanUpSummaries(const TSheetAxisCollection& axis, XmlNode parent);
// Gives a node of a broken axis the unique name of its row in each element.
void AddAliasInfo(const TSheetAxisCollection& axis, XmlNode node, int elementIndex);

struct AxisPosition {
    int element = -1;
    int level = -1;
};

// One for each level of each element, of which one that ignores its hierarchy has a single one.
std::vector<AxisPosition> GetAxisPositions(const TSheetAxisCollection& axis);
AxisPosition GetPosition(XmlNode node);
void SetPosition(XmlNode node, AxisPosition position);
// Raises for a level that the axis lacks.
const TSummaryOptions& GetSummaryOptions(const TSheetAxisCollection& axis, AxisPosition position);
bool GoesFirst(const TSummaryOptions& options);

bool IsNamedMember(XmlNode node);
bool IsLeaf(XmlNode node);
XmlNode AppendFiller(XmlNode parent, std::wstring_view uniqueName);

// These give nodes in document order, as a list that stays whole while the tree is changed.
// The nodes directly under "Members" are at depth 0.
std::vector<XmlNode> GetNodesAtDepth(XmlNode document, int depth);
std::vector<XmlNode> GetMembersOfLevel(XmlNode document, int level);

template <class Predicate>
std::vector<XmlNode> FindTreeNodes(XmlNode document, Predicate matches) {
    const XmlNode members = GetMembersNode(document);
    std::vector<XmlNode> found;
    for (XmlNode node = members.first_child(); node; node = NextInSubtree(node, members)) {
        if (node.type() == pugi::node_element && matches(node)) {
            found.push_back(node);
        }
    }
    return found;
}

}  // namespace qv
