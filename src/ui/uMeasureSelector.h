#pragma once

#include <optional>

#include "ui/AddinMeasuresTree.h"

namespace qv {

// The dialog "Выбор меры". Nothing when the user cancelled, or was told that there is no measure to choose.
std::optional<CubeMeasure> ShowMeasureSelector(const TXMLCatalog& catalog, bool forResult);

}  // namespace qv
