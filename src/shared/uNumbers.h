// Rounding and grouping of the figures that go into a document.
#pragma once

#include <cfenv>
#include <string>
#include <string_view>

namespace qv {

// Whether the text is a number under the user's locale.
bool IsNumber(std::wstring_view text);

// Windows starts a thread with the processor rounding every result to a double, and a DLL inherits that. While one of
// these lives a long double has all its digits; the host then gets its own setting back.
class [[nodiscard]] ExtendedPrecision {
public:
    ExtendedPrecision() {
        std::fegetenv(&host_);
        std::fesetenv(FE_PC64_ENV);
    }
    ExtendedPrecision(const ExtendedPrecision&) = delete;
    ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;
    ~ExtendedPrecision() { std::fesetenv(&host_); }

private:
    std::fenv_t host_{};
};

// Halves go away from zero, provided that the value is worked out and rounded under an ExtendedPrecision.
// A value too large to have that many decimals comes back unchanged.
long double RoundToDecimals(long double value, int digits);

// Pads a number's text, whose separator is a comma, to that many decimals and groups it with no-break spaces.
std::wstring FormatNumberText(std::wstring_view number, int decimals);

}  // namespace qv
