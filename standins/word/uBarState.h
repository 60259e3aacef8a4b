// The command bars of a running Word.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "office/uCommandBars.h"
#include "standins/automation/uEventSource.h"

namespace qv::standin {

inline constexpr int kCustomControlId = 1;
inline constexpr int kExitControlId = 752;
inline constexpr int kAboutControlId = 927;

struct BarState;
using BarPtr = std::shared_ptr<BarState>;

struct ControlState {
    office::ControlType type = office::ControlType::Button;
    int id = kCustomControlId;
    std::wstring caption;
    std::wstring tag;
    std::wstring parameter;
    std::wstring helpFile;
    std::wstring text;
    int faceId = 0;
    int style = 0;
    int width = 0;
    bool beginsGroup = false;
    bool enabled = true;
    bool visible = true;
    bool isBuiltIn = false;
    bool deleted = false;
    std::weak_ptr<BarState> parent;
    BarPtr submenu;  // of a popup
    EventSource clicks{office::OfficeInterface(0x000C0351)};
};

using ControlPtr = std::shared_ptr<ControlState>;
using ControlTest = std::function<bool(const ControlState&)>;

enum class BarKind { Menu, Toolbar, ContextMenu };

struct BarState : std::enable_shared_from_this<BarState> {
    std::wstring name;
    BarKind kind = BarKind::Menu;
    bool isBuiltIn = false;
    bool deleted = false;
    bool visible = false;
    int position = static_cast<int>(office::BarPosition::Top);
    int rowIndex = 1;
    int left = 0;
    int top = 0;
    std::vector<ControlPtr> controls;

    ControlPtr Insert(std::size_t index, office::ControlType type, int id);
    // Deletes the controls that pass the test, with all that is in their submenus.
    void Remove(const ControlTest& test);
    // In the order in which they are shown, each submenu after its popup.
    std::vector<ControlPtr> Find(const ControlTest& test, bool recursive = true) const;
};

// The menu bar first, then the context menus.
std::vector<BarPtr> BuiltInBars();

}  // namespace qv::standin
