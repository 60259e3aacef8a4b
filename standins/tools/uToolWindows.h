// The two windows of the tools library. Neither is modal, takes the focus or lets messages run, so neither waits for a
// click or brings the host's events into the middle of its work. While the host shows no window they stay hidden.
#pragma once

#include <string>

#include "platform/uDialog.h"
#include "standins/tools/uProcessLog.h"

namespace qv::standin {

class ToolWindow : public Form {
public:
    ToolWindow(int templateId, HWND parent);

protected:
    void Appear() const;
    void PaintNow() const;
};

class OperationWindow : public ToolWindow {
public:
    explicit OperationWindow(HWND parent);

    void SetCaption(const std::wstring& caption) const;
};

class ProcessWindow : public ToolWindow {
public:
    // The log must outlive the window.
    ProcessWindow(HWND parent, const std::wstring& caption, const ProcessLog& log);

    // Brings the window up to date with the log and the progress, at once or very soon.
    void ShowLog();
    void SetProgress(int current, int total);
    // From now on the user can close the window. A closed one is only hidden, and keeps its lines.
    void Finish(const std::wstring& outcome);

private:
    void GiveCell(LVITEMW& cell);
    LRESULT ColourLine(NMLVCUSTOMDRAW& draw) const;
    void FitColumns() const;
    void CatchUp();
    void Close() const;

    const ProcessLog& log_;
    ListView lines_;
    Window progress_;
    Subclass lineEvents_;
    // The list reads it after the notification has returned.
    std::wstring cellText_;
    int percent_ = 0;
    bool isBehind_ = false;
    DWORD caughtUpAt_ = 0;
};

}  // namespace qv::standin
