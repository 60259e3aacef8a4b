// The DLL or program that this code is linked into.
#pragma once

#include <string>

#include "platform/uWin32.h"

namespace qv {

HINSTANCE ModuleHandle();
std::wstring ModulePath();

// While one exists, COM must not unload the library.
class ModuleLock {
public:
    ModuleLock() { Acquire(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock() { Release(); }

    static void Acquire();
    static void Release();
    static bool IsHeld();
};

}  // namespace qv
