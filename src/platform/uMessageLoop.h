#pragma once

namespace qv {

// Lets the thread's pending window messages run. Events of the host can arrive during this call.
void ProcessMessages();

}  // namespace qv
