// The add-in's menu, its toolbar and its information bar. They are there for as long as this object lives.
#pragma once

#include <list>
#include <span>

#include "addin/uCommands.h"

namespace qv {

// Each of Word's windows has its own instance of every control, so controls are searched for and never kept.
class AddinBars {
public:
    // Replaces what an earlier run has left.
    AddinBars(Workspace& workspace, Commands& commands);
    AddinBars(const AddinBars&) = delete;
    AddinBars& operator=(const AddinBars&) = delete;
    ~AddinBars() { RemoveCommandBars(); }

    void RestorePositions() const;
    void SavePositions() const;
    // Enables the commands that suit the active document's version and the place of the cursor.
    void UpdateControlsState(bool hasDocument) const;
    // Only the first call does anything: bars of these names that come later are those of another run.
    void RemoveCommandBars() noexcept;

    struct Button;

private:
    void BuildCommandBars();
    void BuildMenu();
    void AddButtons(const office::CommandBar& bar, const office::CommandBarControls& controls,
                    std::span<const Button> buttons);
    void DeleteBars() const noexcept;

    const word::Application& application_;
    const TDocumentLogic& model_;
    Commands& commands_;
    std::list<TCommandButtonEventSink> sinks_;
    bool isRemoved_ = false;
};

}  // namespace qv
