// The indicator editor's page "Фильтры": hierarchies and parameters to tick, and the members of the one in hand.
#pragma once

#include <string>

#include "ui/AddinDimensionsTree.h"
#include "ui/AddinMembersTree.h"
#include "ui/uFilterChoices.h"

namespace qv {

class FiltersPage : public Form {
public:
    FiltersPage(HWND parent, TSheetInterface& model);

    // Another cube starts with no filter ticked.
    void SetCube(const TCube& cube);
    // Ticks the filters of an indicator whose cube is in the catalog, and tells the user when their members cannot be
    // fetched. Such a filter is saved as it was. One whose hierarchy has left the cube is dropped, after a warning.
    void Load(const TSheetSingleCell& cell);
    // The page has come into view.
    void Activate();

    // Why the filters cannot be saved; empty when they can.
    std::wstring FindProblem();
    void Save(TSheetSingleCell& cell);

private:
    void ShowChoices();
    TDimData* HierarchyOf(HTREEITEM item);
    TParamData* ParamOf(HTREEITEM item) const;
    void DimTreeChange();
    void ParamTreeChange();
    void Enter(const TBasicCheckTreeView& tree);
    void ShowMembers(TDimData* data, bool readOnly);
    void TickShownFilter() const;

    FilterChoices choices_;
    const TCube* cube_ = nullptr;
    // The tree whose selection the members tree follows; none while the page fills itself.
    const TBasicCheckTreeView* leader_ = nullptr;
    const TDimData* shown_ = nullptr;

    IconList icons_;
    TSingleCubeDimTree dimTree_;
    TBasicCheckTreeView paramTree_;
    TAddinMembersTree memTree_;
    Window sbDimension_;
    // Last, so that it goes first: destroying the members tree can hand the focus to one of the other trees.
    Subclass treeEvents_{Window(Handle())};
};

}  // namespace qv
