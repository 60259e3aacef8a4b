#pragma once

#include <list>
#include <string>

#include "ui/uFilterChoices.h"

namespace qv {

// Why the ticked filters cannot be saved: one selects nothing, two share a hierarchy, or a parameter has more members
// than it allows. Empty when they can.
std::wstring FindFilterProblem(const std::list<TDimData>& hierarchies, const std::list<TParamData>& params);

}  // namespace qv
