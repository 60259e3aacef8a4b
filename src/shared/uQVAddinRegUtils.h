// The per-user settings.
// A reader never creates a key. When the key lacks the value, the reader writes its default there and gives it.
// A value of the wrong type raises. A writer creates the key, and is silent when it cannot.
#pragma once

#include <string>

#include "platform/uWin32.h"

namespace qv {

// Shared with the sibling Excel add-in.
inline constexpr const wchar_t* ExcelAddInKey = L"\\SOFTWARE\\Norvel\\QV\\ExcelAddIn";
inline constexpr const wchar_t* ConnectionKey = L"\\SOFTWARE\\Norvel\\QV\\ExcelAddIn\\Connection\\WebService";
inline constexpr const wchar_t* WordAddInKey = L"\\SOFTWARE\\Norvel\\QV\\WordAddIn";

bool ReadRegistryBool(const std::wstring& key, const std::wstring& name, bool fallback);
void WriteRegistryBool(const std::wstring& key, const std::wstring& name, bool value);
// A missing key gives the empty text, not the default.
std::wstring ReadRegistryString(const std::wstring& key, const std::wstring& name, const std::wstring& fallback);
void WriteRegistryString(const std::wstring& key, const std::wstring& name, const std::wstring& value);

bool IsLogEnabled();
// A prefix of file names: no separator is added after it.
std::wstring GetLogPath();
bool GetAutoCloseProcessForm();
void SetAutoCloseProcessForm(bool value);
bool GetRepositoryEnabled();
void SetRepositoryEnabled(bool value);
std::wstring GetRepositoryDir();
void SetRepositoryDir(const std::wstring& value);
// Protects worksheets and documents. Its default is not written back.
std::wstring SheetProtectionPassword();

// The string and integer values of one key, without its subkeys.
void CopyRegistryKey(const std::wstring& path, HKEY fromRoot, HKEY toRoot);
// Gives a user who has no settings those of the machine. A failure is never reported.
void CopyMachineSettingsToUser() noexcept;

}  // namespace qv
