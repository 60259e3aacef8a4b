// Keys and values of the registry. A path may begin with a backslash.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/uWin32.h"

namespace qv {

class RegistryKey {
public:
    // An existing key, writable where the user may write it; nothing when it is missing.
    static std::optional<RegistryKey> Open(HKEY root, const std::wstring& path);
    // The key, created when missing. Create raises where TryCreate gives nothing.
    static std::optional<RegistryKey> TryCreate(HKEY root, const std::wstring& path);
    static RegistryKey Create(HKEY root, const std::wstring& path);

    // Nothing for a missing value; a value of another type raises.
    std::optional<std::wstring> ReadString(const std::wstring& name) const;
    std::optional<int> ReadInt(const std::wstring& name) const;

    void WriteString(const std::wstring& name, const std::wstring& value) const;
    void WriteInt(const std::wstring& name, int value) const;

    // REG_SZ, REG_DWORD and so on; nothing for a missing value.
    std::optional<DWORD> TypeOf(const std::wstring& name) const;
    std::vector<std::wstring> ValueNames() const;
    std::vector<std::wstring> SubkeyNames() const;

private:
    struct Close {
        void operator()(HKEY key) const { RegCloseKey(key); }
    };

    explicit RegistryKey(HKEY key) : key_(key) {}
    void Write(const std::wstring& name, DWORD type, const void* data, std::size_t size) const;

    std::unique_ptr<std::remove_pointer_t<HKEY>, Close> key_;
};

// Removes a key with everything below it; a missing key is no error.
void DeleteRegistryTree(HKEY root, const std::wstring& path);

}  // namespace qv
