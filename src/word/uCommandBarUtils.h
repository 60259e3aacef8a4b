// Finding the add-in's bars and controls again, and keeping the bars' places from one start of Word to the next.
// A search never raises: it gives a view of nothing.
#pragma once

#include <set>
#include <string>

#include "office/uWord.h"

namespace qv {

inline constexpr const wchar_t* kMenuPopupTag = L"{3A904FCD-CF93-4AE0-A02F-145CBD0087F8}";
inline constexpr const wchar_t* kInfoBarName = L"Информация о документе (Норвел)";
inline constexpr const wchar_t* kLastRefreshFieldTag = L"{5C457559-AF0B-4E6E-8321-2671787B8F0E}";
inline constexpr const wchar_t* kTaskFieldTag = L"{5C96BEC7-7BFE-456E-91C0-457CF1F5E067}";

office::CommandBarPopup FindMenuPopup(const word::Application& application);
office::CommandBar FindCommandBar(const word::Application& application, const std::wstring& name);
office::CommandBarControl FindControlByTag(const office::CommandBar& bar, const std::wstring& tag);

// The two boxes of the information bar, which stay disabled. A missing box and any error are ignored.
std::wstring GetLastRefreshText(const word::Application& application);
void SetLastRefreshText(const word::Application& application, const std::wstring& text);
void SetTaskText(const word::Application& application, const std::wstring& text);

// Of the buttons with one of these built-in Ids, only the first stays. An error on one control is ignored.
void RemoveDuplicateButtons(const office::CommandBar& bar, const std::set<int>& ids);
// Any error is ignored.
void ResetCommandBar(const word::Application& application, const std::wstring& name);

inline constexpr const wchar_t* ToolBarSettingsKey = L"\\SOFTWARE\\Norvel\\QV\\WordAddIn\\ToolBarSettings";

// Saving never raises. Restoring does nothing for no bar, and raises for a stored place that is no number.
void SaveToolBarPosition(const office::CommandBar& bar);
void SaveStatusBarPosition(const office::CommandBar& bar);
void RestoreToolBarPosition(const office::CommandBar& bar);
void RestoreStatusBarPosition(const office::CommandBar& bar);

}  // namespace qv
