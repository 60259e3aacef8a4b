// The members tree's second page: the search inputs and the members found.
#pragma once

#include <string>

#include "platform/uDialog.h"
#include "shared/uCheckTV2.h"

namespace qv {

class SearchPage : public Form {
public:
    // Both the checks and the code property are the owner's, and change when it loads another list.
    SearchPage(HWND parent, MemberChecks& checks, const std::wstring& codeProperty);

    TCheckTreeView2& Results() { return results_; }
    void ShowResults(std::vector<XmlNode> members);

private:
    void EnableInputs() const;
    void Search();

    const MemberChecks& checks_;
    const std::wstring& codeProperty_;
    Edit text_;
    CheckBox fuzzy_;
    SpinEdit threshold_;
    TCheckTreeView2 results_;
    Subclass textEvents_{text_};
};

}  // namespace qv
