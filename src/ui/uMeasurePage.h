// The indicator editor's page "Мера": the name, the measure and the output format.
#pragma once

#include <functional>
#include <memory>

#include "model/uSheetObjectModel.h"
#include "platform/uDialog.h"
#include "ui/AddinMeasuresTree.h"

namespace qv {

class MeasurePage : public Form {
public:
    // It starts as for a new indicator.
    MeasurePage(HWND parent, TSheetInterface& model);

    // Tells the user when the catalog lacks the indicator's cube or measure, and then has no measure.
    void Load(const TSheetSingleCell& cell);
    void Save(TSheetSingleCell& cell) const;

    bool HasMeasure() const { return chosen_.measure != nullptr; }

    // The user has chosen another measure.
    std::function<void(const TCube&)> OnMeasureChange;

private:
    FormatKind Format() const { return static_cast<FormatKind>(cmbTotalFormat_.ItemIndex()); }
    void SetFormat(FormatKind format) const;
    void FormatChange() const;
    void ResultClick() const;
    void SelectMeasure();
    void SetMeasure(CubeMeasure chosen);
    std::wstring ProposeName() const;

    TSheetInterface& model_;
    CubeMeasure chosen_{};
    Edit eName_;
    CheckBox cbResult_;
    ComboBox cmbTotalFormat_;
    SpinEdit seDigits_;
    CheckBox cbThousands_;
    std::unique_ptr<std::remove_pointer_t<HFONT>, decltype(&DeleteObject)> boldFont_;
};

}  // namespace qv
