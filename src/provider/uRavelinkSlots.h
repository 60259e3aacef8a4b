#pragma once

#include "contracts/uRavelinkTable.h"

namespace qv {

// The methods of IRavelink for a TRavelink_. No exception leaves them.
extern const RavelinkTable kRavelinkSlots;

}  // namespace qv
