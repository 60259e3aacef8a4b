/*
 * Gives push buttons a picture beside their caption, and sets up the list, icons and anchors of a
 * manager dialog. GlyphButton lets the button draw itself and then paints over it. ManagerForm's
 * helpers identify a row by the number stored as its data, not by its position.
 */
#include "ui/uManagerForm.h"

namespace qv {

GlyphButton::GlyphButton(Window button, Icon glyph) : Window(button), glyph_(MakeIcon(glyph)), events_(button) {
    events_.OnMessage(WM_PAINT, [this](const Message& message) {
        // The button paints first, since it would otherwise cover the glyph.
        const LRESULT result = message.Default();
        const int pressed = (Send(BM_GETSTATE) & BST_PUSHED) != 0 ? 1 : 0;
        const HDC canvas = GetDC(Handle());
        // The glyph is centred vertically, at y = 3 in a button 22 pixels high, and moves one
        // pixel right and down while the button is pushed.
        DrawStateW(canvas, nullptr, nullptr, reinterpret_cast<LPARAM>(glyph_.get()), 0, ScaleToDpi(6) + pressed,
                   (ClientSize().cy - kSmallImageSize) / 2 + pressed, kSmallImageSize, kSmallImageSize,
                   DST_ICON | (IsEnabled() ? DSS_NORMAL : DSS_DISABLED));
        ReleaseDC(Handle(), canvas);
        return result;
    });
    // On these a button draws itself at once, without a WM_PAINT.
    for (const UINT id :
         {BM_SETSTATE, BM_SETSTYLE, WM_ENABLE, WM_SETTEXT, WM_SETFOCUS, WM_KILLFOCUS, WM_UPDATEUISTATE}) {
        events_.OnMessage(id, [this](const Message& message) {
            const LRESULT result = message.Default();
            // The WM_PAINT that this brings puts the glyph back over what the button has just
            // drawn.
            Invalidate();
            return result;
        });
    }
}

void GlyphButton::SetGlyph(Icon glyph) {
    glyph_ = MakeIcon(glyph);
    Invalidate();
}

ManagerForm::ManagerForm(int templateId, int listId, SIZE minimumSize) : Dialog(templateId), list_(Item(listId)) {
    // The window does not take the icon over, so icon_ keeps it alive.
    Send(WM_SETICON, ICON_SMALL, icon_.get());
    list_.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    list_.Send(LVM_SETIMAGELIST, LVSIL_SMALL, images_.Handle());
    SetMinimumSize(minimumSize);
    SetAnchor(list_, Anchor::Fill);
    SetAnchor(IDOK, Anchor::BottomRight);
    SetAnchor(IDCANCEL, Anchor::BottomRight);
}

std::optional<int> ManagerForm::SelectedData() const {
    const auto row = list_.SelectedRow();
    return row ? std::optional(static_cast<int>(list_.Data(*row))) : std::nullopt;
}

// If no row has the data, the selection stays as it was.
void ManagerForm::SelectData(int data) const {
    for (int row = 0; row < list_.Count(); ++row) {
        if (list_.Data(row) == data) {
            list_.SelectRow(row);
        }
    }
}

void ManagerForm::GiveCommentHint(NMLVGETINFOTIPW& request, const std::wstring& comment) {
    const std::wstring hint = comment.empty() ? L"Комментарий: отсутствует" : L"Комментарий: " + comment;
    // Cuts a long comment to the buffer's size, terminator included.
    lstrcpynW(request.pszText, hint.c_str(), request.cchTextMax);
}

}  // namespace qv
