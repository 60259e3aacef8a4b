/*
 * Edits an indicator's name, measure, number format and whether it is a result that is written
 * back. Load fills the controls from a cell and Save writes them to one, with chosen_ holding the
 * cube and measure in between. SetFormat and FormatChange keep the digits and thousands controls
 * in line with the format, and SetMeasure does the same for the result box. Save uses chosen_
 * without a test, so a measure must have been set before it is called.
 */
#include "ui/uMeasurePage.h"

#include "ui/uMeasureSelector.h"
#include "ui/uSingleCellEditorIds.h"
#include "word/uWordUtils.h"

namespace qv {
namespace {

bool HasDigits(FormatKind format) {
    return format == FormatKind::Currency || format == FormatKind::Percent || format == FormatKind::Number;
}

// A workbook of type 2 is a report, from which nothing is written back.
bool HostAllowsWriteBack(const TSheetInterface& model) {
    // No host sheet, or a workbook without the property, counts as permission.
    if (!model.hostSheet) {
        return true;
    }
    const auto type = model.hostSheet.Parent().CustomDocumentProperties().Find(kSheetTypeProperty);
    return !type || type.Value() != L"2";
}

HFONT CreateBoldFont(HFONT regular) {
    // The copy differs from the regular font only in weight. The caller has to delete it.
    LOGFONTW font{};
    GetObjectW(regular, sizeof font, &font);
    font.lfWeight = FW_BOLD;
    return CreateFontIndirectW(&font);
}

}  // namespace

MeasurePage::MeasurePage(HWND parent, TSheetInterface& model)
    : Form(IDD_MEASURE_PAGE, parent),
      model_(model),
      eName_(Item(IDC_CELL_NAME)),
      cbResult_(Item(IDC_CELL_RESULT)),
      cmbTotalFormat_(Item(IDC_CELL_FORMAT)),
      seDigits_(Item(IDC_CELL_DIGITS_SPIN), 0, 8),
      cbThousands_(Item(IDC_CELL_THOUSANDS)),
      boldFont_(CreateBoldFont(Font()), DeleteObject) {
    for (const int id : {IDC_PROPERTIES_GROUP, IDC_CELL_NAME, IDC_CELL_CUBE, IDC_CELL_MEASURE, IDC_FORMAT_GROUP}) {
        SetAnchor(id, Anchor::TopWide);
    }
    Item(IDC_CELL_CUBE).Send(WM_SETFONT, boldFont_.get());
    Item(IDC_CELL_MEASURE).Send(WM_SETFONT, boldFont_.get());
    // The order must be that of FormatKind, because SetFormat uses the enum's value as the item's
    // index.
    cmbTotalFormat_.SetItems({L"Общий", L"Денежный", L"Процентный", L"Текстовый", L"Числовой"});
    SetFormat(FormatKind::General);
    seDigits_.SetValue(1);
    // Set after SetFormat, which would clear it under the General format. The tick waits in the
    // disabled box and survives if Currency is the next format chosen.
    cbThousands_.SetChecked(model.totalsInThousands);
    cbResult_.Enable(HostAllowsWriteBack(model));

    OnClick(IDC_SELECT_MEASURE, [this] { SelectMeasure(); });
    OnClick(IDC_CELL_RESULT, [this] { ResultClick(); });
    OnCommand(IDC_CELL_FORMAT, CBN_SELCHANGE, [this] { FormatChange(); });
}

void MeasurePage::Load(const TSheetSingleCell& cell) {
    eName_.SetText(cell.GetName());
    seDigits_.SetValue(cell.GetDigits());
    // Set before SetFormat, which then clears it unless the format is Currency.
    cbThousands_.SetChecked(cell.totalsInThousand);
    SetFormat(cell.GetFormat());
    // Stays disabled if the cube or the measure is missing; otherwise SetMeasure decides.
    cbResult_.Enable(false);
    if (cell.GetCube() == nullptr) {
        ShowError(L"Куб \"" + cell.cubeName + L"\" не найден.");
    } else if (cell.GetMeasure() == nullptr) {
        ShowError(L"Мера \"" + cell.measureName + L"\" не найдена.");
    } else {
        // Only the user's own tick brings the measure's format: a saved result keeps the one that it was given.
        cbResult_.SetChecked(cell.GetTotalType() == TotalType::Result);
        SetMeasure({cell.GetCube(), cell.GetMeasure()});
    }
}

void MeasurePage::Save(TSheetSingleCell& cell) const {
    const TotalType type = cbResult_.IsChecked() ? TotalType::Result : TotalType::Measure;
    // A cell of the Free type takes the new type directly. One that comes from a cube is swapped,
    // and only if its type differs, since a swap of equal types would reverse it.
    if (cell.GetTotalType() == TotalType::Free) {
        cell.SetTotalType(type);
    } else if (cell.IsFromCube() && cell.GetTotalType() != type) {
        cell.SwapMeasureResult();
    }
    cell.cubeName = chosen_.cube->name;
    cell.measureName = chosen_.measure->name;
    cell.providerId = chosen_.cube->providerId;
    cell.SetFormat(Format());
    cell.SetDigits(seDigits_.Value());
    cell.totalsInThousand = cbThousands_.IsChecked();
    cell.SetName(eName_.Text());
}

void MeasurePage::SetFormat(FormatKind format) const {
    cmbTotalFormat_.SetItemIndex(static_cast<int>(format));
    // Setting the index from code sends no CBN_SELCHANGE, so the dependent controls are updated
    // here.
    FormatChange();
}

void MeasurePage::FormatChange() const {
    const bool currency = Format() == FormatKind::Currency;
    seDigits_.Enable(HasDigits(Format()));
    cbThousands_.Enable(currency);
    cbThousands_.SetChecked(currency && cbThousands_.IsChecked());
}

void MeasurePage::ResultClick() const {
    // Taking the tick off leaves the format as it is.
    if (cbResult_.IsChecked() && HasMeasure()) {
        SetFormat(chosen_.measure->format);
    }
}

void MeasurePage::SelectMeasure() {
    const auto chosen = ShowMeasureSelector(*model_.catalog, cbResult_.IsChecked());
    // Cancelling, or choosing the same measure again, keeps the format, digits and name that the
    // user has set.
    if (!chosen || chosen->measure == chosen_.measure) {
        return;
    }
    // The owner hears of the cube while chosen_ still holds the previous measure.
    OnMeasureChange(*chosen->cube);
    SetMeasure(*chosen);
    SetFormat(chosen->measure->format);
    if (HasDigits(Format())) {
        seDigits_.SetValue(2);
    }
    // A name that is already there is kept, even if it was proposed for the previous measure.
    if (eName_.Text().empty()) {
        eName_.SetText(ProposeName());
    }
}

void MeasurePage::SetMeasure(CubeMeasure chosen) {
    chosen_ = chosen;
    Item(IDC_CELL_CUBE).SetText(chosen.cube->name);
    Item(IDC_CELL_MEASURE).SetText(chosen.measure->name);
    // The workbook, the cube and the measure's type must all permit results; otherwise the box is
    // both disabled and unticked.
    const bool takesResults =
        HostAllowsWriteBack(model_) && chosen.cube->IsUsable() && !chosen.measure->IsExcludedType();
    cbResult_.Enable(takesResults);
    cbResult_.SetChecked(takesResults && cbResult_.IsChecked());
}

std::wstring MeasurePage::ProposeName() const {
    const std::wstring stem = chosen_.cube->name + L"." + chosen_.measure->name;
    std::wstring name = stem;
    // Tries numbers until a name is free: if "Sales.Amount" and "Sales.Amount (1)" are taken, the
    // result is "Sales.Amount (2)".
    for (int number = 1; model_.GetSingleCells().FindByName(name) != nullptr; ++number) {
        name = stem + L" (" + std::to_wstring(number) + L")";
    }
    return name;
}

}  // namespace qv
