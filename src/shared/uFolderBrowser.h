#pragma once

#include <string>

#include "platform/uWin32.h"

namespace qv {

// The folder that the user picks in the shell's browser; empty when cancelled.
std::wstring BrowseForDirectory(HWND owner);

}  // namespace qv
