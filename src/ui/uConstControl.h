// The constant manager.
#pragma once

#include <optional>

namespace qv {

class TConst;
class TSheetInterface;

enum class ConstControlMode { Manage, Select };

struct ConstControlResult {
    // That of the selected row. Never null in selection mode.
    TConst* chosenConst = nullptr;
    // A placed constant was edited, so the constant indicators need a refresh.
    bool constsChanged = false;
};

// Changes the model in place, and on OK the task as well. After Cancel it gives nothing, and the model must not be
// saved.
std::optional<ConstControlResult> ShowConstControl(TSheetInterface& sheet, ConstControlMode mode);

}  // namespace qv
