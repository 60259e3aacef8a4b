/*
 * Shows an error message in a modal dialog whose details can be unfolded. The constructor fills in
 * the texts, starts folded and lets the button call ShowDetails with the opposite of what is
 * visible, so the fold has no flag of its own.
 */
#include "platform/uDialog.h"
#include "shared/uRusDlg.h"
#include "shared/uRusDlgIds.h"

namespace qv {
namespace {

class TDetailForm : public Dialog {
public:
    TDetailForm(const std::wstring& message, const std::wstring& detail, const std::wstring& caption)
        : Dialog(IDD_DETAIL) {
        SetText(caption);
        SetPosition({398, 370});
        mError_.SetText(message);
        mDetailError_.SetText(detail);
        ShowDetails(false);
        OnClick(IDC_DETAIL_FOLD, [this] { ShowDetails(!mDetailError_.IsVisible()); });
    }

private:
    void ShowDetails(bool detailed) const {
        mDetailError_.Show(detailed);
        bDetail_.SetText(detailed ? L"Детально <<" : L"Детально >>");
        // The client area ends at the lower edge of the details, or at their upper edge when
        // folded; the width stays.
        const RECT details = mDetailError_.Bounds();
        SetClientSize({ClientSize().cx, detailed ? details.bottom : details.top});
    }

    Memo mError_{Item(IDC_DETAIL_MESSAGE)};
    Window bDetail_{Item(IDC_DETAIL_FOLD)};
    Memo mDetailError_{Item(IDC_DETAIL_TEXT)};
};

}  // namespace

void ShowDetailError(const std::wstring& message, const std::wstring& detail, const std::wstring& caption) {
    TDetailForm form(message, detail, caption);
    form.ShowModal(form.Item(IDOK));
}

}  // namespace qv
