// The modal dialog in which the user makes or changes one indicator.
#pragma once

#include <optional>

#include "platform/uWin32.h"

namespace qv {

class TSheetInterface;

// Edits the indicator at that index of the model's single cells, or adds one for -1. Gives the indicator's index;
// nothing when the user cancelled, and then neither the model nor the task has been touched.
std::optional<int> EditIndicator(TSheetInterface& model, int index, HWND parent);

}  // namespace qv
