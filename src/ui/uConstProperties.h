// The dialog with the name, value and description of one constant.
#pragma once

namespace qv {

class TConst;
class TSheetInterface;

// True when the user accepted. It changes the constant alone: neither the task nor the indicators that show it.
bool ShowConstProperties(TSheetInterface& sheet, TConst& constant);

}  // namespace qv
