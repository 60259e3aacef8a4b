/*
 * Joins a hierarchy page and a search page over one shared set of checks, checks_, with a column
 * of tool buttons beside them. Edits from the buttons, the context menu, the check boxes and the
 * level selector all pass through Change, which applies them, brings both trees and the level row
 * up to date and then calls OnNodeCheck. Load swaps in another list and refills the views without
 * calling OnNodeCheck. The read-only flag is spread by SetReadOnly to the trees, the selector and
 * the buttons.
 */
#include "ui/AddinMembersTree.h"

#include "platform/uPopupMenu.h"
#include "shared/uRusDlg.h"
#include "ui/AddinMembersTreeIds.h"
#include "ui/uMemberSearch.h"

namespace qv {
namespace {

// These put each level's icon above the check boxes of its members.
constexpr int kLevelsLeftMargin = 23;
constexpr int kTreeIndent = 19;

// Taken before DPI scaling. The comparison is strict, so a control of exactly this height still
// hides the selector.
constexpr int kLeastHeightForLevels = 340;

}  // namespace

// checks_ and codeProperty_ are declared before the pages and trees, so they already exist when
// those receive them here. Keep that order in the class.
TAddinMembersTree::TAddinMembersTree(HWND parent, const IconList& icons, bool mayShowSelector)
    : Form(IDD_MEMBERS_TREE, parent),
      mayShowSelector_(mayShowSelector),
      hierarchyPage_(IDD_HIERARCHY_PAGE, Handle()),
      levels_(hierarchyPage_.Item(IDC_LEVEL_SELECTOR), icons, kLevelsLeftMargin, kTreeIndent),
      tree_(hierarchyPage_.Item(IDC_HIERARCHY_TREE), TCheckTreeView2::Layout::Hierarchy, checks_,
            [this](XmlNode member) { return MemberCaption(member, codeProperty_); }),
      searchPage_(Handle(), checks_, codeProperty_),
      pages_(Item(IDC_MEMBERS_PAGES)) {
    tree_.SetImages(icons);
    searchPage_.Results().SetImages(icons);
    SetAnchor(IDC_MEMBERS_PAGES, Anchor::Fill);
    hierarchyPage_.OnMessage(WM_SIZE, [this](const Message& message) {
        ArrangeHierarchyPage();
        return message.Default();
    });
    pages_.AddPage(L"Иерархия", hierarchyPage_);
    pages_.AddPage(L"Поиск", searchPage_);

    AddToolButtons();
    ConnectTrees();
    ConnectLevels();
    // Runs Load with an empty list, so that the trees, the levels and the buttons agree with
    // checks_ from the start.
    Unload();
}

bool TAddinMembersTree::Load(XmlNode list, const std::wstring& levelNames, const std::wstring& codeProperty) {
    // Set before the tree is filled, because the caption callback given to tree_ reads this field.
    codeProperty_ = codeProperty;
    checks_ = MemberChecks(list, levelNames);
    // The results belong to the previous list, so they go before the new members are shown.
    searchPage_.ShowResults({});
    tree_.ShowMembers(GetTreeChildren(checks_.Members()));
    ShowLevels();
    // Comes after ShowLevels, since it reads the height of the level row that has just been
    // refilled.
    ArrangeHierarchyPage();
    EnableToolButtons();
    return tree_.FirstChild() != nullptr;
}

void TAddinMembersTree::SetReadOnly(bool readOnly) {
    // readOnly_ is the control's own copy, which EnableToolButtons, the context menu and the level
    // check handler consult.
    readOnly_ = tree_.CheckReadOnly = searchPage_.Results().CheckReadOnly = levels_.ReadOnly = readOnly;
    EnableToolButtons();
}

void TAddinMembersTree::AddToolButtons() {
    struct Tool {
        int id;
        Icon glyph;
        std::function<void()> command;
    };
    // The table's order is the order on screen, from top to bottom. Collapsing shows the top
    // members afresh, just as Load does. The three selection commands go through Change, while the
    // others only move about the tree.
    const Tool tools[] = {
        {IDC_SELECT_ALL, Icon::Plus, [this] { Change([this] { checks_.SelectAll(); }); }},
        {IDC_CLEAR_SELECTION, Icon::Minus, [this] { Change([this] { checks_.ClearSelection(); }); }},
        {IDC_INVERT_SELECTION, Icon::Star, [this] { Change([this] { checks_.InvertSelection(); }); }},
        {IDC_EXPAND_ALL, Icon::Expand, [this] { tree_.ExpandWhere([](XmlNode) { return true; }); }},
        {IDC_COLLAPSE_ALL, Icon::Collapse, [this] { tree_.ShowMembers(GetTreeChildren(checks_.Members())); }},
        {IDC_EXPAND_CHECKED, Icon::ExpandChecked, [this] { tree_.ExpandWhere(HasCheckedDescendant); }},
        {IDC_PREVIOUS_CHECKED, Icon::PrevChecked, [this] { GoToChecked(false); }},
        {IDC_NEXT_CHECKED, Icon::NextChecked, [this] { GoToChecked(true); }},
    };

    const int side = ScaleToDpi(22);
    // Centres the column in the gap right of the pages. With the pages ending at 300, a client
    // width of 340 and a side of 22, left is 309, which leaves 9 on either side.
    const int left = (Item(IDC_MEMBERS_PAGES).Bounds().right + ClientSize().cx - side) / 2;
    int top = hierarchyPage_.Bounds().top;
    for (const auto& [id, glyph, command] : tools) {
        const Window button = Item(id);
        button.SetBounds({left, top, left + side, top + side});
        top += ScaleToDpi(24);
        // The button does not take ownership of the icon, so glyphs_ keeps it alive as long as the
        // control.
        button.Send(BM_SETIMAGE, IMAGE_ICON, glyphs_.emplace_back(MakeIcon(glyph)).get());
        SetAnchor(button, Anchor::TopRight);
        SetHint(button, button.Text());
        // The handler takes its own copy, because command refers into the local table, which is
        // gone by the time of a click.
        OnClick(id, [run = command] {
            const Hourglass wait;
            run();
        });
    }
}

void TAddinMembersTree::EnableToolButtons() const {
    // Relies on the ids being consecutive, with the three that change the selection first. In
    // read-only mode those three are disabled and the expanding and stepping ones stay usable; an
    // empty tree disables the whole range.
    for (int id = IDC_SELECT_ALL; id <= IDC_NEXT_CHECKED; ++id) {
        Item(id).Enable(tree_.FirstChild() != nullptr && (id > IDC_INVERT_SELECTION || !readOnly_));
    }
}

void TAddinMembersTree::ConnectTrees() {
    for (TCheckTreeView2* const tree : {&tree_, &searchPage_.Results()}) {
        // The empty change alters nothing itself. It is passed for what Change does next: syncing
        // the trees and levels and telling the owner.
        tree->OnNodeCheck = [this] { Change([] {}); };
        tree->OnBeforeUncheck = [this](int level) {
            // The question is put only when the level's state is AllMembers; otherwise the result
            // is true at once.
            return checks_.GetLevelState(level) != LevelState::AllMembers ||
                   WarnYesNo(
                       L"Снятие выделения с данного элемента приведет к сбросу безусловного выделения уровня. "
                       L"Продолжить?");
        };
    }
    hierarchyPage_.OnMessage(WM_CONTEXTMENU, [this](const Message& message) {
        // wParam is the window that was clicked. The page also holds the level selector, which
        // must not bring up the node menu.
        if (reinterpret_cast<HWND>(message.wParam) == tree_.Handle() && !readOnly_) {
            ShowNodeMenu(message.Point());
        }
        return 0;
    });
}

void TAddinMembersTree::ConnectLevels() {
    levels_.OnLevelStateChange = [this](int level, LevelState state) {
        Change([&] { checks_.SetLevelState(level, state); });
    };
    levels_.OnLevelMembersCheck = [this](int level, bool checked) {
        if (!readOnly_) {
            Change([&] { checks_.SetLevelMembersChecked(level, checked); });
        }
    };
    levels_.OnLevelExpand = [this](int level) {
        // For level 2 this picks the members of depth below 2, so those at depth 2 come into view
        // without being expanded themselves.
        tree_.ExpandWhere([level](XmlNode member) { return GetMemberDepth(member) < level; });
    };
}

void TAddinMembersTree::ArrangeHierarchyPage() const {
    const bool shown = mayShowSelector_ && ClientSize().cy > ScaleToDpi(kLeastHeightForLevels);
    const SIZE page = hierarchyPage_.ClientSize();
    const LONG levelsHeight = levels_.ClientSize().cy;
    levels_.SetBounds({0, 0, page.cx, levelsHeight});
    levels_.Show(shown);
    // Bounds are edges, not sizes. On a page 400 high with a level row of 60, the tree runs from
    // 60 to 400, or from 0 to 400 when the row is hidden.
    tree_.SetBounds({0, shown ? levelsHeight : 0, page.cx, page.cy});
}

void TAddinMembersTree::ShowLevels() {
    std::vector<TLevelItem> items;
    for (const MemberChecks::Level& level : checks_.Levels()) {
        items.push_back({level.name, level.state});
    }
    levels_.SetLevels(std::move(items));
}

void TAddinMembersTree::Change(const std::function<void()>& change) {
    // The change must come first and the owner last, so that OnNodeCheck finds the data and both
    // pages already in step.
    change();
    tree_.SyncChecks();
    searchPage_.Results().SyncChecks();
    ShowLevels();
    if (OnNodeCheck) {
        OnNodeCheck();
    }
}

void TAddinMembersTree::GoToChecked(bool forward) {
    // Starts from the selected node, or from the first visible one when nothing is selected. If no
    // checked member is found, the selection stays where it is.
    const XmlNode from = tree_.MemberOf(tree_.Selected() != nullptr ? tree_.Selected() : tree_.FirstVisible());
    if (const XmlNode next = FindNextChecked(checks_.Members(), from, forward)) {
        tree_.SelectMember(next);
    }
}

void TAddinMembersTree::ShowNodeMenu(POINT point) {
    // Must be worked out before ScreenToClient overwrites the point.
    const bool byKeyboard = point.x == -1 && point.y == -1;
    ScreenToClient(tree_.Handle(), &point);
    const HTREEITEM item = byKeyboard ? tree_.Selected() : tree_.ItemAt(point);
    if (item == nullptr) {
        return;
    }
    tree_.Select(item);
    if (byKeyboard) {
        point = {tree_.ItemBounds(item).left, tree_.ItemBounds(item).bottom};
    }

    const XmlNode member = tree_.MemberOf(item);
    const Influence received = GetUnderInfluence(member);
    const bool enabled = received != Influence::Exclude;
    // A member under Descendants may still be set to None or Exclude, but not to the two including
    // influences. Under Exclude no influence or check command is allowed.
    const bool mayInclude = enabled && received != Influence::Descendants;
    PopupMenu menu;
    const auto addInfluence = [&](const wchar_t* caption, Influence influence, bool allowed) {
        // The outer lambda copies member and influence, as it outlives this helper call. The inner
        // one may capture by reference, because Change runs it before returning.
        const auto command = [=, this] { Change([&] { SetInfluence(member, influence); }); };
        menu.Add(caption, command, allowed, GetInfluence(member) == influence);
    };
    const auto addCheck = [&](const wchar_t* caption, bool checked, bool recursive) {
        const auto command = [=, this] { Change([&] { checks_.SetChildrenChecked(member, checked, recursive); }); };
        menu.Add(caption, command, enabled);
    };
    addInfluence(L"Не влияет на подчиненные элементы", Influence::None, enabled);
    addInfluence(L"Автоматически включает дочерние элементы", Influence::Children, mayInclude);
    addInfluence(L"Автоматически включает все подчиненные элементы", Influence::Descendants, mayInclude);
    addInfluence(L"Элемент всегда игнорируется", Influence::Exclude, enabled);
    menu.AddSeparator();
    addCheck(L"Выделить дочерние элементы", true, false);
    addCheck(L"Выделить все подчиненные элементы", true, true);
    addCheck(L"Снять выделение с дочерних элементов", false, false);
    addCheck(L"Снять выделение со всех подчиненных элементов", false, true);
    menu.Show(tree_, point);
}

}  // namespace qv
