/*
 * Answers modal dialogs from inside their own message loops. A hook catches each dialog window at
 * its creation and replaces its window procedure; that procedure posts a message to the driver in
 * charge once the dialog is shown, and the handler runs the matching script. A second message,
 * posted after the script, finds a dialog that is still open and cancels it. Hook and current
 * driver belong to one thread, so a driver must end on the thread that made it, and nested ones in
 * reverse order.
 */
#include "support/uDialogDriver.h"

#include <algorithm>

#include "platform/uError.h"
#include "platform/uText.h"

namespace qv::test {
namespace {

// Posted, so that they arrive inside the dialog's own message loop.
constexpr UINT kDialogShown = WM_APP;
constexpr UINT kScriptEnded = WM_APP + 1;

thread_local DialogDriver* inCharge = nullptr;

bool IsModal(HWND window) {
    return (GetWindowLongW(window, GWL_STYLE) & WS_POPUP) != 0 &&
           (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0;
}

}  // namespace

DialogDriver::DialogDriver()
    : mailbox_(CreateWindowExW(0, WC_STATICW, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)),
      events_(mailbox_),
      hook_(SetWindowsHookExW(WH_CBT, WatchWindows, nullptr, GetCurrentThreadId())),
      outer_(std::exchange(inCharge, this)) {
    events_.OnMessage(kDialogShown, [this](const Message& message) {
        const ShownDialog dialog(reinterpret_cast<HWND>(message.lParam));
        // The count tells showings of one window handle apart: a message from showing 1 is dropped
        // if the dialog has gone or the handle has reached showing 2.
        if (dialog.IsVisible() && showings_[dialog.Handle()] == message.wParam) {
            Drive(dialog);
            // Posted instead of checked at once, so that messages already queued by the script,
            // such as a close, are handled first.
            PostMessageW(message.window, kScriptEnded, message.wParam, message.lParam);
        }
        return 0;
    });
    events_.OnMessage(kScriptEnded, [this](const Message& message) {
        const ShownDialog dialog(reinterpret_cast<HWND>(message.lParam));
        if (dialog.IsVisible() && showings_[dialog.Handle()] == message.wParam) {
            Abandon(dialog, L"left open");
        }
        return 0;
    });
}

DialogDriver::~DialogDriver() {
    UnhookWindowsHookEx(hook_);
    inCharge = outer_;
    if (OnProblem) {
        std::ranges::for_each(TakeProblems(), OnProblem);
    }
}

// A hook on every message would be simpler, but under Wine it doubles what a window costs.
LRESULT DialogDriver::WatchWindows(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && HasClass(Window(window), L"#32770")) {
        // The hook runs before the window gets its first message, so WatchDialog misses none. It
        // passes everything on to DefDlgProcW, the standard procedure of this window class.
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchDialog));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT DialogDriver::WatchDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WINDOWPOSCHANGED && (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0 &&
        inCharge != nullptr && IsModal(dialog)) {
        PostMessageW(inCharge->mailbox_.Handle(), kDialogShown, ++inCharge->showings_[dialog],
                     reinterpret_cast<LPARAM>(dialog));
    }
    return DefDlgProcW(dialog, message, wParam, lParam);
}

void DialogDriver::Expect(const std::wstring& caption, Script script) {
    expected_.push_back({caption, std::move(script)});
}

void DialogDriver::ExpectMessage(const std::wstring& caption, const std::wstring& text, const std::wstring& button) {
    // The texts are captured by value because the script runs long after this call has returned.
    Expect(caption, [text, button](ShownDialog box) {
        if (!Contains(box.Text(), NormalizeLineBreaks(text))) {
            throw Error(L"expected the text \"" + text + L"\"");
        }
        // The first button of the error dialog only folds it.
        const auto buttons = box.Buttons();
        // For the buttons "Детально >>" and "OK" this presses the second. A box without buttons
        // makes at() raise, which Drive reports as a problem.
        box.Press(!button.empty() ? button : buttons.at(buttons.at(0).starts_with(L"Детально") ? 1 : 0));
    });
}

void DialogDriver::Drive(ShownDialog dialog) {
    const auto found = std::ranges::find(expected_, dialog.Caption(), &Expectation::caption);
    if (found == expected_.end()) {
        return Abandon(dialog, L"not expected");
    }
    const Script script = std::move(found->script);
    // Taken off the list before it runs, since the script may add expectations or open another
    // dialog with the same caption, which must not match this one again.
    expected_.erase(found);
    try {
        script(dialog);
    } catch (...) {
        Abandon(dialog, CurrentError().Message());
    }
}

void DialogDriver::Abandon(ShownDialog dialog, const std::wstring& problem) {
    // The caption and text are read before closing, while the window still exists.
    problems_.push_back(L"dialog \"" + dialog.Caption() + L"\": " + problem + L"; it says: " + dialog.Text());
    dialog.Close();
}

std::vector<std::wstring> DialogDriver::TakeProblems() {
    for (const Expectation& unmet : std::exchange(expected_, {})) {
        problems_.push_back(L"dialog \"" + unmet.caption + L"\": never shown");
    }
    return std::exchange(problems_, {});
}

}  // namespace qv::test
