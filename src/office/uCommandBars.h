// Office's menus, toolbars and context menus.
#pragma once

#include "office/uOfficeViews.h"

namespace qv::office {

enum class ControlType { Button = 1, Edit = 2, Popup = 10 };
enum class BarPosition { Top = 1, Floating = 4 };
enum class ButtonStyle { Icon = 1, Caption = 2, IconAndCaption = 3 };
enum class ComboStyle { Label = 1 };

class CommandBarControl : public Automation {
public:
    ControlType Type() const { return Get<ControlType>(L"Type"); }
    int Id() const { return Get<int>(L"Id"); }
    std::wstring Tag() const { return Get<std::wstring>(L"Tag"); }
    void SetTag(const std::wstring& tag) const { Put(L"Tag", tag); }
    void SetCaption(const std::wstring& caption) const { Put(L"Caption", caption); }
    void SetBeginGroup(bool begins) const { Put(L"BeginGroup", begins); }
    bool Enabled() const { return Get<bool>(L"Enabled"); }
    void SetEnabled(bool enabled) const { Put(L"Enabled", enabled); }
    void SetVisible(bool visible) const { Put(L"Visible", visible); }
    // For this session only: no template remembers it.
    void Delete() const { Call(L"Delete", true); }
};

class CommandBarButton : public CommandBarControl {
public:
    static constexpr IID kInterface = OfficeInterface(0x000C030E);

    void SetFaceId(int face) const { Put(L"FaceId", face); }
    void SetStyle(ButtonStyle style) const { Put(L"Style", style); }
    std::wstring HelpFile() const { return Get<std::wstring>(L"HelpFile"); }
    void SetHelpFile(const std::wstring& text) const { Put(L"HelpFile", text); }
};

class CommandBarComboBox : public CommandBarControl {
public:
    static constexpr IID kInterface = OfficeInterface(0x000C030C);

    void SetStyle(ComboStyle style) const { Put(L"Style", style); }
    void SetWidth(int width) const { Put(L"Width", width); }
    // Both raise while the box is disabled.
    std::wstring Text() const { return Get<std::wstring>(L"Text"); }
    void SetText(const std::wstring& text) const { Put(L"Text", text); }
};

class CommandBarControls;

class CommandBarPopup : public CommandBarControl {
public:
    static constexpr IID kInterface = OfficeInterface(0x000C030A);

    CommandBarControls Controls() const;
};

// A new control goes before the one at the given position, which may be one past the last.
class CommandBarControls : public Collection<CommandBarControl> {
public:
    CommandBarButton AddButton(const std::wstring& parameter, int before) const;
    CommandBarPopup AddPopup(const std::wstring& parameter, int before) const;
    // These vanish when the program ends.
    CommandBarPopup AddTemporaryPopup(int before) const;
    CommandBarComboBox AddTemporaryEdit(const std::wstring& parameter, int before) const;
    // A copy of the built-in button with that Id, as the last control.
    CommandBarButton AddTemporaryCopy(int builtInId) const;
};

class CommandBar : public Automation {
public:
    CommandBarControls Controls() const { return Get<CommandBarControls>(L"Controls"); }
    // Both search the submenus too, and give a view of nothing when there is no such control.
    CommandBarControl FindControl(const std::wstring& tag) const;
    CommandBarPopup FindPopup(const std::wstring& tag) const;

    bool Visible() const { return Get<bool>(L"Visible"); }
    void SetVisible(bool visible) const { Put(L"Visible", visible); }
    BarPosition Position() const { return Get<BarPosition>(L"Position"); }
    void SetPosition(BarPosition position) const { Put(L"Position", position); }
    int RowIndex() const { return Get<int>(L"RowIndex"); }
    void SetRowIndex(int row) const { Put(L"RowIndex", row); }
    int Left() const { return Get<int>(L"Left"); }
    void SetLeft(int left) const { Put(L"Left", left); }
    int Top() const { return Get<int>(L"Top"); }
    void SetTop(int top) const { Put(L"Top", top); }

    // Takes a built-in bar back to its built-in controls.
    void Reset() const { Call(L"Reset"); }
    void Delete() const { Call(L"Delete"); }
};

class CommandBars : public Collection<CommandBar> {
public:
    CommandBar ActiveMenuBar() const { return Get<CommandBar>(L"ActiveMenuBar"); }
    // A toolbar that starts hidden and vanishes when the program ends. A name that is taken raises.
    CommandBar AddTemporary(const std::wstring& name, BarPosition position) const {
        return Call<CommandBar>(L"Add", name, position, false, true);
    }
};

}  // namespace qv::office
