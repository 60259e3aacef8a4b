// What the parameter manager and the constant manager share: a row of buttons over a list, in a sizable dialog.
#pragma once

#include <optional>
#include <string>

#include "platform/uDialog.h"
#include "ui/uIcons.h"

namespace qv {

// A push button with a picture at its left edge. The controls that Word 2002 uses show a picture or a caption, not
// both.
class GlyphButton : public Window {
public:
    GlyphButton(Window button, Icon glyph);

    void SetGlyph(Icon glyph);

private:
    IconHandle glyph_;
    Subclass events_;
};

class ManagerForm : public Dialog {
protected:
    // The minimum size is in dialog units.
    ManagerForm(int templateId, int listId, SIZE minimumSize);

    // The data of the selected row.
    std::optional<int> SelectedData() const;
    void SelectData(int data) const;
    static void GiveCommentHint(NMLVGETINFOTIPW& request, const std::wstring& comment);

    ListView list_;

private:
    IconList images_;
    IconHandle icon_ = MakeIcon(Icon::Window);
};

}  // namespace qv
