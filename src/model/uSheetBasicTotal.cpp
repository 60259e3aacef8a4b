/*
 * Implements what the sheet's totals share: type, number format, rounding, storage as XML and the
 * ties to a cube's measure and to other totals' formulas. A new format or digit count rebuilds the
 * number format from the sheet's separators, while a new type resets the styles. Cube and measure
 * are held by name and looked up in the loaded catalog on each call, so a pointer obtained earlier
 * should not stand in for a new lookup. Dependent totals are likewise found by scanning the sheet
 * each time.
 */
#include "model/uSheetBasicTotal.h"

#include "model/uSheetObjectModel.h"
#include "platform/uText.h"
#include "shared/uNumbers.h"

namespace qv {
namespace {

// The host's style of negative numbers that shows them red, with a minus.
constexpr int kRedMinusFormat = 7;

// The type is part of the element's name in the host. Under a guessed one it would lose its place there.
TotalType ReadTotalType(XmlNode node) {
    const int code = GetNodeAttributeInt(node, L"totaltype");
    // Const serves as the highest valid code, so a type numbered above it would be refused here
    // until this bound is changed.
    if (code < 0 || code > static_cast<int>(TotalType::Const)) {
        throw Error(L"Неизвестный тип показателя: " + std::to_wstring(code));
    }
    return static_cast<TotalType>(code);
}

FormatKind ReadFormat(XmlNode node) {
    const int code = GetNodeAttributeInt(node, L"format");
    // An unknown format falls back to General instead of raising, which leaves the figure without
    // a number format and without rounding.
    return code < 0 || code > static_cast<int>(FormatKind::Number) ? FormatKind::General
                                                                   : static_cast<FormatKind>(code);
}

}  // namespace

void TSheetBasicTotal::SetTotalType(TotalType type) {
    totalType_ = type;
    ResetStyles();
}

std::wstring TSheetBasicTotal::TextForType(const std::array<const wchar_t*, 4>& texts) const {
    // The texts must stand in the order of the type codes; at() raises if the code has no entry.
    return texts.at(static_cast<std::size_t>(totalType_));
}

TConst* TSheetBasicTotal::MakeConst() {
    if (totalType_ != TotalType::Const) {
        return nullptr;
    }
    TConst& constant = GetSheet().GetConsts().Add();
    constant.name = GetCaption();
    constant.isSheetConst = true;
    // The constant belongs to the sheet's collection, so the caller must not delete it.
    return &constant;
}

const TCube* TSheetBasicTotal::GetCube() const {
    const TXMLCatalog* catalog = GetSheet().GetLoadedCatalog();
    return catalog == nullptr ? nullptr : catalog->Cubes().FindCube(cubeName, providerId);
}

const TMeasure* TSheetBasicTotal::GetMeasure() const {
    // Other types give null here even if a measure name is still filled in.
    const TCube* cube = IsFromCube() ? GetCube() : nullptr;
    return cube == nullptr ? nullptr : cube->measures.FindByName(measureName);
}

ValidationResult TSheetBasicTotal::ValidateCubeAndMeasure() const {
    // The cube is tested first because a missing cube also makes GetMeasure return null, and the
    // message would then blame the measure.
    if (GetCube() == nullptr) {
        return ValidationResult::Failure(L" куб \"" + cubeName + L"\" не существует");
    }
    if (GetMeasure() == nullptr) {
        return ValidationResult::Failure(L" мера \"" + measureName + L"\" отсутствует в кубе \"" + cubeName + L"\"");
    }
    return {};
}

void TSheetBasicTotal::SetFormat(FormatKind format) {
    format_ = format;
    numberFormat = GetNumberFormat();
}

void TSheetBasicTotal::SetDigits(int digits) {
    if (digits >= 0 && digits <= kMaxDigits) {
        digits_ = digits;
        numberFormat = GetNumberFormat();
    }
}

std::wstring TSheetBasicTotal::GetNumberFormat() const {
    if (format_ == FormatKind::General) {
        return {};
    }
    if (format_ == FormatKind::Text) {
        return L"@";
    }
    const TSheetInterface& sheet = GetSheet();
    // With 2 digits, a decimal comma and a no-break space between thousands, a plain number gets
    // "# ##0,00" and a percentage "0,00%". With 0 digits the separator is left out too. The
    // no-break space is replaced by an ordinary one.
    const std::wstring decimals = digits_ > 0 ? sheet.decimalSeparator + std::wstring(digits_, L'0') : L"";
    const std::wstring section = ReplaceAll(
        format_ == FormatKind::Percent ? L"0" + decimals + L"%" : L"#" + sheet.thousandSeparator + L"##0" + decimals,
        L"\u00A0", L" ");
    // The part after the semicolon formats negative numbers. Such a section shows no sign of its
    // own accord, so the minus is written out.
    return sheet.negativeFormat == kRedMinusFormat ? section + L";[Красный]-" + section : section;
}

long double TSheetBasicTotal::RoundValue(long double value) const {
    // As a percentage with 1 digit, 0.12345 is rounded to 3 decimals, giving 0.123, which is shown
    // as 12.3%.
    switch (format_) {
        case FormatKind::Currency: return RoundToDecimals(value, digits_);
        // The value is a fraction, and the digits are those of its percentage.
        case FormatKind::Percent: return RoundToDecimals(value, digits_ + 2);
        default: return value;
    }
}

std::vector<TSheetBasicTotal*> TSheetBasicTotal::GetDependentTotals() const {
    std::vector<TSheetBasicTotal*> totals;
    for (TSheetBasicTotal& total : GetSheet().GetTotals()) {
        // A disabled formula does not count, even if it mentions this element's alias.
        if (&total != this && total.typeFormula.isEnabled && total.typeFormula.RefersTo(GetAlias())) {
            totals.push_back(&total);
        }
    }
    return totals;
}

std::wstring TSheetBasicTotal::GetDependentCaptions() const {
    std::vector<std::wstring> captions;
    for (const TSheetBasicTotal* total : GetDependentTotals()) {
        captions.push_back(L"\"" + total->GetCaption() + L"\"");
    }
    return Join(captions, L", ");
}

std::wstring TSheetBasicTotal::GetDependentFormulasWarning() const {
    const std::wstring captions = GetDependentCaptions();
    if (captions.empty()) {
        return {};
    }
    return L"\n\nВНИМАНИЕ! При удалении данного показателя типовые формулы следующих показателей станут "
           L"некорректны:\n" +
           captions + L".";
}

void TSheetBasicTotal::UpdateDependentFormulas() const {
    TSheetInterface& sheet = GetSheet();
    // Positions are refreshed once, ahead of the loop, so that no formula is updated against old
    // ones.
    sheet.headings.UpdatePositions(sheet.hostSheet);
    for (TSheetBasicTotal* total : GetDependentTotals()) {
        sheet.UpdateTypeFormula(*total);
    }
}

void TSheetBasicTotal::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    // First, so that the stored styles are laid over those of the type.
    SetTotalType(ReadTotalType(node));
    TSheetElement::ReadXml(node);
    caption = GetChildText(node, L"caption");
    cubeName = GetChildText(node, L"cubename");
    measureName = GetChildText(node, L"measurename");
    format_ = ReadFormat(node);
    // Stored digits are clamped, unlike in SetDigits: 15 becomes 12 here but would be ignored
    // there. A missing attribute means 1.
    digits_ = std::clamp(GetNodeAttributeInt(node, L"digits", 1), 0, kMaxDigits);
    typeFormula.ReadXml(node.child(L"typeformula"));
}

void TSheetBasicTotal::WriteXml(XmlNode node) {
    TSheetElement::WriteXml(node);
    SetNodeAttributeInt(node, L"totaltype", static_cast<int>(totalType_));
    SetNodeAttributeInt(node, L"format", static_cast<int>(format_));
    SetNodeAttributeInt(node, L"digits", digits_);
    SetChildText(node, L"caption", caption);
    // Names left over from an earlier type are not stored, so they are gone after the next
    // reading.
    if (IsFromCube()) {
        SetChildText(node, L"cubename", cubeName);
        SetChildText(node, L"measurename", measureName);
    }
    typeFormula.WriteXml(AppendChildElement(node, L"typeformula"));
}

}  // namespace qv
