// Rounding and grouping of the figures that go into a document.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Whether the text is a number under the user's locale.
bool IsNumber(std::wstring_view text);

// Halves go away from zero. A value too large to have that many decimals comes back unchanged.
long double RoundToDecimals(long double value, int digits);

// Pads a number's text, whose separator is a comma, to that many decimals and groups it with no-break spaces.
std::wstring FormatNumberText(std::wstring_view number, int decimals);

}  // namespace qv
