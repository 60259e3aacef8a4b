#pragma once

#include "platform/uDialog.h"
#include "standins/word/uPageView.h"
#include "standins/word/uWordState.h"

namespace qv::standin {

// Shows the active document with the menu, the toolbars and the context menus. It is no editor: a person can place
// the cursor and give commands. The buttons of all toolbars share one row, and their edit boxes the status line.
class WordWindow : public Form {
public:
    explicit WordWindow(WordPtr word);

    // Runs the thread's messages until the person closes the window.
    void RunUntilClosed();

private:
    // The window does not watch Word: it reads everything anew after each thing that the person does.
    void ShowState();
    void ShowMenuBar();
    void ShowToolbars();
    void FillMenu(HMENU menu, const BarState& bar);
    int CommandFor(const ControlPtr& control);

    void Run(int command);
    void ShowContextMenu(POINT point);

    WordPtr word_;
    Window toolbar_;
    PageView page_;
    Subclass pageEvents_;
    std::vector<ControlPtr> commands_;
    bool isBusy_ = false;
    bool isClosed_ = false;
};

}  // namespace qv::standin
