/*
 * Lists the cubes of a catalog with their measures and returns the measure behind the selected
 * item. Fill rebuilds the tree and measures_ together, and GetSelectedMeasure looks the selection
 * up in that map. The map points into the catalog, so the catalog must stay alive and unchanged
 * until the next Fill.
 */
#include "ui/AddinMeasuresTree.h"

namespace qv {
namespace {

const wchar_t* FormatMark(FormatKind format) {
    switch (format) {
        case FormatKind::Currency: return L" ($)";
        case FormatKind::Percent: return L" (%)";
        case FormatKind::Text: return L" (@)";
        default: return L"";
    }
}

}  // namespace

bool TAddinMeasuresTree::Fill(const TXMLCatalog& catalog, bool forResult) {
    const auto frozen = SuspendDrawing();
    Clear();
    measures_.clear();
    for (const TCube& cube : catalog.Cubes()) {
        const bool takesResults = cube.IsUsable() && cube.providerId == catalog.GetDefaultProviderId();
        // For a result, a cube must be usable and belong to the default provider; otherwise any
        // cube with measures is listed.
        if (cube.measures.empty() || (forResult && !takesResults)) {
            continue;
        }
        const std::wstring caption =
            catalog.HasSeveralProviders() ? L"[P_ID = " + cube.providerId + L"] " + cube.name + L")" : cube.name;
        const HTREEITEM parent = Add(nullptr, {caption, static_cast<int>(Icon::Cube)});
        for (const TMeasure& measure : cube.measures) {
            if (!forResult || !measure.IsExcludedType()) {
                const Icon icon = measure.IsExcludedType() ? Icon::ExcludedMeasure : Icon::Measure;
                const NewItem item{measure.name + FormatMark(measure.format), static_cast<int>(icon)};
                // Only measures enter the map, which is why a selected cube yields nothing.
                measures_[Add(parent, item)] = {&cube, &measure};
            }
        }
    }
    return FirstChild() != nullptr;
}

std::optional<CubeMeasure> TAddinMeasuresTree::GetSelectedMeasure() const {
    const auto found = measures_.find(Selected());
    return found != measures_.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace qv
