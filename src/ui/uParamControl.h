// The parameter manager, in which the user binds filters to parameters.
#pragma once

namespace qv {

class TSheetInterface;

// Changes the model in place. True for OK: the task has got the parameters, and the caller saves the model. Otherwise
// the model must not be saved; what "Применить" saved stays.
bool ShowParamControl(TSheetInterface& sheet);

}  // namespace qv
