/*
 * Keeps two check trees, hierarchies and parameters, in step with one members tree that shows the
 * list of the filter in hand. Entering a tree makes it leader_, and only the leader's selection
 * reaches ShowMembers, which fetches a list when it is first needed. Ticks go into the data held
 * by choices_, which Load fills and Save writes to the cell. The parameter nodes and shown_ point
 * into that data, so it must not be replaced while they are in use.
 */
#include "ui/uFiltersPage.h"

#include "platform/uText.h"
#include "ui/uFilterProblems.h"
#include "ui/uSingleCellEditorIds.h"

namespace qv {
namespace {

void ShowFetchError(const std::wstring& detail) {
    const std::wstring message = L"При получении элементов измерения возникла ошибка.";
    ShowDetailError(message, detail, message);
}

}  // namespace

FiltersPage::FiltersPage(HWND parent, TSheetInterface& model)
    : Form(IDD_FILTERS_PAGE, parent),
      choices_(model),
      dimTree_(Item(IDC_DIMENSIONS_TREE), icons_),
      paramTree_(Item(IDC_PARAMS_TREE)),
      memTree_(Handle(), icons_, false),
      sbDimension_(Item(IDC_DIMENSION_STATUS)) {
    // The members tree takes both the place and the tab position that the template keeps for it.
    const Window place = Item(IDC_MEMBERS_PLACE);
    memTree_.SetBounds(place.Bounds());
    SetWindowPos(memTree_.Handle(), place.Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetAnchor(dimTree_, Anchor::LeftTall);
    SetAnchor(IDC_PARAMS_TITLE, Anchor::BottomLeft);
    SetAnchor(paramTree_, Anchor::BottomLeft);
    SetAnchor(memTree_, Anchor::Fill);
    SetAnchor(sbDimension_, Anchor::BottomWide);

    treeEvents_.OnNotify(dimTree_.Id(), NM_SETFOCUS, [this](NMHDR&) { Enter(dimTree_); });
    treeEvents_.OnNotify(dimTree_.Id(), TVN_SELCHANGEDW, [this](NMHDR&) { DimTreeChange(); });
    dimTree_.OnNodeCheck = [this](HTREEITEM item) {
        if (TDimData* const data = HierarchyOf(item)) {
            data->ticked = dimTree_.IsItemChecked(item);
        }
    };
    treeEvents_.OnNotify(paramTree_.Id(), NM_SETFOCUS, [this](NMHDR&) { Enter(paramTree_); });
    treeEvents_.OnNotify(paramTree_.Id(), TVN_SELCHANGEDW, [this](NMHDR&) { ParamTreeChange(); });
    paramTree_.OnNodeCheck = [this](HTREEITEM item) { ParamOf(item)->ticked = paramTree_.IsItemChecked(item); };
    paramTree_.OnInfoTip = [this](HTREEITEM item) { return ParamOf(item)->Hint(); };
    memTree_.OnNodeCheck = [this] { TickShownFilter(); };
}

void FiltersPage::SetCube(const TCube& cube) {
    if (&cube == cube_) {
        return;
    }
    // With no leader, the selection changes that come while the trees are cleared and refilled
    // load no members.
    leader_ = nullptr;
    ShowMembers(nullptr, false);
    paramTree_.Clear();
    dimTree_.Load(cube);
    choices_.SetCube(cube);
    cube_ = &cube;
    ShowChoices();
}

void FiltersPage::Load(const TSheetSingleCell& cell) {
    std::vector<std::wstring> lost;
    std::optional<std::wstring> failure;
    {
        const OperationIndicator indicator(HostWindow(), L"Загрузка");
        SetCube(*cell.GetCube());
        lost = choices_.Load(cell);
        ShowChoices();
        const auto fetch = [&](TDimData& data) {
            // Only ticked filters are fetched here; the others wait until ShowMembers needs them.
            // Of several failures the last is kept, so the user gets one message.
            if (const auto error = data.ticked ? choices_.Fetch(data) : std::nullopt) {
                failure = error;
            }
        };
        std::ranges::for_each(choices_.Hierarchies(), fetch);
        std::ranges::for_each(choices_.Params(), fetch);
    }
    if (!lost.empty()) {
        ShowWarning(L"В кубе \"" + cell.cubeName + L"\" не найдены измерения фильтров:\n - \"" +
                    Join(lost, L"\";\n - \"") +
                    L"\".\n\nПри сохранении показателя эти фильтры будут удалены, и его значение может измениться.");
    }
    if (failure) {
        ShowFetchError(*failure);
    }
}

void FiltersPage::Activate() {
    dimTree_.Focus();
    // The tree may have had the focus already, and then no NM_SETFOCUS comes. A second call does
    // no harm, as ShowMembers ignores the data that it already shows.
    Enter(dimTree_);
}

std::wstring FiltersPage::FindProblem() {
    return FindFilterProblem(choices_.Hierarchies(), choices_.Params());
}

void FiltersPage::Save(TSheetSingleCell& cell) {
    // Saving drops members from the lists, which the tree must no longer point to.
    leader_ = nullptr;
    ShowMembers(nullptr, false);
    choices_.Save(cell);
}

void FiltersPage::ShowChoices() {
    for (const TDimData& data : choices_.Hierarchies()) {
        if (data.ticked) {
            const HTREEITEM item = dimTree_.FindHierarchyNode(data.dimension->name, data.hierarchy->name);
            dimTree_.SetChecked(item, true);
            // Each ticked hierarchy takes the selection from the one before, so the last one ends
            // up selected.
            dimTree_.Select(item);
        }
    }
    paramTree_.Clear();
    for (TParamData& data : choices_.Params()) {
        // The node holds the address of the list's element, so it is good only while choices_
        // keeps that element.
        const HTREEITEM item = paramTree_.Add(
            nullptr,
            {.text = data.name, .data = reinterpret_cast<LPARAM>(&data), .stateImage = CheckTree::BoxOf(data.ticked)});
        // The first parameter is selected for a start, and each ticked one then takes over: with
        // A, B and C, of which only B is ticked, A is selected and then B.
        if (data.ticked || paramTree_.Selected() == nullptr) {
            paramTree_.Select(item);
        }
    }
}

TDimData* FiltersPage::HierarchyOf(HTREEITEM item) {
    const auto [dimension, hierarchy] = dimTree_.NodeOf(item);
    return hierarchy != nullptr ? &choices_.Hierarchy(*dimension, *hierarchy) : nullptr;
}

TParamData* FiltersPage::ParamOf(HTREEITEM item) const {
    return item != nullptr ? reinterpret_cast<TParamData*>(paramTree_.Data(item)) : nullptr;
}

void FiltersPage::DimTreeChange() {
    if (leader_ == &dimTree_) {
        const std::wstring name = dimTree_.GetSelectedName();
        sbDimension_.SetText(name.empty() ? L"" : L" Измерение: " + name);
        // Without a hierarchy in hand ShowMembers gets null and empties the members tree.
        ShowMembers(HierarchyOf(dimTree_.GetHierarchyNode()), false);
    }
}

void FiltersPage::ParamTreeChange() {
    if (TParamData* const data = ParamOf(paramTree_.Selected()); data != nullptr && leader_ == &paramTree_) {
        sbDimension_.SetText(L" Измерение: [" + data->dimension->name + L"].[" + HierarchyCaption(*data->hierarchy) +
                             L"] (параметр \"" + data->name + L"\")");
        // An inherited parameter's members can be looked at but not changed.
        ShowMembers(data, data->isInherited);
    }
}

void FiltersPage::Enter(const TBasicCheckTreeView& tree) {
    // An empty parameter tree cannot lead, so the members on show stay those of the previous
    // leader.
    if (&tree == &paramTree_ && tree.FirstChild() == nullptr) {
        return;
    }
    leader_ = &tree;
    // The leader's selection stays visible when the focus moves on to the members tree; the other
    // tree hides its own.
    dimTree_.SetHideSelection(leader_ != &dimTree_);
    paramTree_.SetHideSelection(leader_ != &paramTree_);
    DimTreeChange();
    ParamTreeChange();
}

void FiltersPage::ShowMembers(TDimData* data, bool readOnly) {
    // The focus also comes back when an error box closes, and that must not ask the server again.
    if (std::exchange(shown_, data) == data) {
        return;
    }
    // Whatever happens to the new list, the old one must not stay on show under the new name.
    memTree_.Unload();
    if (data == nullptr) {
        return;
    }
    const Hourglass wait;
    if (!data->document) {
        const HWND editor = GetAncestor(Handle(), GA_ROOT);
        // The lambda ends the indicator's life before any error box opens.
        const auto failure = [&] {
            const OperationIndicator indicator(editor, L"Загрузка дерева измерения...");
            return choices_.Fetch(*data);
        }();
        // The indicator is a window of another library, which may have taken the activation.
        SetActiveWindow(editor);
        if (failure) {
            return ShowFetchError(*failure);
        }
    }
    // SetActiveWindow can move the focus and so bring Enter and another ShowMembers, after which
    // this list is no longer the wanted one.
    if (shown_ == data) {
        memTree_.Load(NodeOf(data->document), data->hierarchy->levels.GetLevelNames(), data->hierarchy->codeProperty);
        memTree_.SetReadOnly(readOnly);
    }
}

void FiltersPage::TickShownFilter() const {
    // There is a leader whenever members are shown: they are loaded only for one, and wherever
    // leader_ is cleared they are unloaded too.
    leader_->SetChecked(leader_ == &dimTree_ ? dimTree_.GetHierarchyNode() : paramTree_.Selected(), true);
}

}  // namespace qv
