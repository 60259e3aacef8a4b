#include "support/uShownEditor.h"

namespace qv::test {

void ShownEditor::ChooseMeasure(DialogDriver& dialogs, const std::wstring& path) const {
    dialogs.Expect(L"Выбор меры", [path](ShownDialog selector) {
        ShownTree(selector.ControlsOfClass(WC_TREEVIEWW).at(0)).Click(path);
        selector.Press(L"ОК");
    });
    Press(L"Выбрать меру...");
}

void ShownEditor::Filter(const std::wstring& hierarchyPath, const std::vector<std::wstring>& memberPaths) const {
    SelectTab(L"Фильтры");
    Dimensions().Click(hierarchyPath);
    for (const std::wstring& path : memberPaths) {
        Members().ClickBox(path);
    }
}

}  // namespace qv::test
