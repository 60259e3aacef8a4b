// An element that shows a figure: an indicator or a table total.
#pragma once

#include <string>
#include <vector>

#include "model/uSheetElement.h"
#include "model/uTypeFormula.h"
#include "model/uXMLCatalog.h"

namespace qv {

class TConst;

class TSheetBasicTotal : public TSheetElement {
public:
    static constexpr int kMaxDigits = 12;

    TotalType GetTotalType() const { return totalType_; }
    // Also resets the styles to those of the type.
    void SetTotalType(TotalType type);
    // A measure or a calculation result.
    bool IsFromCube() const { return totalType_ == TotalType::Measure || totalType_ == TotalType::Result; }
    // Turns a result into a measure and anything else into a result, and gives the text for the history.
    virtual std::wstring SwapMeasureResult() = 0;
    // Adds a constant named after this element to the sheet; null unless the element is of that type.
    virtual TConst* MakeConst();

    // Null without a loaded catalog, and when that lacks them.
    const TCube* GetCube() const;
    const TMeasure* GetMeasure() const;

    FormatKind GetFormat() const { return format_; }
    void SetFormat(FormatKind format);
    int GetDigits() const { return digits_; }
    // A value outside 0..kMaxDigits changes nothing.
    void SetDigits(int digits);
    // The worksheet number format for the format and the digits.
    std::wstring GetNumberFormat() const;
    long double RoundValue(long double value) const;
    virtual bool IsInThousands() const = 0;
    virtual bool IsInThousandsAlt() const { return IsInThousands(); }

    // The other totals whose enabled type formula refers to this element.
    std::vector<TSheetBasicTotal*> GetDependentTotals() const;
    // Tells the sheet of each of them that this element moved or went away.
    void UpdateDependentFormulas() const;

    std::wstring GetCaption() const override { return caption; }
    // A type that does not exist raises.
    void ReadXml(XmlNode node) override;
    void WriteXml(XmlNode node) override;

    std::wstring caption;
    std::wstring cubeName;
    std::wstring measureName;
    // For the worksheet host. SetFormat and SetDigits recompute it; reading does not.
    std::wstring numberFormat;
    std::wstring emptyValueSymbol;
    TTypeFormula typeFormula;
    std::wstring userExcelName;

protected:
    explicit TSheetBasicTotal(TSheetCollection& owner) : TSheetElement(owner) {}

    ValidationResult ValidateCubeAndMeasure() const;
    // The one of four texts that belongs to the total type.
    std::wstring TextForType(const std::array<const wchar_t*, 4>& texts) const;
    // The captions of GetDependentTotals, each in double quotes, joined by ", ".
    std::wstring GetDependentCaptions() const;
    // What a delete prompt adds when formulas depend on this element; empty when none does.
    std::wstring GetDependentFormulasWarning() const;

private:
    TotalType totalType_ = TotalType::Free;
    FormatKind format_ = FormatKind::General;
    int digits_ = 0;
};

}  // namespace qv
