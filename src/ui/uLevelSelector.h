// The levels of a hierarchy as a staircase: a state icon for each along the bottom edge, and above it a row with
// three small buttons and the level's name. It takes over a static control with SS_NOTIFY and draws everything itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/uSubclass.h"
#include "shared/uMemberList.h"
#include "ui/uIcons.h"

namespace qv {

struct TLevelItem {
    std::wstring Name;
    LevelState State;
};

class TLevelSelector : public Window {
public:
    // The margin is the left edge of the first level's icon, and the step the distance to the next level's.
    TLevelSelector(Window strip, const IconList& icons, int leftMargin, int step);

    // Top level first. Fires nothing, and gives the control the height that the levels need.
    void SetLevels(std::vector<TLevelItem> levels);
    // Fires OnLevelStateChange, also for the state that the level has.
    void SetLevelState(int level, LevelState state);

    // Blocks the changes of state, but not the buttons.
    bool ReadOnly = false;

    std::function<void(int level, LevelState state)> OnLevelStateChange;
    std::function<void(int level, bool checked)> OnLevelMembersCheck;
    std::function<void(int level)> OnLevelExpand;
    std::function<void()> OnTopLeftCornerClick;

private:
    enum class Zone { Nothing, StateIcon, Name, CheckAll, UncheckAll, Expand, Corner };
    struct Hit {
        Zone zone = Zone::Nothing;
        int level = -1;
    };
    struct Geometry {
        POINT icon;
        POINT buttons;
        RECT name;
    };

    Geometry GeometryOf(int level) const;
    Hit HitTest(POINT point) const;
    void Paint(HDC canvas) const;
    void DrawLevel(HDC canvas, int level) const;
    void SetPressed(Hit hit);
    void Click(Hit hit);
    void ShowLevelMenu(int level, POINT point);

    const IconList& icons_;
    int leftMargin_;
    int step_;
    std::vector<TLevelItem> levels_;
    Hit pressed_;
    Subclass events_{*this};
};

}  // namespace qv
