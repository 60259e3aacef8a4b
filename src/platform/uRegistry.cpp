#include "platform/uRegistry.h"

#include <cwchar>

#include "platform/uError.h"

namespace qv {
namespace {

constexpr DWORD kLongestName = 16384;

const wchar_t* Relative(const std::wstring& path) {
    return path.c_str() + (path.starts_with(L'\\') ? 1 : 0);
}

void RequireType(bool matches, const std::wstring& name) {
    if (!matches) {
        throw Error(L"Invalid data type for '" + name + L"'");
    }
}

template <class ReadName>
std::vector<std::wstring> ListNames(ReadName readName) {
    std::vector<std::wstring> names;
    std::wstring buffer(kLongestName, L'\0');
    for (DWORD index = 0, length = kLongestName; readName(index, buffer.data(), &length) == ERROR_SUCCESS; ++index) {
        names.push_back(buffer.substr(0, length));
        length = kLongestName;
    }
    return names;
}

}  // namespace

std::optional<RegistryKey> RegistryKey::Open(HKEY root, const std::wstring& path) {
    for (const REGSAM access : {KEY_READ | KEY_WRITE, KEY_READ}) {
        if (HKEY key = nullptr; RegOpenKeyExW(root, Relative(path), 0, access, &key) == ERROR_SUCCESS) {
            return RegistryKey(key);
        }
    }
    return std::nullopt;
}

std::optional<RegistryKey> RegistryKey::TryCreate(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(root, Relative(path), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return RegistryKey(key);
}

RegistryKey RegistryKey::Create(HKEY root, const std::wstring& path) {
    auto key = TryCreate(root, path);
    if (!key) {
        throw Error(L"Failed to create key " + path, E_ACCESSDENIED);
    }
    return std::move(*key);
}

std::optional<std::wstring> RegistryKey::ReadString(const std::wstring& name) const {
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(key_.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    RequireType(type == REG_SZ || type == REG_EXPAND_SZ, name);

    // The stored text need not end with a terminator.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    const LSTATUS status =
        RegQueryValueExW(key_.get(), name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size);
    Check(HRESULT_FROM_WIN32(status));
    text.resize(std::wcslen(text.c_str()));
    return text;
}

std::optional<int> RegistryKey::ReadInt(const std::wstring& name) const {
    int value = 0;
    DWORD type = REG_NONE;
    DWORD size = sizeof value;
    const LSTATUS status =
        RegQueryValueExW(key_.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    if (status == ERROR_FILE_NOT_FOUND) {
        return std::nullopt;
    }
    RequireType(status == ERROR_SUCCESS && type == REG_DWORD, name);
    return value;
}

void RegistryKey::WriteString(const std::wstring& name, const std::wstring& value) const {
    Write(name, REG_SZ, value.c_str(), (value.size() + 1) * sizeof(wchar_t));
}

void RegistryKey::WriteInt(const std::wstring& name, int value) const {
    Write(name, REG_DWORD, &value, sizeof value);
}

std::optional<DWORD> RegistryKey::TypeOf(const std::wstring& name) const {
    DWORD type = REG_NONE;
    if (RegQueryValueExW(key_.get(), name.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return type;
}

std::vector<std::wstring> RegistryKey::ValueNames() const {
    return ListNames([this](DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumValueW(key_.get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::vector<std::wstring> RegistryKey::SubkeyNames() const {
    return ListNames([this](DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumKeyExW(key_.get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

void RegistryKey::Write(const std::wstring& name, DWORD type, const void* data, std::size_t size) const {
    if (RegSetValueExW(key_.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size)) !=
        ERROR_SUCCESS) {
        throw Error(L"Failed to set data for '" + name + L"'");
    }
}

void DeleteRegistryTree(HKEY root, const std::wstring& path) {
    const auto key = RegistryKey::Open(root, path);
    if (!key) {
        return;
    }
    for (const std::wstring& subkey : key->SubkeyNames()) {
        DeleteRegistryTree(root, path + L'\\' + subkey);
    }
    const LSTATUS status = RegDeleteKeyW(root, Relative(path));
    Check(HRESULT_FROM_WIN32(status));
}

}  // namespace qv
