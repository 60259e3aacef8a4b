// Numbers and dates as the user's locale writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

wchar_t DecimalSeparator();

// At most 15 significant digits and no grouping; scientific ("1E15", "1,5E-7") from 1e15 up and below 0.00001.
std::wstring FloatToText(long double value, wchar_t separator = DecimalSeparator());

// The same digits, in fixed notation whatever the magnitude.
std::wstring FloatToFixedText(long double value, wchar_t separator);

// A finite number with optional sign, separator and exponent, between optional blanks; nothing for any other text.
std::optional<long double> ParseFloat(std::wstring_view text, wchar_t separator = DecimalSeparator());

// The local date and time in the short date and the long time format.
std::wstring NowText();

}  // namespace qv
