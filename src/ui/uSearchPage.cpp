#include "ui/uSearchPage.h"

#include "contracts/uTools.h"
#include "ui/AddinMembersTreeIds.h"
#include "ui/uMemberSearch.h"

namespace qv {

SearchPage::SearchPage(HWND parent, MemberChecks& checks, const std::wstring& codeProperty)
    : Form(IDD_SEARCH_PAGE, parent),
      checks_(checks),
      codeProperty_(codeProperty),
      text_(Item(IDC_SEARCH_TEXT)),
      fuzzy_(Item(IDC_FUZZY)),
      threshold_(Item(IDC_THRESHOLD_SPIN), 0, 100, 5),
      results_(Item(IDC_RESULTS_TREE), TCheckTreeView2::Layout::List, checks,
               [this](XmlNode member) { return MemberPath(member, codeProperty_); }) {
    SetAnchor(text_, Anchor::TopWide);
    SetAnchor(IDC_SEARCH, Anchor::TopRight);
    SetAnchor(results_, Anchor::Fill);
    threshold_.SetValue(80);
    EnableInputs();

    OnClick(IDC_SEARCH, [this] { Search(); });
    OnClick(IDC_FUZZY, [this] { EnableInputs(); });
    OnCommand(IDC_THRESHOLD, EN_CHANGE, [this] { EnableInputs(); });

    // Enter in the edit searches, instead of pressing the dialog's default button.
    textEvents_.OnMessage(WM_GETDLGCODE, [](const Message& message) {
        const auto* const key = reinterpret_cast<const MSG*>(message.lParam);
        return message.Default() | (key != nullptr && key->wParam == VK_RETURN ? DLGC_WANTMESSAGE : 0);
    });
    textEvents_.OnMessage(WM_KEYDOWN, [this](const Message& message) -> LRESULT {
        if (message.wParam != VK_RETURN) {
            return message.Default();
        }
        if (Item(IDC_SEARCH).IsEnabled()) {
            Search();
        }
        return 0;
    });
    textEvents_.OnMessage(WM_CHAR,
                          [](const Message& message) { return message.wParam == L'\r' ? 0 : message.Default(); });
}

void SearchPage::ShowResults(std::vector<XmlNode> members) {
    Item(IDC_RESULTS_LABEL).SetText(SearchResultsCaption(members.size()));
    results_.ShowMembers(std::move(members));
}

void SearchPage::EnableInputs() const {
    threshold_.Enable(fuzzy_.IsChecked());
    Item(IDC_SEARCH).Enable(!fuzzy_.IsChecked() || !Item(IDC_THRESHOLD).Text().empty());
}

void SearchPage::Search() {
    Item(IDC_SEARCH_LABEL).Show(false);
    const OperationIndicator indicator(GetAncestor(Handle(), GA_ROOT), L"Поиск элементов");
    const auto threshold = fuzzy_.IsChecked() ? std::optional(threshold_.Value()) : std::nullopt;
    ShowResults(SearchMembers(checks_.Members().root(), codeProperty_, text_.Text(), threshold));
}

}  // namespace qv
