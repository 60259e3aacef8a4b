/*
 * Draws the state of a WordState and turns clicks and commands into calls on it. ShowState
 * rebuilds the menu, toolbars and page, and gives each command a number through CommandFor. A
 * number coming back from a menu or button is resolved by Run, which presses the control and then
 * rebuilds everything. Numbers are therefore valid only until the next ShowState. While a command
 * runs, isBusy_ holds off further commands and clicks on the page.
 */
#include "standins/word/uWordWindow.h"

#include "platform/uGuard.h"
#include "platform/uText.h"
#include "standins/word/uWordWindowIds.h"

namespace qv::standin {
namespace {

// Above the numbers that the dialog manager sends by itself.
constexpr int kFirstCommand = 100;

// Destroying a menu destroys its submenus too, so only the top one needs an owner. A menu attached
// to a window belongs to that window until it is replaced.
struct CloseMenu {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, CloseMenu>;

}  // namespace

WordWindow::WordWindow(WordPtr word)
    : Form(IDD_WORD_WINDOW, nullptr),
      word_(std::move(word)),
      toolbar_(Item(IDC_WORD_TOOLBAR)),
      page_(Item(IDC_WORD_PAGE)),
      pageEvents_(Item(IDC_WORD_PAGE)) {
    SetAnchor(toolbar_, Anchor::TopWide);
    SetAnchor(IDC_WORD_PAGE, Anchor::Fill);
    SetAnchor(IDC_WORD_BOXES, Anchor::BottomWide);
    // The toolbar must know the structure's size before any button is added. The bitmap width is 0
    // because the buttons have no pictures.
    toolbar_.Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    toolbar_.Send(TB_SETBITMAPSIZE, 0, MAKELPARAM(0, 16));

    // Only sets the flag that ends RunUntilClosed; the window itself lives as long as this object.
    OnMessage(WM_CLOSE, [this](const Message&) {
        isClosed_ = true;
        return 0;
    });
    OnMessage(WM_COMMAND, [this](const Message& message) {
        // The low word holds the command number for menus and toolbar buttons alike. Run ignores
        // numbers that it did not give out.
        Run(LOWORD(message.wParam));
        return 0;
    });
    pageEvents_.OnMessage(WM_LBUTTONDOWN, [this](const Message& message) {
        SetFocus(message.window);
        // A click during a command still takes the focus but does not move the cursor.
        if (!isBusy_) {
            word_->Click(page_.PositionAt(message.Point()));
            ShowState();
        }
        return 0;
    });
    pageEvents_.OnMessage(WM_RBUTTONUP, [this](const Message& message) {
        if (!isBusy_) {
            ShowContextMenu(message.Point());
        }
        return 0;
    });

    ShowState();
    CenterWindow(*this, nullptr);
    ShowWindow(Handle(), SW_SHOW);
    Item(IDC_WORD_PAGE).Focus();
}

void WordWindow::RunUntilClosed() {
    // A program may have changed Word since the window was made, so the view is refreshed first.
    ShowState();
    // GetMessageW gives 0 on WM_QUIT and -1 on failure, and both end the loop. Since isClosed_ is
    // not reset, a call after closing returns without waiting.
    for (MSG message; !isClosed_ && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void WordWindow::ShowState() {
    // Must come before the menu and toolbars are filled, as both append to this list and numbering
    // starts anew with it.
    commands_.clear();
    ShowMenuBar();
    ShowToolbars();
    const DocumentPtr document = word_->HasDocument() ? word_->ActiveDocument() : nullptr;
    SetText((document ? document->Name() + L" – " : L"") + L"макет Word");
    if (document) {
        page_.Show(document->story, document->selection.start);
    }
}

void WordWindow::ShowMenuBar() {
    // SetMenu does not destroy the menu that it replaces. The owner does so at the end of the
    // function, when the window no longer uses it.
    const OwnedMenu previous(GetMenu(Handle()));
    const HMENU menu = CreateMenu();
    FillMenu(menu, *word_->MenuBar());
    SetMenu(Handle(), menu);
}

void WordWindow::ShowToolbars() {
    // Removes the first button until the toolbar reports that none is left.
    while (toolbar_.Send(TB_DELETEBUTTON, 0) != FALSE) {
    }
    std::vector<std::wstring> boxes;
    for (const BarPtr& bar : word_->bars) {
        if (bar->kind != BarKind::Toolbar || !bar->visible) {
            continue;
        }
        for (const ControlPtr& control : bar->controls) {
            if (control->type == office::ControlType::Edit) {
                boxes.push_back(control->caption + L": " + control->text);
                continue;
            }
            // Office's pictures are not to be had, so every button shows its caption.
            TBBUTTON buttons[2]{};
            buttons[0].fsStyle = BTNS_SEP;
            buttons[1].iBitmap = I_IMAGENONE;
            buttons[1].idCommand = CommandFor(control);
            buttons[1].fsState = control->enabled ? TBSTATE_ENABLED : 0;
            buttons[1].fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
            buttons[1].iString = reinterpret_cast<INT_PTR>(control->caption.c_str());
            // The array holds a separator and the button. A control that begins a group sends
            // both; another sends only the second element.
            toolbar_.Send(TB_ADDBUTTONSW, control->beginsGroup ? 2 : 1, &buttons[control->beginsGroup ? 0 : 1]);
        }
    }
    Item(IDC_WORD_BOXES).SetText(Join(boxes, L"     |     "));
}

void WordWindow::FillMenu(HMENU menu, const BarState& bar) {
    for (const ControlPtr& control : bar.controls) {
        if (control->beginsGroup) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        }
        const UINT state = control->enabled ? MF_ENABLED : MF_GRAYED;
        if (control->submenu) {
            const HMENU submenu = CreatePopupMenu();
            AppendMenuW(menu, state | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), control->caption.c_str());
            // The submenu already belongs to its parent, so it needs no owner here and may be
            // filled after it is attached.
            FillMenu(submenu, *control->submenu);
        } else {
            AppendMenuW(menu, state, CommandFor(control), control->caption.c_str());
        }
    }
}

int WordWindow::CommandFor(const ControlPtr& control) {
    commands_.push_back(control);
    // The number is the index plus 100: the first control gets 100, the third 102. Run reverses
    // this.
    return kFirstCommand + static_cast<int>(commands_.size()) - 1;
}

void WordWindow::Run(int command) {
    if (command < kFirstCommand || command - kFirstCommand >= std::ssize(commands_)) {
        return;
    }
    // A copy of the pointer, because the ShowState that follows the command clears commands_ while
    // the control is still in use.
    const ControlPtr control = commands_[command - kFirstCommand];
    if (control->id == kExitControlId) {
        isClosed_ = true;
    } else if (control->id == kAboutControlId) {
        MessageBoxW(Handle(), L"Это не Word, а его макет для проверки надстройки. Текст в нем не редактируется.",
                    L"О программе", MB_ICONINFORMATION);
    } else if (!std::exchange(isBusy_, true)) {
        // An add-in lets messages run while it works, but Word takes no command before the last one has ended.
        const Finally done([this] {
            // Runs even when Press throws, so a failed command does not leave the window blocked.
            isBusy_ = false;
            ShowState();
        });
        word_->Press(control);
    }
}

void WordWindow::ShowContextMenu(POINT point) {
    const BarPtr bar = word_->RightClick(page_.PositionAt(point));
    // Must precede FillMenu: it clears commands_, which would make the numbers of the context menu
    // invalid. It also shows the new cursor position before the menu opens.
    ShowState();
    if (bar) {
        const OwnedMenu menu(CreatePopupMenu());
        FillMenu(menu.get(), *bar);
        // The click came in coordinates of the page, but TrackPopupMenu expects those of the
        // screen.
        ClientToScreen(Item(IDC_WORD_PAGE).Handle(), &point);
        // With TPM_RETURNCMD the number is returned and not sent as WM_COMMAND. A dismissed menu
        // gives 0, which Run ignores.
        Run(TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, Handle(), nullptr));
    }
}

}  // namespace qv::standin
