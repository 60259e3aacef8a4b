#include "ui/uSingleCellEditor.h"

#include "platform/uMessageLoop.h"
#include "platform/uPageControl.h"
#include "ui/uFiltersPage.h"
#include "ui/uMeasurePage.h"
#include "ui/uSingleCellEditorIds.h"

namespace qv {
namespace {

class TqvSingleCellEditor : public Dialog {
public:
    TqvSingleCellEditor(TSheetInterface& model, HWND owner)
        : Dialog(IDD_CELL_EDITOR, owner), tsMeasure_(Handle(), model), tsFilters_(Handle(), model) {
        SetMinimumSize({450, 250});
        SetAnchor(IDC_EDITOR_PAGES, Anchor::Fill);
        SetAnchor(IDOK, Anchor::BottomRight);
        SetAnchor(IDCANCEL, Anchor::BottomRight);
        pages_.AddPage(L"Мера", tsMeasure_);
        pages_.AddPage(L"Фильтры", tsFilters_);
        Item(IDOK).Enable(false);

        pages_.OnChanging = [this] { return MayLeaveMeasurePage(); };
        pages_.OnChange = [this] {
            if (pages_.PageIndex() == 1) {
                tsFilters_.Activate();
            }
        };
        tsMeasure_.OnMeasureChange = [this](const TCube& cube) {
            tsFilters_.SetCube(cube);
            Item(IDOK).Enable(true);
        };
        OnClick(IDOK, [this] { Confirm(); });
    }

    void Load(const TSheetSingleCell& cell) {
        tsMeasure_.Load(cell);
        // Also without its measure, so that the filters are still there when the user has chosen another.
        if (cell.GetCube() != nullptr) {
            tsFilters_.Load(cell);
        }
        if (tsMeasure_.HasMeasure()) {
            SetText(std::wstring(L"Редактирование показателя - ") +
                    (cell.GetTotalType() == TotalType::Measure ? L"меры" : L"результата"));
            Item(IDOK).Enable(true);
        }
    }

    void Save(TSheetSingleCell& cell) {
        tsMeasure_.Save(cell);
        tsFilters_.Save(cell);
    }

private:
    bool MayLeaveMeasurePage() const {
        if (!tsMeasure_.HasMeasure()) {
            ShowWarning(L"Не выбрана мера");
        }
        return tsMeasure_.HasMeasure();
    }

    void Confirm() {
        if (const std::wstring problem = tsFilters_.FindProblem(); !problem.empty()) {
            ShowError(problem);
        } else if (tsMeasure_.HasMeasure()) {
            EndModal(IDOK);
        }
    }

    MeasurePage tsMeasure_;
    FiltersPage tsFilters_;
    PageControl pages_{Item(IDC_EDITOR_PAGES)};
};

}  // namespace

std::optional<int> EditIndicator(TSheetInterface& model, int index, HWND parent) {
    // The host gets to repaint what the dialog covered before the figure is fetched.
    const Finally repaint(ProcessMessages);
    TSheetSingleCellCollection& cells = model.GetSingleCells();
    TqvSingleCellEditor editor(model, HostWindow(parent));
    if (index < 0) {
        editor.SetText(L"Добавление показателя");
    } else {
        editor.Load(cells.GetItem(index));
    }
    if (editor.ShowModal() != IDOK) {
        return std::nullopt;
    }
    TSheetSingleCell& cell = index < 0 ? cells.Add() : cells.GetItem(index);
    editor.Save(cell);
    return cell.GetIndex();
}

}  // namespace qv
