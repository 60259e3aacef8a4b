// The indicator editor on the screen.
//
//     dialogs.Expect(L"Добавление показателя", [&](ShownEditor editor) {
//         editor.ChooseMeasure(dialogs, L"Бюджет/План ($)");
//         editor.Filter(L"Период/Период", {L"Все/2008", L"Все/2009"});
//         editor.Press(L"OK");
//     });
#pragma once

#include <string>
#include <vector>

#include "support/uDialogDriver.h"
#include "support/uShownTree.h"

namespace qv::test {

class ShownEditor : public ShownDialog {
public:
    // Implicit, so that a script can take its dialog as the editor.
    ShownEditor(ShownDialog dialog) : ShownDialog(dialog) {}

    // By its path in the measure selector's tree.
    void ChooseMeasure(DialogDriver& dialogs, const std::wstring& path) const;
    // Goes to the page "Фильтры" and clicks the boxes of those members of the hierarchy.
    void Filter(const std::wstring& hierarchyPath, const std::vector<std::wstring>& memberPaths) const;

    // These raise unless the page "Фильтры" is on show. The members are those of the hierarchy or of the search.
    ShownTree Dimensions() const { return Tree(0); }
    ShownTree Members() const { return Tree(1); }
    ShownTree Params() const { return Tree(2); }

private:
    ShownTree Tree(std::size_t index) const { return ShownTree(ControlsOfClass(WC_TREEVIEWW).at(index)); }
};

}  // namespace qv::test
