// The add-in's items in Word's own context menus, made anew for each right click.
#pragma once

#include <map>

#include "addin/uCommands.h"

namespace qv {

class ContextMenus {
public:
    ContextMenus(Workspace& workspace, Commands& commands);
    ContextMenus(const ContextMenus&) = delete;
    ContextMenus& operator=(const ContextMenus&) = delete;
    ~ContextMenus() { ResetContextMenus(); }

    void AppWindowBeforeRightClick(const word::Selection& selection);
    void ResetContextMenus() noexcept;

private:
    struct Item {
        const wchar_t* caption;
        int builtInId;
        int faceId;
        bool beginsGroup;
        Command command;
        std::wstring tag{};
    };

    void AddInsertItems(const wchar_t* menuName);
    void AddVariableItems(const word::Field& field);
    void AddSheetItems(const word::Field& field);
    void AddToFieldMenus(std::initializer_list<Item> items);
    void AddContextButton(const office::CommandBar& menu, const Item& item);

    Workspace& workspace_;
    Commands& commands_;
    // Office sends a click to the sinks of every button with the same Id and Tag. The items of a command share their
    // Id and have no Tag, so one sink hears them all, and one for each would run the command several times.
    std::map<Command, TCommandButtonEventSink> sinks_;
};

}  // namespace qv
