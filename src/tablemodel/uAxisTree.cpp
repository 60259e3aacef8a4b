/*
 * Supplies the shared groundwork for the axis tree: positions, tests on nodes, fillers and lists
 * of nodes by depth. A position pairs an element with a level and is stored in two attributes of
 * the node. The lists are gathered before they are returned, so callers can insert or remove nodes
 * while looping over them.
 */
#include "tablemodel/uAxisTree.h"

namespace qv {

// The index in the result is the depth below "Members": elements with two levels and one level
// give (0,0), (0,1), (1,0). StampAxisIndexes and SummaryChains rely on this order.
std::vector<AxisPosition> GetAxisPositions(const TSheetAxisCollection& axis) {
    std::vector<AxisPosition> positions;
    for (int element = 0; element < axis.Count(); ++element) {
        for (int level = 0; level < axis.GetItem(element).GetLevelCount(); ++level) {
            positions.push_back({element, level});
        }
    }
    return positions;
}

// A missing or malformed index reads as -1, the same as in a default AxisPosition.
AxisPosition GetPosition(XmlNode node) {
    return {GetNodeAttributeInt(node, L"axisindex", -1), GetNodeAttributeInt(node, L"levelindex", -1)};
}

void SetPosition(XmlNode node, AxisPosition position) {
    SetNodeAttributeInt(node, L"axisindex", position.element);
    SetNodeAttributeInt(node, L"levelindex", position.level);
}

const TSummaryOptions& GetSummaryOptions(const TSheetAxisCollection& axis, AxisPosition position) {
    return axis.GetItem(position.element).levels.GetItem(position.level).summaryOptions;
}

bool GoesFirst(const TSummaryOptions& options) {
    return options.deployment == 1;
}

bool IsNamedMember(XmlNode node) {
    // The attribute only has to exist, so a member with an empty name still counts as named.
    return IsNamed(node, L"Member") && node.attribute(L"name");
}

bool IsLeaf(XmlNode node) {
    // Text and comments do not count as children, but any element does, "AliasInfo" included.
    return !node.find_child([](XmlNode child) { return child.type() == pugi::node_element; });
}

// Leaving out "name" is what makes the node a filler. It has no position yet: the caller sets one,
// or StampAxisIndexes does by depth.
XmlNode AppendFiller(XmlNode parent, std::wstring_view uniqueName) {
    const XmlNode filler = AppendChildElement(parent, L"Member");
    SetNodeAttribute(filler, L"unique_name", uniqueName);
    SetNodeAttributeBool(filler, L"checked", true);
    return filler;
}

std::vector<XmlNode> GetNodesAtDepth(XmlNode document, int depth) {
    std::vector<XmlNode> nodes{GetMembersNode(document)};
    // Depth 0 takes one step down from "Members" and depth 1 takes two. Below the bottom of the
    // tree the list is empty.
    for (int step = 0; step <= depth; ++step) {
        std::vector<XmlNode> children;
        for (const XmlNode parent : nodes) {
            std::ranges::copy_if(parent, std::back_inserter(children),
                                 [](XmlNode child) { return child.type() == pugi::node_element; });
        }
        nodes = std::move(children);
    }
    return nodes;
}

std::vector<XmlNode> GetMembersOfLevel(XmlNode document, int level) {
    std::vector<XmlNode> nodes = GetNodesAtDepth(document, level);
    // Filters the last depth only, so fillers below a summary are kept.
    std::erase_if(nodes, [](XmlNode node) { return !IsNamed(node, L"Member"); });
    return nodes;
}

}  // namespace qv
