/*
 * Finds controls by their ids among the windows of the calling thread and copies what they show.
 * ReadProcessWindow first makes the window catch up, then takes its state and lines into a report,
 * whose methods work on that copy alone.
 */
#include "support/uProcessWindow.h"

#include "platform/uControls.h"
#include "platform/uText.h"
#include "standins/tools/uToolsIds.h"

namespace qv::test {
namespace {

// That control of the thread's topmost window that has it.
HWND FindControl(int id) {
    struct Search {
        int id;
        HWND found = nullptr;

        static BOOL CALLBACK Visit(HWND window, LPARAM self) {
            auto& search = *reinterpret_cast<Search*>(self);
            search.found = GetDlgItem(window, search.id);
            // Returning false ends the enumeration at the first window that has the control. Going
            // on would let the next window overwrite the result with null.
            return search.found == nullptr;
        }
    } search{id};
    EnumThreadWindows(GetCurrentThreadId(), Search::Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

std::vector<std::wstring> ProcessReport::Texts(const std::wstring& state) const {
    std::vector<std::wstring> texts;
    for (const Line& line : lines) {
        if (line.state == state) {
            // The indent shows the nesting of operations; it is dropped here but kept by Text().
            texts.push_back(Trim(line.text));
        }
    }
    return texts;
}

std::wstring ProcessReport::Text() const {
    std::wstring text;
    for (const Line& line : lines) {
        text += line.text + L" [" + line.state + L"]\n";
    }
    return text;
}

ProcessReport ReadProcessWindow() {
    ProcessReport report;
    const ListView list{Window(FindControl(IDC_PROCESS_LINES))};
    // Without the list the report keeps its defaults: not open, no caption and no lines.
    if (list.Handle() != nullptr) {
        report.window = list.Parent();
        // The window takes in the latest lines at its next tick.
        report.window.Send(WM_TIMER);
        report.caption = report.window.Text();
        // The process counts as open for as long as its cancel button is disabled. Only after that
        // is the status text taken as the outcome.
        report.isOpen = !IsWindowEnabled(GetDlgItem(report.window.Handle(), IDCANCEL));
        report.outcome = report.isOpen ? L"" : Window(GetDlgItem(report.window.Handle(), IDC_PROCESS_STATUS)).Text();
        for (int row = 0; row < list.Count(); ++row) {
            report.lines.push_back({list.Cell(row, 0), list.Cell(row, 1)});
        }
    }
    return report;
}

std::optional<std::wstring> ReadOperationIndicator() {
    const HWND text = FindControl(IDC_OPERATION_TEXT);
    // An indicator with an empty text still gives a value; only a missing control gives nothing.
    return text == nullptr ? std::nullopt : std::optional(Window(text).Text());
}

}  // namespace qv::test
