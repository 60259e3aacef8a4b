#include "ui/uQueryRange.h"

#include <commdlg.h>

#include <array>

#include "platform/uDialog.h"
#include "platform/uGuard.h"
#include "platform/uMessageLoop.h"
#include "shared/uAddinNames.h"
#include "shared/uExcelUtils.h"
#include "shared/uRusDlg.h"
#include "ui/uQueryRangeIds.h"
#include "word/uHiddenExcel.h"
#include "word/uSheetHeading.h"

namespace qv {
namespace {

// Empty when the user cancels.
std::wstring AskForWorkbook(HWND owner) {
    std::array<wchar_t, MAX_PATH> path{};
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = L"Книга Microsoft Excel (*.xls)\0*.xls\0";
    request.lpstrDefExt = L"xls";
    request.lpstrFile = path.data();
    request.nMaxFile = path.size();
    // The query log lies in the current folder by default.
    request.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return GetOpenFileNameW(&request) ? path.data() : L"";
}

class TfrmQueryRange : public Dialog {
public:
    TfrmQueryRange() : Dialog(IDD_QUERY_RANGE) {
        OnClick(IDC_RANGE_OPEN, [this] { btnOpenClick(); });
        OnCommand(IDC_RANGE_SHEET, CBN_SELCHANGE, [this] { ListRanges(); });
        OnCommand(IDC_RANGE_RANGE, CBN_SELCHANGE, [this] { UpdateButtons(); });
        OnClick(IDC_RANGE_SELECT, [this] { btnSelectClick(); });
        OnClick(IDOK, [this] { btnOKClick(); });
    }

    void PrefillRangeDialog(const SheetLink& link) {
        edBook_.SetText(link.book);
        OpenBook(link.book);
        cmbSheet_.SetItemIndex(cmbSheet_.IndexOf(link.sheet));
        ListRanges();
        SelectRange(link.range);
    }

    std::optional<SheetLinkChoice> Run() {
        ShowModal();
        return choice_;
    }

private:
    void btnOpenClick() {
        const std::wstring path = AskForWorkbook(Handle());
        ProcessMessages();
        // After a failure the path still has to name the workbook whose sheets are listed.
        if (!path.empty() && OpenBook(path)) {
            edBook_.SetText(path);
            cmbSheet_.SetItemIndex(0);
            ListRanges();
        }
    }

    bool OpenBook(const std::wstring& path) {
        try {
            const Hourglass waiting;
            if (!excel_) {
                excel_.emplace();
            }
            const auto opened = ValueOr([&] { return excel_->Application().Workbooks().OpenReadOnly(path); });
            if (!opened) {
                throw Error(L"Не удалось открыть книгу Microsoft Excel");
            }
            ListSheets(opened);
            workbook_ = opened;
            return true;
        } catch (const Error& error) {
            ShowError(error.Message());
            return false;
        }
    }

    void ListSheets(const excel::Workbook& workbook) const {
        std::vector<std::wstring> names;
        for (const excel::Worksheet& sheet : workbook.Sheets()) {
            if (AsWorksheet(sheet)) {
                names.push_back(sheet.Name());
            }
        }
        cmbSheet_.SetItems(names);
    }

    void ListRanges() const {
        cmbRange_.SetItems({});
        UpdateButtons();
        if (!HasSheet()) {
            return;
        }
        for (const excel::DefinedName& each : ChosenSheet().Names().All()) {
            if (const std::wstring name = TextAfterExclamation(each.Name()); HasLocalNamePrefix(name)) {
                cmbRange_.Add(name);
            }
        }
    }

    void btnSelectClick() {
        if (!excel_) {
            return;
        }
        Attempt([&] { ChosenSheet().Activate(); });
        try {
            const excel::Range range = excel_->InputRange(
                L"Укажите диапазон", L"Укажите диапазон, который требуется скопировать в документ Word");
            SelectRange(GetRangeAddressR1C1(range));
        } catch (const Error& error) {
            ShowError(error.Message());
            EndModal(IDCANCEL);
        }
    }

    void SelectRange(const std::wstring& range) const {
        if (!range.empty()) {
            const int listed = cmbRange_.IndexOf(range);
            cmbRange_.SetItemIndex(listed >= 0 ? listed : cmbRange_.Add(range));
            UpdateButtons();
        }
    }

    void btnOKClick() {
        const SheetHeading heading = CheckHeading(ChosenSheet(), cmbRange_.Text());
        if (!heading.isMisplaced ||
            AskYesNo(L"Область заголовка листа (" + heading.headingAddress +
                     L") не принадлежит выбранному диапазону (" + heading.rangeAddress +
                     L")\n\rили расположена не в его начале.\n\r"
                     L"Это значит, что она не будет считаться заголовком во встраиваемой таблице. Продолжить?")) {
            choice_ = {{edBook_.Text(), cmbSheet_.Text(), cmbRange_.Text()}, heading.rows};
            EndModal(IDOK);
        }
    }

    void UpdateButtons() const {
        Item(IDC_RANGE_SELECT).Enable(HasSheet());
        Item(IDOK).Enable(HasSheet() && cmbRange_.ItemIndex() >= 0);
    }

    bool HasSheet() const { return cmbSheet_.ItemIndex() >= 0; }
    excel::Worksheet ChosenSheet() const { return workbook_.Sheet(cmbSheet_.Text()); }

    Edit edBook_{Item(IDC_RANGE_BOOK)};
    ComboBox cmbSheet_{Item(IDC_RANGE_SHEET)};
    ComboBox cmbRange_{Item(IDC_RANGE_RANGE)};
    std::optional<HiddenExcel> excel_;
    excel::Workbook workbook_;
    std::optional<SheetLinkChoice> choice_;
};

}  // namespace

std::optional<SheetLinkChoice> QueryNewSheetLink() {
    return TfrmQueryRange().Run();
}

std::optional<SheetLinkChoice> QueryEditSheetLink(const SheetLink& link) {
    TfrmQueryRange dialog;
    dialog.PrefillRangeDialog(link);
    return dialog.Run();
}

}  // namespace qv
