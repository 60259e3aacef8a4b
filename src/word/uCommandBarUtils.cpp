#include "word/uCommandBarUtils.h"

#include "platform/uGuard.h"
#include "platform/uRegistry.h"
#include "platform/uText.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

using office::CommandBar;
using office::CommandBarComboBox;

// Office gives and takes the text of a box only while that is enabled.
template <class Use>
void UseInfoBox(const word::Application& application, const std::wstring& tag, Use&& use) {
    Attempt([&] {
        const auto box =
            office::ViewAs<CommandBarComboBox>(FindControlByTag(FindCommandBar(application, kInfoBarName), tag));
        const Finally restore([&, enabled = box.Enabled()] { box.SetEnabled(enabled); });
        box.SetEnabled(true);
        use(box);
    });
}

// A key that exists gets the default of a value that it lacks.
std::wstring ReadToolBarValue(const std::wstring& name, const std::wstring& fallback = {}) {
    const auto key = RegistryKey::Open(HKEY_CURRENT_USER, ToolBarSettingsKey);
    if (!key) {
        return fallback;
    }
    if (auto value = key->ReadString(name)) {
        return *value;
    }
    key->WriteString(name, fallback);
    return fallback;
}

std::optional<int> ReadToolBarNumber(const std::wstring& name) {
    const std::wstring text = ReadToolBarValue(name);
    const auto number = ParseInt(text);
    if (!number && !text.empty()) {
        throw Error(name + L": " + StatusText(DISP_E_TYPEMISMATCH), DISP_E_TYPEMISMATCH);
    }
    return number;
}

void SaveBarPosition(const CommandBar& bar, const std::wstring& prefix) {
    Attempt([&] {
        const int left = bar.Left();
        const auto key = RegistryKey::Create(HKEY_CURRENT_USER, ToolBarSettingsKey);
        key.WriteString(prefix + L"_Left", std::to_wstring(left));
        key.WriteString(prefix + L"_Top", std::to_wstring(bar.Top()));
        key.WriteString(prefix + L"_RowIndex", std::to_wstring(bar.RowIndex()));
        key.WriteString(prefix + L"_Position", std::to_wstring(static_cast<int>(bar.Position())));
        key.WriteString(prefix + L"_Visible", BoolToText(bar.Visible()));
    });
}

void RestoreBarPosition(const CommandBar& bar, const std::wstring& prefix) {
    if (!bar) {
        return;
    }
    bar.SetVisible(false);
    if (const auto position = ReadToolBarNumber(prefix + L"_Position")) {
        bar.SetPosition(static_cast<office::BarPosition>(*position));
    }
    if (const auto row = ReadToolBarNumber(prefix + L"_RowIndex")) {
        bar.SetRowIndex(*row);
    }
    if (const auto top = ReadToolBarNumber(prefix + L"_Top")) {
        bar.SetTop(*top);
    }
    if (const auto left = ReadToolBarNumber(prefix + L"_Left")) {
        bar.SetLeft(*left);
    }
    bar.SetVisible(ReadToolBarValue(prefix + L"_Visible", L"true") == L"true");
}

}  // namespace

office::CommandBarPopup FindMenuPopup(const word::Application& application) {
    return ValueOr([&] { return application.CommandBars().ActiveMenuBar().FindPopup(kMenuPopupTag); });
}

CommandBar FindCommandBar(const word::Application& application, const std::wstring& name) {
    return ValueOr([&] { return application.CommandBars().Item(name); });
}

office::CommandBarControl FindControlByTag(const CommandBar& bar, const std::wstring& tag) {
    return ValueOr([&] { return bar.FindControl(tag); });
}

std::wstring GetLastRefreshText(const word::Application& application) {
    std::wstring text;
    UseInfoBox(application, kLastRefreshFieldTag, [&](const CommandBarComboBox& box) { text = box.Text(); });
    return text;
}

void SetLastRefreshText(const word::Application& application, const std::wstring& text) {
    UseInfoBox(application, kLastRefreshFieldTag, [&](const CommandBarComboBox& box) { box.SetText(text); });
}

void SetTaskText(const word::Application& application, const std::wstring& text) {
    UseInfoBox(application, kTaskFieldTag, [&](const CommandBarComboBox& box) { box.SetText(text); });
}

void RemoveDuplicateButtons(const CommandBar& bar, const std::set<int>& ids) {
    std::set<int> seen;
    for (const office::CommandBarControl& control : bar.Controls().All()) {
        Attempt([&] {
            if (control.Type() == office::ControlType::Button) {
                const int id = control.Id();
                if (ids.contains(id) && !seen.insert(id).second) {
                    control.Delete();
                }
            }
        });
    }
}

void ResetCommandBar(const word::Application& application, const std::wstring& name) {
    Attempt([&] { FindCommandBar(application, name).Reset(); });
}

void SaveToolBarPosition(const CommandBar& bar) {
    SaveBarPosition(bar, L"ToolBar");
}

void SaveStatusBarPosition(const CommandBar& bar) {
    SaveBarPosition(bar, L"StatusBar");
}

void RestoreToolBarPosition(const CommandBar& bar) {
    RestoreBarPosition(bar, L"ToolBar");
}

void RestoreStatusBarPosition(const CommandBar& bar) {
    RestoreBarPosition(bar, L"StatusBar");
}

}  // namespace qv
