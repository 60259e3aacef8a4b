/*
 * Rounds figures by counting them in units of the last wanted decimal, and lays out number texts
 * by cutting them at the comma, padding the fraction and grouping the whole part.
 */
#include "shared/uNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/uLocale.h"
#include "platform/uText.h"

namespace qv {

bool IsNumber(std::wstring_view text) {
    return ParseFloat(text).has_value();
}

long double RoundToDecimals(long double value, int digits) {
    constexpr long double kHalf = 0.5L + 1845 * 0x1p-64L;
    const long double step = std::pow(10.0L, static_cast<long double>(-digits));
    const long double steps = std::fabs(value / step);
    // The count must fit a long long. Written as a negation, the test also turns away a NaN.
    if (!(steps + 1 < 0x1p63L)) {
        return value;
    }
    // A decimal half such as 1234,565 has no exact binary form, and the error of its quotient grows with the value.
    const long double slack = std::min(steps * 4 * std::numeric_limits<long double>::epsilon(), 0.01L);
    // The cast cuts off the fraction, so adding the half first does the rounding: 1234,565 with 2
    // digits is 123456,5 steps, which becomes 123457 and then 1234,57.
    const auto whole = static_cast<long long>(steps + kHalf + slack);
    return static_cast<long double>(value < 0 ? -whole : whole) * step;
}

std::wstring FormatNumberText(std::wstring_view number, int decimals) {
    if (Trim(number).empty()) {
        return {};
    }
    const std::size_t found = number.find(L',');
    const bool hasComma = found != std::wstring_view::npos && found > 0;
    std::wstring whole(hasComma ? number.substr(0, found) : number);
    std::wstring fraction(hasComma ? number.substr(found) : L"");
    if (decimals > 0) {
        // The fraction includes its comma, hence the extra place: ",5" with 3 decimals becomes
        // ",500". A longer fraction is not cut.
        fraction.resize(std::max<std::size_t>(fraction.size(), decimals + 1), L'0');
        fraction.front() = L',';
    }

    const int firstDigit = whole.starts_with(L'-') ? 1 : 0;
    // Working from the right keeps the positions still to come valid. "1234567" gets its spaces at
    // 4 and then 1, while "-123" gets none after the sign.
    for (int at = static_cast<int>(whole.size()) - 3; at > firstDigit; at -= 3) {
        whole.insert(at, 1, L'\u00A0');
    }
    return whole + fraction;
}

}  // namespace qv
