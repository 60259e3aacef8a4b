// MinGW's thread library imports GetTickCount64, and Windows XP refuses to load a DLL that does. It needs the
// function only for timed waits, which our libraries never make, so the import is answered here instead.
#include "platform/uWin32.h"

#ifndef _WIN64
namespace {

ULONGLONG WINAPI TickCount() {
    return GetTickCount();
}

}  // namespace

decltype(&TickCount) importedTickCount64 asm("__imp__GetTickCount64@0") = TickCount;
#endif
