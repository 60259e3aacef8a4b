#include "platform/uControls.h"

#include <algorithm>

#include "platform/uText.h"

namespace qv {

void Memo::SetText(const std::wstring& text) const {
    Window::SetText(ReplaceAll(NormalizeLineBreaks(text), L"\n", L"\r\n"));
}

SpinEdit::SpinEdit(Window upDown, int least, int greatest, UINT step)
    : upDown_(upDown), edit_(reinterpret_cast<HWND>(upDown.Send(UDM_GETBUDDY))), least_(least), greatest_(greatest) {
    upDown_.Send(UDM_SETRANGE32, least, greatest);
    const UDACCEL pace{0, step};
    upDown_.Send(UDM_SETACCEL, 1, &pace);
}

int SpinEdit::Value() const {
    return std::clamp(ParseInt(edit_.Text()).value_or(least_), least_, greatest_);
}

void SpinEdit::Enable(bool enabled) const {
    edit_.Enable(enabled);
    upDown_.Enable(enabled);
}

std::vector<std::wstring> ComboBox::Items() const {
    std::vector<std::wstring> items(Send(CB_GETCOUNT));
    for (size_t index = 0; index < items.size(); ++index) {
        items[index].resize(Send(CB_GETLBTEXTLEN, index));
        items[index].resize(Send(CB_GETLBTEXT, index, items[index].data()));
    }
    return items;
}

void ComboBox::SetItems(const std::vector<std::wstring>& items) const {
    Send(CB_RESETCONTENT);
    for (const std::wstring& item : items) {
        Add(item);
    }
}

int ComboBox::IndexOf(const std::wstring& item) const {
    const auto items = Items();
    const auto found = std::ranges::find_if(items, [&](const auto& other) { return EqualsIgnoringCase(other, item); });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void ListView::AddColumn(const std::wstring& caption, int width) const {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = width;
    column.pszText = const_cast<wchar_t*>(caption.c_str());
    Send(LVM_INSERTCOLUMNW, Header_GetItemCount(ListView_GetHeader(Handle())), &column);
}

int ListView::AddRow(const std::vector<std::wstring>& cells, LPARAM data, int image) const {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    item.iItem = Count();
    item.pszText = const_cast<wchar_t*>(cells.front().c_str());
    item.iImage = image;
    item.lParam = data;
    const auto row = static_cast<int>(Send(LVM_INSERTITEMW, 0, &item));
    for (item.iSubItem = 1; item.iSubItem < std::ssize(cells); ++item.iSubItem) {
        item.pszText = const_cast<wchar_t*>(cells[item.iSubItem].c_str());
        Send(LVM_SETITEMTEXTW, row, &item);
    }
    return row;
}

std::wstring ListView::Cell(int row, int column) const {
    // The control does not tell a text's length, only how much of it fitted.
    for (int room = 256;; room *= 4) {
        std::wstring text(room, L'\0');
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text.data();
        item.cchTextMax = room;
        text.resize(Send(LVM_GETITEMTEXTW, row, &item));
        if (std::ssize(text) < room - 1) {
            return text;
        }
    }
}

LPARAM ListView::Data(int row) const {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    Send(LVM_GETITEMW, 0, &item);
    return item.lParam;
}

std::optional<int> ListView::SelectedRow() const {
    const auto row = static_cast<int>(Send(LVM_GETNEXTITEM, -1, LVNI_SELECTED));
    return row < 0 ? std::nullopt : std::optional(row);
}

void ListView::SelectRow(int row) const {
    LVITEMW item{};
    item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    Send(LVM_SETITEMSTATE, row, &item);
    Send(LVM_ENSUREVISIBLE, row, FALSE);
}

}  // namespace qv
