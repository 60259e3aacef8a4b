#include "ui/uMeasureSelector.h"

#include "platform/uDialog.h"
#include "shared/uRusDlg.h"
#include "ui/uMeasureSelectorIds.h"

namespace qv {
namespace {

class TqvMeasureSelector : public Dialog {
public:
    TqvMeasureSelector() : Dialog(IDD_MEASURE_SELECTOR) {
        SetMinimumSize({195, 130});
        SetAnchor(tree_, Anchor::Fill);
        SetAnchor(IDOK, Anchor::BottomRight);
        SetAnchor(IDCANCEL, Anchor::BottomRight);
        OnNotify(tree_.Id(), TVN_SELCHANGEDW,
                 [this](NMHDR&) { Item(IDOK).Enable(tree_.GetSelectedMeasure().has_value()); });
        OnNotify(tree_.Id(), NM_DBLCLK, [this](NMHDR&) { Confirm(); });
        OnClick(IDOK, [this] { Confirm(); });
    }

    std::optional<CubeMeasure> Run(const TXMLCatalog& catalog, bool forResult) {
        if (!tree_.Fill(catalog, forResult)) {
            ShowError(L"Не удалось получить список мер.");
            return std::nullopt;
        }
        return ShowModal() == IDOK ? tree_.GetSelectedMeasure() : std::nullopt;
    }

private:
    void Confirm() {
        if (tree_.GetSelectedMeasure()) {
            EndModal(IDOK);
        }
    }

    IconList icons_;
    TAddinMeasuresTree tree_{Item(IDC_MEASURES_TREE), icons_};
};

}  // namespace

std::optional<CubeMeasure> ShowMeasureSelector(const TXMLCatalog& catalog, bool forResult) {
    return TqvMeasureSelector().Run(catalog, forResult);
}

}  // namespace qv
