/*
 * Fills a tree with the dimensions and hierarchies of one cube and turns the selection back into a
 * bracketed name. Load builds the items and records in nodes_ what stands behind them; the lookups
 * read that map, so they find nothing before Load has run. The map holds pointers into the cube,
 * which must therefore outlive their use. SplitName serves both the building and the naming, so
 * the groups in both agree.
 */
#include "ui/AddinDimensionsTree.h"

#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

struct DimensionName {
    std::wstring group;
    std::wstring display;
};

DimensionName SplitName(const std::wstring& name) {
    // Only the first "__" splits: "Geo__Region__Old" gives the group "Geo" and the display name
    // "Region__Old".
    const std::size_t at = name.find(L"__");
    return at == std::wstring::npos ? DimensionName{L"", name} : DimensionName{name.substr(0, at), name.substr(at + 2)};
}

}  // namespace

std::wstring HierarchyCaption(const THierarchy& hierarchy) {
    return hierarchy.name.empty() ? L"Иерархия по умолчанию" : hierarchy.name;
}

TSingleCubeDimTree::TSingleCubeDimTree(Window tree, const IconList& icons) : TBasicCheckTreeView(tree) {
    SetImages(icons);
}

bool TSingleCubeDimTree::Load(const TCube& cube, bool withRoot) {
    {
        const auto frozen = SuspendDrawing();
        Clear();
        nodes_.clear();
        const HTREEITEM root = withRoot ? Add(nullptr, {cube.name, static_cast<int>(Icon::Cube)}) : nullptr;
        // The empty group stands for the root, so dimensions without a prefix need no group item.
        // Without a root it is null, which puts them at the top level.
        std::map<std::wstring, HTREEITEM> groups{{L"", root}};
        for (const TDimension& dimension : cube.dimensions) {
            const auto [group, display] = SplitName(dimension.name);
            if (!groups.contains(group)) {
                groups[group] = Add(root, {group, static_cast<int>(Icon::Dimension)});
            }
            AddDimension(groups[group], display, dimension);
        }
        SortBelow(nullptr);
    }
    if (cube.dimensions.empty()) {
        return false;
    }
    if (withRoot) {
        Expand(FirstChild());
    }
    Select(FirstChild());
    return true;
}

void TSingleCubeDimTree::AddDimension(HTREEITEM parent, const std::wstring& text, const TDimension& dimension) {
    const HTREEITEM item = Add(parent, {.text = text,
                                        .image = static_cast<int>(Icon::Dimension),
                                        .stateImage = dimension.hierarchies.empty() ? kUnchecked : kNoBox});
    nodes_[item] = {&dimension};
    for (const THierarchy& hierarchy : dimension.hierarchies) {
        const NewItem child{
            .text = HierarchyCaption(hierarchy), .image = static_cast<int>(Icon::Hierarchy), .stateImage = kUnchecked};
        nodes_[Add(item, child)] = {&dimension, &hierarchy};
    }
}

void TSingleCubeDimTree::SortBelow(HTREEITEM parent) const {
    // The message sorts only the direct children of one item, hence the recursion. A null parent
    // means the top level.
    Send(TVM_SORTCHILDREN, FALSE, parent != nullptr ? parent : TVI_ROOT);
    for (HTREEITEM child = FirstChild(parent); child != nullptr; child = NextSibling(child)) {
        SortBelow(child);
    }
}

TSingleCubeDimTree::Node TSingleCubeDimTree::NodeOf(HTREEITEM item) const {
    const auto found = nodes_.find(item);
    return found != nodes_.end() ? found->second : Node();
}

HTREEITEM TSingleCubeDimTree::FindHierarchyNode(const std::wstring& dimensionName,
                                                const std::wstring& hierarchyName) const {
    for (const auto& [item, node] : nodes_) {
        // The dimension is compared by its full name, with the group prefix, and an unnamed
        // hierarchy is found by an empty name, not by its caption.
        if (node.hierarchy != nullptr && node.dimension->name == dimensionName &&
            node.hierarchy->name == hierarchyName) {
            return item;
        }
    }
    return nullptr;
}

HTREEITEM TSingleCubeDimTree::GetHierarchyNode() const {
    HTREEITEM item = Selected();
    // Follows first children down to a leaf, so the sorting in Load decides which hierarchy stands
    // for a group. Without a selection the result is null.
    while (item != nullptr && FirstChild(item) != nullptr) {
        item = FirstChild(item);
    }
    return item;
}

std::wstring TSingleCubeDimTree::GetSelectedName() const {
    // A dimension without hierarchies is a leaf itself, so its node has no hierarchy and the name
    // stays empty.
    const auto [dimension, hierarchy] = NodeOf(GetHierarchyNode());
    if (hierarchy == nullptr) {
        return L"";
    }
    const auto [group, display] = SplitName(dimension->name);
    return (group.empty() ? L"" : WrapInBrackets(group) + L".") + WrapInBrackets(display) + L"." +
           WrapInBrackets(HierarchyCaption(*hierarchy));
}

}  // namespace qv
