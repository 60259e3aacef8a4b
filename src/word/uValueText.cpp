#include "word/uValueText.h"

#include "platform/uLocale.h"
#include "platform/uText.h"
#include "shared/uNumbers.h"

namespace qv {
namespace {

constexpr const wchar_t* kFromDatabase = L"Значение из базы: ";

// The server writes in its own locale.
std::optional<long double> ReadServerNumber(const std::wstring& value) {
    return ParseFloat(ReplaceAll(value, L",", L"."), L'.');
}

std::optional<long double> ReadNumber(const TSheetBasicTotal& cell, const std::wstring& value) {
    // A figure that passed for text would be neither divided nor rounded.
    const bool isRounded = cell.GetFormat() == FormatKind::Currency || cell.GetFormat() == FormatKind::Percent;
    return isRounded && cell.GetTotalType() != TotalType::Const ? ReadServerNumber(value) : ParseFloat(value);
}

}  // namespace

ValueText FormatValue(const TSheetBasicTotal& cell, const std::wstring& value) {
    const ExtendedPrecision precision;
    // A figure that is placed as the server wrote it is not missing for that.
    ValueText text{value, kFromDatabase + (ReadServerNumber(value) ? value : L"отсутствует")};
    if (const auto number = ReadNumber(cell, value)) {
        const long double figure = cell.RoundValue(cell.IsInThousands() ? *number / 1000 : *number);
        text = {FloatToText(figure), kFromDatabase + FloatToText(figure)};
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
