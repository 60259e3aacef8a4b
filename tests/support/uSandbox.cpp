/*
 * Gives the process its own current folder, user profile and HKEY_CURRENT_USER for as long as a
 * Sandbox lives. The process id in the name keeps processes that run side by side apart.
 */
#include "support/uSandbox.h"

#include <filesystem>

#include "platform/uError.h"
#include "platform/uGuard.h"
#include "platform/uRegistry.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kSandboxesKey = L"Software\\Sandboxes\\";

void RemoveTraces(const std::wstring& name, const std::wstring& folder) {
    Attempt([&] { DeleteRegistryTree(HKEY_CURRENT_USER, kSandboxesKey + name); });
    Attempt([&] { fs::remove_all(folder); });
}

}  // namespace

Sandbox::Sandbox()
    : name_(L"sandbox-" + std::to_wstring(GetCurrentProcessId())),
      previousFolder_(fs::current_path()),
      folder_(fs::temp_directory_path() / name_) {
    // Wine gives the identifier of a process that crashed to the next one.
    RemoveTraces(name_, folder_);

    fs::create_directories(folder_);
    fs::current_path(folder_);
    SetEnvironmentVariableW(L"USERPROFILE", folder_.c_str());

    HKEY key = nullptr;
    Check(RegCreateKeyW(HKEY_CURRENT_USER, (kSandboxesKey + name_).c_str(), &key) == ERROR_SUCCESS ? S_OK : E_FAIL);
    RegOverridePredefKey(HKEY_CURRENT_USER, key);
    // The override holds its own copy of the handle, so this one can be closed.
    RegCloseKey(key);
}

Sandbox::~Sandbox() {
    // The override must end first, because the traces lie under the real key. The folder must be
    // left before it can be deleted, as Windows keeps a current folder in use.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    SetCurrentDirectoryW(previousFolder_.c_str());
    RemoveTraces(name_, folder_);
}

std::wstring SandboxPath(const std::wstring& name) {
    return fs::absolute(name);
}

}  // namespace qv::test
