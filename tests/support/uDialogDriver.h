// Scripts the modal dialogs of this thread, whichever module shows them.
//
//     DialogDriver dialogs;
//     dialogs.Expect(L"Управление константами", [&](ShownDialog manager) {
//         manager.SelectRow(L"Курс|");
//         dialogs.ExpectMessage(L"Подтверждение", L"Удалить константу?", L"Да");
//         manager.Press(L"Удалить константу");
//         manager.Press(L"ОК");
//     });
//     RunTheCommand();
#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/uSubclass.h"
#include "support/uShownDialog.h"

namespace qv::test {

// Nothing waits for a person while a driver lives. These are problems, and the dialog is then cancelled: one that was
// not expected, a script that raises, and a script that leaves its dialog open. So is an expectation that stays unmet.
// A modal dialog is a pop-up dialog window that is no tool window. Of several drivers the latest is in charge.
class DialogDriver {
public:
    using Script = std::function<void(ShownDialog)>;

    DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;
    ~DialogDriver();

    // The script runs once, inside the next dialog with this caption that no earlier expectation takes.
    void Expect(const std::wstring& caption, Script script);
    // A box whose text contains the given one. Without a button's caption its first button is pressed.
    void ExpectMessage(const std::wstring& caption, const std::wstring& text, const std::wstring& button = L"");

    // One line for each problem so far; they and the unmet expectations are then forgotten.
    std::vector<std::wstring> TakeProblems();

    // Gets the problems that a driver still has when it ends. In a test program it fails the test.
    static inline std::function<void(const std::wstring&)> OnProblem;

private:
    struct Expectation {
        std::wstring caption;
        Script script;
    };

    static LRESULT CALLBACK WatchWindows(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WatchDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void Drive(ShownDialog dialog);
    void Abandon(ShownDialog dialog, const std::wstring& problem);

    OwnedWindow mailbox_;
    Subclass events_;
    HHOOK hook_;
    DialogDriver* outer_;
    std::list<Expectation> expected_;
    std::vector<std::wstring> problems_;
    // How often each window has been shown, to tell a dialog that was left open from one that is shown again.
    std::map<HWND, WPARAM> showings_;
};

}  // namespace qv::test
