// The control in which the user picks members of one hierarchy. Every change goes straight into the loaded list.
#pragma once

#include <functional>
#include <string>

#include "platform/uPageControl.h"
#include "ui/uIcons.h"
#include "ui/uLevelSelector.h"
#include "ui/uSearchPage.h"

namespace qv {

class TAddinMembersTree : public Form {
public:
    // The level selector shows only where it may, and while the control is tall enough for it.
    TAddinMembersTree(HWND parent, const IconList& icons, bool mayShowSelector);

    // The list must live until the next Load. The level names are joined by "$$$". False for a list without members.
    bool Load(XmlNode list, const std::wstring& levelNames, const std::wstring& codeProperty);
    void Unload() { Load({}, L"", L""); }
    void SetReadOnly(bool readOnly);

    // The user has changed the selection, on either page.
    std::function<void()> OnNodeCheck;

private:
    void AddToolButtons();
    void EnableToolButtons() const;
    void ConnectTrees();
    void ConnectLevels();
    void ArrangeHierarchyPage() const;
    void ShowLevels();
    // Runs a change of the selection, shows it everywhere and tells the owner.
    void Change(const std::function<void()>& change);
    void GoToChecked(bool forward);
    // At a point of the screen, or (-1, -1) for the menu key.
    void ShowNodeMenu(POINT point);

    MemberChecks checks_;
    std::wstring codeProperty_;
    bool mayShowSelector_;
    bool readOnly_ = false;
    std::vector<IconHandle> glyphs_;

    Form hierarchyPage_;
    TLevelSelector levels_;
    TCheckTreeView2 tree_;
    SearchPage searchPage_;
    PageControl pages_;
};

}  // namespace qv
