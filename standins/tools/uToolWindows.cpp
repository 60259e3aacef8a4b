/*
 * Shows a running process in a list that asks for its rows as it draws them, straight from the
 * log. ShowLog marks the window as behind, and CatchUp gives the list its new row count, either at
 * once or when the timer fires. Painting is forced at those moments, since the work may let no
 * messages run. Finish brings in the last lines, stops the timer and enables the button that hides
 * the window. The simpler window shows one text and repaints at each change.
 */
#include "standins/tools/uToolWindows.h"

#include <algorithm>

#include "platform/uText.h"
#include "standins/tools/uToolsIds.h"

namespace qv::standin {
namespace {

// A refresh adds hundreds of lines a second, and showing each would take longer than the work.
constexpr DWORD kPaintInterval = 250;
constexpr UINT_PTR kCatchUpTimer = 1;
constexpr int kStateColumnUnits = 66;

const wchar_t* StateText(LineState state) {
    switch (state) {
        case LineState::Running: return L"Выполняется";
        case LineState::Done: return L"Выполнено";
        case LineState::Failed: return L"Не выполнено";
        case LineState::Info: return L"Информация";
        case LineState::Warning: return L"Предупреждение";
        case LineState::Error: break;
    }
    return L"Ошибка";
}

}  // namespace

ToolWindow::ToolWindow(int templateId, HWND parent) : Form(templateId, HostWindow(parent)) {}

void ToolWindow::Appear() const {
    if (const HWND owner = GetWindow(Handle(), GW_OWNER)) {
        CenterWindow(*this, owner);
        Show();
        PaintNow();
    }
}

void ToolWindow::PaintNow() const {
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

OperationWindow::OperationWindow(HWND parent) : ToolWindow(IDD_OPERATION, parent) {
    Appear();
}

void OperationWindow::SetCaption(const std::wstring& caption) const {
    Item(IDC_OPERATION_TEXT).SetText(caption);
    PaintNow();
}

ProcessWindow::ProcessWindow(HWND parent, const std::wstring& caption, const ProcessLog& log)
    : ToolWindow(IDD_PROCESS, parent),
      log_(log),
      lines_(Item(IDC_PROCESS_LINES)),
      progress_(Item(IDC_PROCESS_PROGRESS)),
      lineEvents_(lines_) {
    SetText(caption);
    Item(IDC_PROCESS_STATUS).SetText(caption + L"...");
    Item(IDCANCEL).Enable(false);
    lines_.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    lines_.AddColumn(L"Операция", 0);
    lines_.AddColumn(L"Состояние", ToPixels({kStateColumnUnits, 0}).cx);
    FitColumns();

    SetMinimumSize({220, 130});
    SetAnchor(IDC_PROCESS_STATUS, Anchor::TopWide);
    SetAnchor(lines_, Anchor::Fill);
    SetAnchor(IDC_PROCESS_LINE_TEXT, Anchor::BottomWide);
    SetAnchor(progress_, Anchor::BottomWide);
    SetAnchor(IDCANCEL, Anchor::BottomRight);

    OnMessage(WM_SIZE, [this](const Message& message) {
        const LRESULT result = message.Default();
        FitColumns();
        return result;
    });
    OnClick(IDCANCEL, [this] { Close(); });
    OnNotify<NMLVDISPINFOW>(IDC_PROCESS_LINES, LVN_GETDISPINFOW, [this](auto& request) { GiveCell(request.item); });
    OnNotify<NMLVCUSTOMDRAW>(IDC_PROCESS_LINES, NM_CUSTOMDRAW, [this](auto& draw) { return ColourLine(draw); });
    OnNotify(IDC_PROCESS_LINES, LVN_ITEMCHANGED, [this](NMHDR&) {
        const auto row = lines_.SelectedRow();
        Memo(Item(IDC_PROCESS_LINE_TEXT)).SetText(row ? log_.Lines().at(*row).text : L"");
    });
    // The host's message loop does not give a foreign window the keys of a dialog.
    lineEvents_.OnMessage(WM_KEYDOWN, [this](const Message& message) {
        if (message.wParam == VK_ESCAPE || message.wParam == VK_RETURN) {
            Close();
        }
        return message.Default();
    });
    // For the lines that came too soon after others, should the host let messages run while it waits.
    OnMessage(WM_TIMER, [this](const Message&) {
        CatchUp();
        return 0;
    });
    SetTimer(Handle(), kCatchUpTimer, kPaintInterval, nullptr);
    Appear();
}

void ProcessWindow::GiveCell(LVITEMW& cell) {
    if ((cell.mask & LVIF_TEXT) != 0 && cell.iItem < std::ssize(log_.Lines())) {
        const ProcessLine& line = log_.Lines()[cell.iItem];
        // Each level indents by four spaces, so depth 2 starts after eight. Line breaks become
        // spaces to keep the row on one line; the field below the list gets the selected line's
        // own text.
        cellText_ = cell.iSubItem == 0
                        ? std::wstring(4 * line.depth, L' ') + ReplaceAll(NormalizeLineBreaks(line.text), L"\n", L" ")
                        : StateText(line.state);
        cell.pszText = cellText_.data();
    }
}

LRESULT ProcessWindow::ColourLine(NMLVCUSTOMDRAW& draw) const {
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT || draw.nmcd.dwItemSpec >= log_.Lines().size()) {
        // At the first drawing stage this answer asks the list to notify for each row as well;
        // without it the colours below would not be set.
        return CDRF_NOTIFYITEMDRAW;
    }
    const LineState state = log_.Lines()[draw.nmcd.dwItemSpec].state;
    if (state == LineState::Error || state == LineState::Failed) {
        draw.clrText = RGB(192, 0, 0);
    } else if (state == LineState::Warning) {
        draw.clrText = RGB(160, 96, 0);
    }
    return CDRF_DODEFAULT;
}

void ProcessWindow::FitColumns() const {
    const RECT list = lines_.Bounds();
    // The text column gets what the state column and a vertical scroll bar leave, less four units
    // to spare, so that no horizontal bar is needed.
    lines_.SetColumnWidth(
        0, list.right - list.left - ToPixels({kStateColumnUnits + 4, 0}).cx - GetSystemMetrics(SM_CXVSCROLL));
}

void ProcessWindow::ShowLog() {
    isBehind_ = true;
    // The difference of unsigned ticks stays right when GetTickCount wraps round to 0. With the
    // last update at 1000, a call at 1100 only leaves the mark and one at 1250 updates at once.
    if (GetTickCount() - caughtUpAt_ >= kPaintInterval) {
        CatchUp();
    }
}

void ProcessWindow::SetProgress(int current, int total) {
    // The figure is only stored here and shown by a later CatchUp. 1 of 3 gives 33, a total of 0
    // gives 0, and a current above the total stops at 100.
    percent_ = total > 0 ? std::clamp(MulDiv(current, 100, total), 0, 100) : 0;
}

void ProcessWindow::CatchUp() {
    if (std::exchange(isBehind_, false)) {
        lines_.Send(LVM_SETITEMCOUNT, log_.Lines().size(), LVSICF_NOSCROLL);
        lines_.Send(LVM_ENSUREVISIBLE, lines_.Count() - 1, FALSE);
        progress_.Send(PBM_SETPOS, percent_);
        PaintNow();
        caughtUpAt_ = GetTickCount();
    }
}

void ProcessWindow::Finish(const std::wstring& outcome) {
    Item(IDC_PROCESS_STATUS).SetText(outcome);
    Item(IDCANCEL).Enable(true);
    KillTimer(Handle(), kCatchUpTimer);
    percent_ = 100;
    // CatchUp does nothing unless the mark is set, and the bar has to reach 100 even when no line
    // is new.
    isBehind_ = true;
    CatchUp();
    const auto& lines = log_.Lines();
    const auto firstError = std::ranges::find(lines, LineState::Error, &ProcessLine::state);
    if (firstError != lines.end()) {
        // This comes after CatchUp because the list must already know the row. The change
        // notification then puts the full error text into the field below.
        lines_.SelectRow(static_cast<int>(firstError - lines.begin()));
    }
}

void ProcessWindow::Close() const {
    // Escape and Return lead here even while the button is disabled, so an open log keeps the
    // window up.
    if (!log_.IsOpen()) {
        Show(false);
    }
}

}  // namespace qv::standin
