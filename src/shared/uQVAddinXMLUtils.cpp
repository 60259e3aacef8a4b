// The operations that reshape one member list.
#include "shared/uQVAddinXMLUtils.h"

#include <vector>

namespace qv {
namespace {

// A copy of the list of children, which stays whole while they are moved or removed.
std::vector<XmlNode> ChildrenOf(XmlNode node) {
    return {node.begin(), node.end()};
}

// Gives whether a checked member lies below the node.
bool PackBelow(XmlNode node, bool onlyUninfluenced) {
    // Works from the leaves up: a child is judged after its own subtree is packed, so an unchecked
    // member stays as long as it leads to a checked one. With A unchecked over B checked, the call
    // for A gives true and A is kept.
    bool checkedBelow = false;
    for (XmlNode child : ChildrenOf(node)) {
        const bool isMember = IsNamed(child, L"Member");
        if (isMember && GetInfluence(child) == Influence::Exclude) {
            // Emptied and unchecked before the recursion, an excluded member becomes a candidate
            // for removal. With onlyUninfluenced it still stays, as its influence is not 0, and
            // the exclusion is not lost.
            child.remove_children();
            SetNodeAttributeBool(child, L"checked", false);
        }
        if (PackBelow(child, onlyUninfluenced) || (isMember && IsChecked(child))) {
            checkedBelow = true;
        } else if (IsUnchecked(child) && (!onlyUninfluenced || HasAttributeValue(child, L"influence", L"0"))) {
            node.remove_child(child);
        }
    }
    return checkedBelow;
}

void SetFlag(XmlNode member, const wchar_t* name, bool value) {
    // Absence stands for false.
    member.remove_attribute(name);
    if (value) {
        SetNodeAttribute(member, name, L"true");
    }
}

// Gives whether an unchecked member lies below the node.
bool UpdateFlagsFrom(XmlNode node) {
    bool hasElements = false;
    bool uncheckedChild = false;
    bool uncheckedDeeper = false;
    for (const XmlNode child : node.children()) {
        hasElements |= child.type() == pugi::node_element;
        uncheckedChild |= IsUnchecked(child);
        // The |= does not short-circuit, so the flags of the whole subtree are renewed even after
        // an unchecked member is found.
        uncheckedDeeper |= UpdateFlagsFrom(child);
    }
    if (IsNamed(node, L"Member")) {
        // A node without child elements gets neither flag. Where P has a checked child C and C an
        // unchecked child G, P gets "allchildrenchecked" but not "alldescendantschecked".
        SetFlag(node, L"allchildrenchecked", hasElements && !uncheckedChild);
        SetFlag(node, L"alldescendantschecked", hasElements && !uncheckedChild && !uncheckedDeeper);
    }
    return uncheckedChild || uncheckedDeeper;
}

// The children of `node` are of the level `depth`; what survives below excluded ones goes to `receiver`.
void LiftKeptLevels(XmlNode node, XmlNode receiver, std::size_t depth, const std::vector<bool>& kept) {
    // The receiver can be this very node: survivors appended to it must not be met again and
    // judged at this depth.
    for (const XmlNode child : ChildrenOf(node)) {
        if (depth < kept.size() && kept[depth]) {
            LiftKeptLevels(child, child, depth + 1, kept);
            continue;
        }
        // The deeper levels are settled first, so what remains in the child is kept and moves up
        // whole. With levels kept, excluded, kept and A over B over C, C moves from B to A and B
        // goes. Depths past the end of `kept` count as excluded.
        LiftKeptLevels(child, receiver, depth + 1, kept);
        while (const XmlNode survivor = child.first_child()) {
            receiver.append_move(survivor);
        }
        node.remove_child(child);
    }
}

void AppendFlat(XmlNode node, XmlNode checkedAncestor, XmlNode members) {
    if (IsChecked(node)) {
        XmlNode flat = AppendChildElement(members, node.name());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            flat.append_copy(attribute);
        }
        for (const XmlNode aliases : node.children(L"AliasInfo")) {
            flat.append_copy(aliases);
        }
        if (checkedAncestor) {
            SetNodeAttribute(flat, L"parentun", checkedAncestor.attribute(L"unique_name").value());
        }
        // The parameter is a copy, so the new ancestor holds for this subtree and not for the
        // siblings.
        checkedAncestor = node;
    }
    for (const XmlNode child : node.children()) {
        AppendFlat(child, checkedAncestor, members);
    }
}

}  // namespace

void PackSelection(XmlNode list, bool onlyUninfluenced) {
    PackBelow(GetMembersNode(list), onlyUninfluenced);
}

void UpdateCheckedFlags(XmlNode list) {
    UpdateFlagsFrom(GetMembersNode(list));
}

XmlNode ClearInfluences(XmlNode list) {
    const XmlNode root = list.child(L"function_result");
    XmlNode influences = root.child(L"Influences");
    influences.remove_children();
    return influences ? influences : AppendChildElement(root, L"Influences");
}

void StoreInfluences(XmlNode list) {
    // Clearing first keeps a second call from listing the entries twice.
    const XmlNode influences = ClearInfluences(list);
    ForEachMember(GetMembersNode(list), [&](XmlNode member) {
        if (const Influence influence = GetInfluence(member); influence != Influence::None) {
            const XmlNode entry = AppendChildElement(influences, L"Influence");
            SetNodeAttributeInt(entry, L"type", static_cast<int>(influence));
            SetNodeAttribute(entry, L"unique_name", member.attribute(L"unique_name").value());
        }
    });
}

void ResetSelection(XmlNode list) {
    ForEachMember(GetMembersNode(list), [](XmlNode member) {
        SetNodeAttribute(member, L"checked", L"false");
        SetNodeAttribute(member, L"influence", L"0");
        SetNodeAttribute(member, L"underinfluence", L"0");
    });
}

void ApplyLevelStates(XmlNode list) {
    XmlNode levels = GetLevelsNode(list);
    std::vector<bool> kept;
    for (const XmlNode level : ChildrenOf(levels)) {
        // Removed levels are recorded too, so that the index in `kept` stays the depth in the
        // unchanged member tree.
        kept.push_back(GetNodeAttributeInt(level, L"levelstate") != 0);
        if (!kept.back()) {
            levels.remove_child(level);
        }
    }
    LiftKeptLevels(GetMembersNode(list), GetMembersNode(list), 0, kept);
}

void FlattenSelection(XmlNode list) {
    XmlNode levels = GetLevelsNode(list);
    while (const XmlNode further = levels.child(L"Level").next_sibling(L"Level")) {
        levels.remove_child(further);
    }
    XmlNode members = GetMembersNode(list);
    // The flat copies go to the end of the element being walked, so the walk needs a list taken
    // beforehand. A top member is removed after its subtree is copied. A checked over B unchecked
    // over C checked gives A and C side by side, C with A's unique name in "parentun".
    for (const XmlNode top : ChildrenOf(members)) {
        AppendFlat(top, {}, members);
        members.remove_child(top);
    }
}

}  // namespace qv
