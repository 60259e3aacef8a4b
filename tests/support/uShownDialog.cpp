#include "support/uShownDialog.h"

#include <algorithm>
#include <array>

#include "platform/uError.h"
#include "platform/uText.h"

namespace qv::test {
namespace {

LONG StyleOf(Window window) {
    return GetWindowLongW(window.Handle(), GWL_STYLE);
}

std::wstring CaptionOf(Window control) {
    return Trim(ReplaceAll(control.Text(), L"&", L""));
}

// As a click would: the control must be within reach, and takes the focus.
void Reach(Window control) {
    for (Window window = control; (StyleOf(window) & WS_CHILD) != 0; window = window.Parent()) {
        if (!window.IsVisible() || !window.IsEnabled()) {
            throw Error(L"control " + std::to_wstring(control.Id()) + L" \"" + CaptionOf(control) +
                        L"\" is hidden or disabled");
        }
    }
    // Windows leaves the focus where it was when another tab is clicked.
    if ((StyleOf(control) & WS_TABSTOP) != 0 && !HasClass(control, WC_TABCONTROLW)) {
        control.Focus();
    }
}

void Command(Window control, UINT code) {
    control.Parent().Send(WM_COMMAND, MAKEWPARAM(control.Id(), code), control.Handle());
}

template <class Notification = NMHDR>
LRESULT Notify(Window control, UINT code, Notification notification = {}) {
    reinterpret_cast<NMHDR&>(notification) = {control.Handle(), static_cast<UINT_PTR>(control.Id()), code};
    return control.Parent().Send(WM_NOTIFY, control.Id(), &notification);
}

std::vector<std::wstring> TabsOf(Window tabs) {
    std::vector<std::wstring> captions;
    for (int index = 0; index < tabs.Send(TCM_GETITEMCOUNT); ++index) {
        std::array<wchar_t, 128> caption{};
        TCITEMW tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = caption.data();
        tab.cchTextMax = caption.size();
        tabs.Send(TCM_GETITEMW, index, &tab);
        captions.emplace_back(caption.data());
    }
    return captions;
}

void CollectControls(HWND parent, std::vector<Window>& controls) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        controls.emplace_back(child);
        if (!HasClass(Window(child), WC_COMBOBOXW)) {
            CollectControls(child, controls);
        }
    }
}

}  // namespace

bool HasClass(Window window, const std::wstring& className) {
    std::array<wchar_t, 64> name{};
    GetClassNameW(window.Handle(), name.data(), name.size());
    return EqualsIgnoringCase(name.data(), className);
}

std::vector<Window> ShownDialog::Controls() const {
    std::vector<Window> controls;
    CollectControls(Handle(), controls);
    return controls;
}

std::vector<Window> ShownDialog::ControlsOfClass(const std::wstring& className) const {
    auto controls = Controls();
    std::erase_if(controls, [&](Window control) { return !control.IsVisible() || !HasClass(control, className); });
    return controls;
}

std::wstring ShownDialog::Text() const {
    std::vector<std::wstring> texts;
    for (const Window control : Controls()) {
        const bool isLabel = HasClass(control, WC_STATICW) && (StyleOf(control) & SS_TYPEMASK) != SS_ICON;
        const bool isReadOnly = HasClass(control, WC_EDITW) && (StyleOf(control) & ES_READONLY) != 0;
        if (control.IsVisible() && (isLabel || isReadOnly) && !control.Text().empty()) {
            texts.push_back(NormalizeLineBreaks(control.Text()));
        }
    }
    return Join(texts, L"\n");
}

std::vector<std::wstring> ShownDialog::Buttons() const {
    std::vector<std::wstring> captions;
    for (const Window button : ControlsOfClass(WC_BUTTONW)) {
        const LONG type = StyleOf(button) & BS_TYPEMASK;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW) {
            captions.push_back(CaptionOf(button));
        }
    }
    return captions;
}

Window ShownDialog::Control(const std::wstring& caption) const {
    for (const wchar_t* className : {WC_BUTTONW, WC_STATICW}) {
        for (const Window control : ControlsOfClass(className)) {
            if (CaptionOf(control) == Trim(caption)) {
                return control;
            }
        }
    }
    throw Error(L"no control \"" + caption + L"\"");
}

Window ShownDialog::Field(const std::wstring& label) const {
    return Window(GetWindow(Control(label).Handle(), GW_HWNDNEXT));
}

Window ShownDialog::Item(int id) const {
    const auto controls = Controls();
    const auto found = std::ranges::find(controls, id, &Window::Id);
    return found != controls.end() ? *found : throw Error(L"no control " + std::to_wstring(id));
}

