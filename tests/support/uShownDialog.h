// A dialog on the screen, read and worked through window messages as a user would work it.
#pragma once

#include <string>
#include <vector>

#include "platform/uControls.h"

namespace qv::test {

// Controls are found on every visible page, by their caption without "&" and outer blanks. Whatever a user could not
// do raises: there is no such control or item, or it is hidden or disabled. An action returns when its handler has,
// so the dialogs that it opens have come and gone by then.
class ShownDialog : public Window {
public:
    explicit ShownDialog(HWND dialog) : Window(dialog) {}

    std::wstring Caption() const { return Window::Text(); }
    // The visible labels and read-only edits, joined by "\n": for a message box, its message.
    std::wstring Text() const;
    // The captions of the visible push buttons.
    std::vector<std::wstring> Buttons() const;

    // A button, check box or label.
    Window Control(const std::wstring& caption) const;
    // The control that follows a label or check box in the tab order.
    Window Field(const std::wstring& label) const;
    // By its number, visible or not.
    Window Item(int id) const;
    // The visible controls of a window class such as WC_TREEVIEWW, in tab order.
    std::vector<Window> ControlsOfClass(const std::wstring& className) const;

    void Press(const std::wstring& caption) const { Press(Control(caption)); }
    void Press(Window button) const;
    bool IsChecked(const std::wstring& caption) const { return CheckBox(Control(caption)).IsChecked(); }
    void Check(const std::wstring& caption, bool checked = true) const;
    // Replaces the text of an edit or of a combo box with an edit.
    void Type(const std::wstring& label, const std::wstring& text) const { Type(Field(label), text); }
    void Type(Window field, const std::wstring& text) const;
    // Drops a combo box down and picks an item.
    void Select(const std::wstring& label, const std::wstring& item) const { Select(Field(label), item); }
    void Select(Window comboBox, const std::wstring& item) const;

    // Of all visible tab controls.
    std::vector<std::wstring> Tabs() const;
    // False when the dialog kept the user on the present page.
    bool SelectTab(const std::wstring& caption) const;

    // The dialog's list view: each row as its cells joined by "|". A row is named by how that text begins.
    ListView List() const;
    std::vector<std::wstring> Rows() const;
    void SelectRow(const std::wstring& beginning) const;
    void DoubleClickRow(const std::wstring& beginning) const;
    std::wstring RowHint(const std::wstring& beginning) const;

    // A key such as VK_RETURN, VK_ESCAPE or VK_TAB, for the control that has the focus.
    void PressKey(UINT key) const;
    // The close button of the title bar.
    void Close() const { Send(WM_COMMAND, IDCANCEL); }

private:
    std::vector<Window> Controls() const;
    int FindRow(const std::wstring& beginning) const;
};

bool HasClass(Window window, const std::wstring& className);

}  // namespace qv::test
