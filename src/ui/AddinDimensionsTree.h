// The dimensions of one cube, grouped by the part of their names before "__", with a check box at each hierarchy.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "model/uXMLCatalog.h"
#include "shared/uBasicCheckTree.h"
#include "ui/uIcons.h"

namespace qv {

class TSingleCubeDimTree : public TBasicCheckTreeView {
public:
    // What an item names itself: a cube or a group has neither, and a dimension no hierarchy.
    struct Node {
        const TDimension* dimension = nullptr;
        const THierarchy* hierarchy = nullptr;
    };

    TSingleCubeDimTree(Window tree, const IconList& icons);

    // Sorts the items by text and selects the first. False for a cube without dimensions.
    bool Load(const TCube& cube, bool withRoot = false);

    Node NodeOf(HTREEITEM item) const;
    // Null when the cube has no such hierarchy.
    HTREEITEM FindHierarchyNode(const std::wstring& dimensionName, const std::wstring& hierarchyName) const;
    // The item that the selected one stands for: for a group or a dimension, its first hierarchy.
    HTREEITEM GetHierarchyNode() const;
    // "[group].[dimension].[hierarchy]"; empty unless the selection stands for a hierarchy.
    std::wstring GetSelectedName() const;

private:
    void AddDimension(HTREEITEM parent, const std::wstring& text, const TDimension& dimension);
    void SortBelow(HTREEITEM parent) const;

    std::map<HTREEITEM, Node> nodes_;
};

// An unnamed hierarchy gets a caption too.
std::wstring HierarchyCaption(const THierarchy& hierarchy);

}  // namespace qv
