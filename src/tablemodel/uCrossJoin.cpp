// Each element's member list becomes a tree of its own, and the trees are joined into every combination.
#include <unordered_set>

#include "platform/uError.h"
#include "shared/uQVAddinXMLUtils.h"
#include "tablemodel/uAxisTree.h"

namespace qv {
namespace {

void MarkLeaves(const TSheetAxisElement& element, XmlNode list) {
    // A flat list knows its former hierarchy only by the parents that its members name.
    std::unordered_set<std::wstring_view> parents;
    // Flattening leaves a former parent without children, so being childless does not prove a
    // leaf: if B names A in parentun, B can be marked and A cannot.
    if (element.IsFlattened()) {
        ForEachMember(GetMembersNode(list), [&](XmlNode member) {
            if (const pugi::xml_attribute parent = member.attribute(L"parentun")) {
                parents.insert(parent.value());
            }
        });
    }
    const int index = element.GetIndex();
    ForEachMember(GetMembersNode(list), [&](XmlNode member) {
        if (IsLeaf(member) && !parents.contains(UniqueNameOf(member))) {
            SetNodeAttributeInt(member, L"memberleaf", index);
        }
    });
}

// Hangs a chain of fillers below the leaf, one for each level it is short of, all bearing its
// unique name. With four levels, a leaf at depth 1 arrives with position.level 2 and gets fillers
// for levels 2 and 3.
void PadLeaf(XmlNode leaf, AxisPosition position, int levelCount) {
    const int memberLeaf = GetNodeAttributeInt(leaf, L"memberleaf", -1);
    XmlNode filler = leaf;
    for (; position.level < levelCount; ++position.level) {
        filler = AppendFiller(filler, UniqueNameOf(leaf));
        SetNodeAttributeBool(filler, L"checked", IsChecked(leaf));
        SetPosition(filler, position);
        if (IsNamed(leaf, L"Summary")) {
            SetNodeAttributeInt(filler, L"SummaryDummy", 1);
        }
        if (memberLeaf >= 0) {
            SetNodeAttributeInt(filler, L"memberleaf", memberLeaf);
        }
    }
    // Only the deepest filler, the new end of the branch, takes over pk_id, or the text null when
    // the leaf has none.
    SetNodeAttribute(filler, L"pk_id", GetNodeAttributeDef(leaf, L"pk_id", L"null"));
}

void PadToDepth(XmlNode list, int elementIndex) {
    const int levelCount = static_cast<int>(std::ranges::distance(GetLevelsNode(list).children()));
    // The last depth needs no padding and is left out. Fillers added at one depth turn up again at
    // the next, but there they already have a child, so no branch is padded twice.
    for (int depth = 0; depth + 1 < levelCount; ++depth) {
        for (const XmlNode node : GetNodesAtDepth(list, depth)) {
            if (IsLeaf(node)) {
                PadLeaf(node, {elementIndex, depth + 1}, levelCount);
            }
        }
    }
}

// A summary goes on through the element on its all member, and every other leaf gets the element's whole tree.
void CrossJoin(XmlNode document, XmlNode list, const TSheetAxisElement& element) {
    const int levelCount = AppendNamedLevels(document, list);
    const std::wstring allMember = element.GetAllMember();
    const int index = element.GetIndex();
    // The leaves are gathered before the first append, so the copies are not extended by the
    // element they belong to. Three ordinary leaves joined with a tree of four leaves give twelve.
    for (XmlNode leaf : FindTreeNodes(document, IsLeaf)) {
        if (!IsSummaryNode(leaf)) {
            for (const XmlNode member : GetMembersNode(list).children()) {
                leaf.append_copy(member);
            }
            continue;
        }
        for (int level = 0; level < levelCount; ++level) {
            leaf = AppendFiller(leaf, allMember);
            SetPosition(leaf, {index, level});
            SetNodeAttributeInt(leaf, L"SummaryDummy", 1);
        }
    }
}

}  // namespace

XmlDocument MarkAxisIndexes(const TSheetAxisElement& element) {
    XmlDocument list = element.GetAxisMembers();
    if (!GetMembersNode(NodeOf(list))) {
        throw Error(L"Нет элементов измерения " + element.GetDisplayName());
    }
    const int index = element.GetIndex();
    for (int level = 0; level < element.levels.Count(); ++level) {
        for (const XmlNode node : GetNodesAtDepth(*list, level)) {
            SetPosition(node, {index, level});
        }
    }
    return list;
}

void HideDataMembers(const TSheetAxisElement& element, XmlNode list) {
    for (int index = 0; const TSheetLevel& level : element.levels) {
        for (const XmlNode member : GetMembersOfLevel(list, index++)) {
            if (!IsDataMember(member)) {
                continue;
            }
            XmlNode parent = member.parent();
            if (level.IsNotDeployed()) {
                parent.remove_child(member);
                continue;
            }
            // Moving the member to the end of the same parent changes its place among its siblings
            // but not its level.
            if (level.deployment == DataMemberDeployment::Last && !GetNodeAttribute(member, L"local_id").empty()) {
                parent.append_move(member);
            }
            if (level.useCustomDMTitle) {
                SetNodeAttribute(member, L"name", FillTitle(level.customDMTitle, GetNodeAttribute(parent, L"name")));
            }
        }
    }
}

// The order of the steps matters: leaves are marked before the level summaries exist, so
// MarkLeaves cannot mark those, and padding comes last so that short branches ending in a summary
// reach full depth too.
void PrepareElementMembers(const TSheetAxisElement& element, XmlNode list) {
    if (element.IsFlattened()) {
        FlattenSelection(list);
    }
    PackSelection(list, false);
    MarkLeaves(element, list);
    if (!element.GetAxis().broken && !element.ignoreHierarchy) {
        AddLevelSummaries(element, list);
    }
    PadToDepth(list, element.GetIndex());
}

// Levels without a name are skipped and not counted, and CrossJoin sizes a summary's chain of
// fillers by this count.
int AppendNamedLevels(XmlNode document, XmlNode list) {
    const std::vector<XmlNode> levels = SelectNodeList(list, L"function_result/Levels/Level[@name]");
    for (const XmlNode level : levels) {
        GetLevelsNode(document).append_copy(level);
    }
    return static_cast<int>(levels.size());
}

// Each element hangs below the leaves of those before it, so the order of the axis is the order of
// depth. The first list becomes the document itself, levels included, and an empty axis gives a
// null document.
XmlDocument BuildCrossJoinedAxis(const TSheetAxisCollection& axis) {
    XmlDocument document;
    for (const TSheetAxisElement& element : axis) {
        XmlDocument list = MarkAxisIndexes(element);
        HideDataMembers(element, *list);
        PrepareElementMembers(element, *list);
        if (document) {
            CrossJoin(*document, *list, element);
        } else {
            document = std::move(list);
        }
    }
    return document;
}

}  // namespace qv
