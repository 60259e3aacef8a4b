// Windows made from the dialog templates of this module.
//
// A unit keeps its template in uName.rc, which includes "platform/uTemplates.h", and its numbers in uNameIds.h. All
// resources of a DLL share one space of numbers, so each template takes a hundred of its own: the first number names
// the template and the others its controls. 1000-1999 are for messages, managers and settings, 2000-2999 for the
// selection controls and the editor, and 3000-3099 for pasted sheets. 9000 and above are left to the programs that
// load these libraries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/uControls.h"
#include "platform/uSubclass.h"

namespace qv {

// The edges of a form that a control keeps its distance to. Without an anchor they are the top and the left one.
enum class Anchor { TopRight, BottomLeft, BottomRight, TopWide, BottomWide, LeftTall, Fill };

// A template's window: a page or panel (PANEL_STYLE) or a modeless window. It exists from construction, so a subclass
// can keep its controls in members (`Edit edName_{Item(IDC_NAME)};`) and set its handlers in its constructor.
class Form : public OwnedWindow, public Subclass {
public:
    Form(int templateId, HWND parent);

    // Raises when the template has no such control.
    Window Item(int id) const;
    // A size in dialog units.
    SIZE ToPixels(SIZE units) const;
    void SetClientSize(SIZE pixels) const;

    // From now on the control follows the form's size, starting from where both are now.
    void SetAnchor(Window control, Anchor anchor);
    void SetAnchor(int id, Anchor anchor) { SetAnchor(Item(id), anchor); }
    // Of the client area, in dialog units.
    void SetMinimumSize(SIZE units);
    void SetHint(Window control, const std::wstring& hint);

private:
    struct Anchored {
        Window control;
        Anchor anchor;
        RECT bounds;
        SIZE formSize;
    };

    void FollowAnchors() const;

    Subclass layout_;
    std::vector<Anchored> anchored_;
    std::optional<OwnedWindow> hints_;
};

// A modal dialog (DIALOG_STYLE or SIZABLE_DIALOG_STYLE). Enter presses the default button, Esc and the close button
// press IDCANCEL. IDOK and IDCANCEL end the dialog with their number until they are given other handlers.
class Dialog : public Form {
public:
    explicit Dialog(int templateId, HWND owner = HostWindow());

    // Shows the dialog over its owner, with the thread's other windows disabled, and gives the result of EndModal. The
    // focus starts on the given control, or on the first tab stop. The controls can still be read afterwards.
    int ShowModal(Window focus = {});
    void EndModal(int result);
    // Where on the screen the dialog is to open. A negative coordinate leaves it centred along that axis.
    void SetPosition(POINT position) { position_ = position; }

private:
    void Place(HWND owner) const;

    POINT position_{-1, -1};
    std::optional<int> result_;
};

}  // namespace qv
