// The standard controls, as values. Setting one from code sends no click or selection command; an edit's text does
// send EN_CHANGE.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/uWindow.h"

namespace qv {

using Edit = Window;

// An edit of several lines.
class Memo : public Window {
public:
    explicit Memo(Window window) : Window(window) {}

    // Any kind of line break starts a new line.
    void SetText(const std::wstring& text) const;
};

class CheckBox : public Window {
public:
    explicit CheckBox(Window window) : Window(window) {}

    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
};

// An up-down control with the styles UDS_AUTOBUDDY and UDS_SETBUDDYINT, together with the edit before it.
class SpinEdit {
public:
    SpinEdit(Window upDown, int least, int greatest, UINT step = 1);

    // Within the range, whatever was typed.
    int Value() const;
    void SetValue(int value) const { upDown_.Send(UDM_SETPOS32, 0, value); }
    void Enable(bool enabled) const;

private:
    Window upDown_;
    Window edit_;
    int least_;
    int greatest_;
};

class ComboBox : public Window {
public:
    explicit ComboBox(Window window) : Window(window) {}

    std::vector<std::wstring> Items() const;
    void SetItems(const std::vector<std::wstring>& items) const;
    // Gives the new item's index.
    int Add(const std::wstring& item) const { return static_cast<int>(Send(CB_ADDSTRING, 0, item.c_str())); }
    // Without regard to letter case; -1 when there is no such item.
    int IndexOf(const std::wstring& item) const;

    // -1 stands for no selection.
    int ItemIndex() const { return static_cast<int>(Send(CB_GETCURSEL)); }
    void SetItemIndex(int index) const { Send(CB_SETCURSEL, index); }
};

// A list view in report style. Rows are counted as they are shown.
class ListView : public Window {
public:
    explicit ListView(Window window) : Window(window) {}

    void AddColumn(const std::wstring& caption, int width) const;
    void SetColumnWidth(int column, int width) const { Send(LVM_SETCOLUMNWIDTH, column, width); }

    int Count() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
    void Clear() const { Send(LVM_DELETEALLITEMS); }
    // Gives the row's place, which a sorted list chooses itself. The image is one of the small image list.
    int AddRow(const std::vector<std::wstring>& cells, LPARAM data = 0, int image = I_IMAGENONE) const;
    std::wstring Cell(int row, int column) const;
    LPARAM Data(int row) const;

    std::optional<int> SelectedRow() const;
    // Also scrolls the row into view.
    void SelectRow(int row) const;
};

}  // namespace qv
