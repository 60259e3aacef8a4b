#pragma once

#include <string>

#include "support/uSampleServer.h"

namespace qv::standin {

// Saves a budget report that has not been refreshed yet, with the workbook of its pasted sheet, in the current
// folder. Gives the document's path.
std::wstring WriteSampleReport(test::SampleServer& server);

}  // namespace qv::standin
