// The catalog's cubes with their measures.
#pragma once

#include <map>
#include <optional>

#include "model/uXMLCatalog.h"
#include "platform/uTreeView.h"
#include "ui/uIcons.h"

namespace qv {

struct CubeMeasure {
    const TCube* cube;
    const TMeasure* measure;
};

class TAddinMeasuresTree : public TreeView {
public:
    TAddinMeasuresTree(Window tree, const IconList& icons) : TreeView(tree) { SetImages(icons); }

    // For a calculation result, only what can be written back to. False when there is nothing to show.
    bool Fill(const TXMLCatalog& catalog, bool forResult);
    // Nothing while a cube is selected.
    std::optional<CubeMeasure> GetSelectedMeasure() const;

private:
    std::map<HTREEITEM, CubeMeasure> measures_;
};

}  // namespace qv
