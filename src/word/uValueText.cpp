#include "word/uValueText.h"

#include "platform/uLocale.h"
#include "platform/uText.h"
#include "shared/uNumbers.h"

namespace qv {
namespace {

std::optional<long double> ReadNumber(const TSheetBasicTotal& cell, const std::wstring& value) {
    // The server writes in its own locale. A figure that passed for text would be neither divided nor rounded.
    const bool isRounded = cell.GetFormat() == FormatKind::Currency || cell.GetFormat() == FormatKind::Percent;
    if (isRounded && cell.GetTotalType() != TotalType::Const) {
        return ParseFloat(ReplaceAll(value, L",", L"."), L'.');
    }
    return ParseFloat(value);
}

}  // namespace

ValueText FormatValue(const TSheetBasicTotal& cell, const std::wstring& value) {
    ValueText text{value, L"Значение из базы: отсутствует"};
    if (const auto number = ReadNumber(cell, value)) {
        const long double figure = cell.RoundValue(cell.IsInThousands() ? *number / 1000 : *number);
        text = {FloatToText(figure), L"Значение из базы: " + FloatToText(figure)};
        if (cell.GetFormat() == FormatKind::Currency) {
            text.shown = FormatNumberText(FloatToFixedText(figure, L','), cell.GetDigits());
        }
    } else if (value.empty()) {
        text.shown =
            cell.GetTotalType() == TotalType::Const ? L"Значение отсутствует" : L"Значение отсутствует в базе данных";
    }
    if (cell.GetTotalType() != TotalType::Result) {
        text.comment.clear();
    }
    return text;
}

}  // namespace qv
