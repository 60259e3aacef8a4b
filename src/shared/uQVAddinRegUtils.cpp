/*
 * Keeps the add-in settings in the registry under the current user, with typed getters and setters
 * over four shared read and write functions. Reading can also write: a value missing from an
 * existing key is stored with its fallback, so that it can be found and edited there. Writing
 * creates the key when needed. Settings made for the whole machine reach the user through a copy,
 * taken while the user has no Excel add-in key yet.
 */
#include "shared/uQVAddinRegUtils.h"

#include "platform/uGuard.h"
#include "platform/uRegistry.h"

namespace qv {

bool ReadRegistryBool(const std::wstring& key, const std::wstring& name, bool fallback) {
    if (const auto opened = RegistryKey::Open(HKEY_CURRENT_USER, key)) {
        if (const auto value = opened->ReadInt(name)) {
            return *value != 0;
        }
        // Reached when the key exists but gives no number under this name. A missing key is not
        // created by a read.
        opened->WriteInt(name, fallback ? 1 : 0);
    }
    return fallback;
}

void WriteRegistryBool(const std::wstring& key, const std::wstring& name, bool value) {
    if (const auto created = RegistryKey::TryCreate(HKEY_CURRENT_USER, key)) {
        created->WriteInt(name, value ? 1 : 0);
    }
}

std::wstring ReadRegistryString(const std::wstring& key, const std::wstring& name, const std::wstring& fallback) {
    const auto opened = RegistryKey::Open(HKEY_CURRENT_USER, key);
    if (!opened) {
        // Without the key the answer is an empty text; the fallback applies to a value missing
        // from an existing key.
        return {};
    }
    if (const auto value = opened->ReadString(name)) {
        return *value;
    }
    opened->WriteString(name, fallback);
    return fallback;
}

void WriteRegistryString(const std::wstring& key, const std::wstring& name, const std::wstring& value) {
    if (const auto created = RegistryKey::TryCreate(HKEY_CURRENT_USER, key)) {
        created->WriteString(name, value);
    }
}

bool IsLogEnabled() {
    return ReadRegistryBool(ExcelAddInKey, L"LogEnable", true);
}

std::wstring GetLogPath() {
    return ReadRegistryString(ExcelAddInKey, L"LogPath", L".\\");
}

bool GetAutoCloseProcessForm() {
    return ReadRegistryBool(ExcelAddInKey, L"AutoCloseProcessForm", false);
}

void SetAutoCloseProcessForm(bool value) {
    WriteRegistryBool(ExcelAddInKey, L"AutoCloseProcessForm", value);
}

bool GetRepositoryEnabled() {
    return ReadRegistryBool(WordAddInKey, L"IsRepositoryEnabled", false);
}

void SetRepositoryEnabled(bool value) {
    WriteRegistryBool(WordAddInKey, L"IsRepositoryEnabled", value);
}

std::wstring GetRepositoryDir() {
    return ReadRegistryString(WordAddInKey, L"RepositoryDir", L"C:\\");
}

void SetRepositoryDir(const std::wstring& value) {
    WriteRegistryString(WordAddInKey, L"RepositoryDir", value);
}

// A stored value goes before the built-in one, and unlike the other readers this one writes
// nothing back. A sheet must be unprotected with the value under which it was protected, so
// changing it affects sheets already protected.
std::wstring SheetProtectionPassword() {
    const auto key = RegistryKey::Open(HKEY_CURRENT_USER, ExcelAddInKey);
    const auto stored = key ? key->ReadString(L"SheetProtectionPassword") : std::nullopt;
    return stored.value_or(L"velmor.tq.zandrix");
}

void CopyRegistryKey(const std::wstring& path, HKEY fromRoot, HKEY toRoot) {
    const auto source = RegistryKey::Open(fromRoot, path);
    // Leaving before the target is created keeps an empty source from producing an empty key.
    if (!source || source->ValueNames().empty()) {
        return;
    }
    const auto target = RegistryKey::Create(toRoot, path);
    for (const std::wstring& name : source->ValueNames()) {
        const auto type = source->TypeOf(name);
        // Strings and double words are copied; values of other types and subkeys are left out.
        if (type == DWORD{REG_SZ}) {
            target.WriteString(name, source->ReadString(name).value_or(L""));
        } else if (type == DWORD{REG_DWORD}) {
            target.WriteInt(name, source->ReadInt(name).value_or(0));
        }
    }
}

void CopyMachineSettingsToUser() noexcept {
    Attempt([] {
        // An existing user key is left alone, so the user's own choices survive. This has to run
        // before a setter such as SetAutoCloseProcessForm, which would create the key and so rule
        // out the copy.
        if (!RegistryKey::Open(HKEY_CURRENT_USER, ExcelAddInKey)) {
            CopyRegistryKey(ExcelAddInKey, HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER);
        }
    });
}

}  // namespace qv