void ShownDialog::Press(Window button) const {
    Reach(button);
    if ((StyleOf(button) & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
        CheckBox(button).SetChecked(!CheckBox(button).IsChecked());
    }
    Command(button, BN_CLICKED);
}

void ShownDialog::Check(const std::wstring& caption, bool checked) const {
    if (IsChecked(caption) != checked) {
        Press(caption);
    }
}

void ShownDialog::Type(Window field, const std::wstring& text) const {
    Reach(field);
    const Window edit = HasClass(field, WC_COMBOBOXW) ? Window(GetWindow(field.Handle(), GW_CHILD)) : field;
    if (!HasClass(edit, WC_EDITW) || (StyleOf(edit) & ES_READONLY) != 0) {
        throw Error(L"control " + std::to_wstring(field.Id()) + L" takes no text");
    }
    edit.Send(EM_SETSEL, 0, -1);
    edit.Send(EM_REPLACESEL, TRUE, text.c_str());
}

void ShownDialog::Select(Window comboBox, const std::wstring& item) const {
    Reach(comboBox);
    Command(comboBox, CBN_DROPDOWN);
    const int index = ComboBox(comboBox).IndexOf(item);
    if (index < 0) {
        throw Error(L"no item \"" + item + L"\" among: " + Join(ComboBox(comboBox).Items(), L", "));
    }
    ComboBox(comboBox).SetItemIndex(index);
    for (const UINT code : {CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}) {
        Command(comboBox, code);
    }
}

std::vector<std::wstring> ShownDialog::Tabs() const {
    std::vector<std::wstring> captions;
    for (const Window tabs : ControlsOfClass(WC_TABCONTROLW)) {
        std::ranges::copy(TabsOf(tabs), std::back_inserter(captions));
    }
    return captions;
}

bool ShownDialog::SelectTab(const std::wstring& caption) const {
    for (const Window tabs : ControlsOfClass(WC_TABCONTROLW)) {
        const auto captions = TabsOf(tabs);
        if (const auto found = std::ranges::find(captions, caption); found != captions.end()) {
            Reach(tabs);
            if (Notify(tabs, TCN_SELCHANGING) != 0) {
                return false;
            }
            tabs.Send(TCM_SETCURSEL, found - captions.begin());
            Notify(tabs, TCN_SELCHANGE);
            return true;
        }
    }
    throw Error(L"no tab \"" + caption + L"\"");
}

ListView ShownDialog::List() const {
    const auto controls = Controls();
    const auto found = std::ranges::find_if(controls, [](Window control) { return HasClass(control, WC_LISTVIEWW); });
    return found != controls.end() ? ListView(*found) : throw Error(L"no list");
}

std::vector<std::wstring> ShownDialog::Rows() const {
    const ListView list = List();
    std::vector<std::wstring> rows;
    for (int row = 0; row < list.Count(); ++row) {
        std::vector<std::wstring> cells;
        for (int column = 0; column < Header_GetItemCount(ListView_GetHeader(list.Handle())); ++column) {
            cells.push_back(list.Cell(row, column));
        }
        rows.push_back(Join(cells, L"|"));
    }
    return rows;
}

int ShownDialog::FindRow(const std::wstring& beginning) const {
    const auto rows = Rows();
    const auto found = std::ranges::find_if(rows, [&](const std::wstring& row) { return row.starts_with(beginning); });
    return found != rows.end() ? static_cast<int>(found - rows.begin())
                               : throw Error(L"no row \"" + beginning + L"\" among: " + Join(rows, L"; "));
}

void ShownDialog::SelectRow(const std::wstring& beginning) const {
    Reach(List());
    List().SelectRow(FindRow(beginning));
}

void ShownDialog::DoubleClickRow(const std::wstring& beginning) const {
    SelectRow(beginning);
    NMITEMACTIVATE click{};
    click.iItem = FindRow(beginning);
    Notify(List(), NM_DBLCLK, click);
}

std::wstring ShownDialog::RowHint(const std::wstring& beginning) const {
    std::array<wchar_t, INFOTIPSIZE> hint{};
    NMLVGETINFOTIPW request{};
    request.pszText = hint.data();
    request.cchTextMax = hint.size();
    request.iItem = FindRow(beginning);
    Notify(List(), LVN_GETINFOTIPW, request);
    return hint.data();
}

void ShownDialog::PressKey(UINT key) const {
    for (const UINT id : {WM_KEYDOWN, WM_KEYUP}) {
        MSG message{};
        message.hwnd = IsChild(Handle(), GetFocus()) ? GetFocus() : Handle();
        message.message = id;
        message.wParam = key;
        IsDialogMessageW(Handle(), &message);
    }
}

}  // namespace qv::test
