#include "platform/uModule.h"

#include <atomic>

#include "platform/uError.h"

namespace qv {
namespace {

std::atomic<long> locks = 0;

}  // namespace

HINSTANCE ModuleHandle() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const wchar_t*>(&locks), &module);
    return module;
}

std::wstring ModulePath() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(ModuleHandle(), path.data(), kLongestPath));
    if (path.empty()) {
        ThrowLastError();
    }
    return path;
}

void ModuleLock::Acquire() {
    ++locks;
}

void ModuleLock::Release() {
    --locks;
}

bool ModuleLock::IsHeld() {
    return locks > 0;
}

}  // namespace qv
