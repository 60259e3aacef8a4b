// The dialog in which the user chooses or defines the parameter of one element.
#pragma once

namespace qv {

class TSheetDimension;

// True when the user confirmed: the element is then bound, and every element of its parameter has the changes. The task
// is only read.
bool ShowParamProperties(TSheetDimension& element);

}  // namespace qv
