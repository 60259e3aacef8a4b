#include "platform/uLocale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/uText.h"
#include "platform/uWin32.h"

namespace qv {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kSmallestFixedExponent = -5;

// A number as sign × d.ddd × 10^exponent, without trailing zeros.
struct Decimal {
    std::wstring sign;
    std::wstring digits;
    int exponent = 0;
};

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

Decimal ToDecimal(long double value) {
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*Le", kSignificantDigits - 1, std::fabs(value));
    const std::string_view text = buffer.data();
    const std::size_t mark = text.find('e');

    Decimal decimal{value < 0 ? L"-" : L"", L"", std::atoi(&buffer[mark + 1])};
    std::ranges::copy_if(text.substr(0, mark), std::back_inserter(decimal.digits), IsDigit);
    decimal.digits.resize(std::max<std::size_t>(decimal.digits.find_last_not_of(L'0') + 1, 1));
    return decimal;
}

std::wstring FixedText(Decimal decimal, wchar_t separator) {
    std::wstring& digits = decimal.digits;
    const auto whole = static_cast<std::size_t>(std::max(decimal.exponent, 0)) + 1;
    digits.insert(0, std::max(-decimal.exponent, 0), L'0');
    if (digits.size() > whole) {
        digits.insert(whole, 1, separator);
    } else {
        digits.resize(whole, L'0');
    }
    return decimal.sign + digits;
}

std::wstring NonFiniteText(long double value) {
    if (std::isnan(value)) {
        return L"NAN";
    }
    return value < 0 ? L"-INF" : L"INF";
}

}  // namespace

wchar_t DecimalSeparator() {
    std::array<wchar_t, 8> text{};
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text.data(), text.size()) > 1 ? text[0] : L'.';
}

std::wstring FloatToText(long double value, wchar_t separator) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    const Decimal decimal = ToDecimal(value);
    if (decimal.exponent >= kSmallestFixedExponent && decimal.exponent < kSignificantDigits) {
        return FixedText(decimal, separator);
    }
    return FixedText({decimal.sign, decimal.digits, 0}, separator) + L'E' + std::to_wstring(decimal.exponent);
}

std::wstring FloatToFixedText(long double value, wchar_t separator) {
    return std::isfinite(value) ? FixedText(ToDecimal(value), separator) : NonFiniteText(value);
}

std::optional<long double> ParseFloat(std::wstring_view text, wchar_t separator) {
    const std::wstring trimmed = Trim(text);
    const std::size_t mark = trimmed.find_first_of(L"eE");
    const auto exponent = mark == std::wstring::npos ? 0 : ParseInt(trimmed.substr(mark + 1));
    std::wstring_view mantissa = std::wstring_view(trimmed).substr(0, mark);
    const bool negative = mantissa.starts_with(L'-');
    if (negative || mantissa.starts_with(L'+')) {
        mantissa.remove_prefix(1);
    }

    // The separator becomes a part of the exponent: the C library's own separator is the host's to change.
    std::string digits;
    long long scale = 0;
    for (bool inFraction = false; const wchar_t c : mantissa) {
        if (IsDigit(c)) {
            digits += static_cast<char>(c);
            scale += inFraction ? 1 : 0;
        } else if (c == separator && !inFraction) {
            inFraction = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty() || !exponent || Contains(trimmed, L" ")) {
        return std::nullopt;
    }
    const long double value = std::strtold((digits + 'e' + std::to_string(*exponent - scale)).c_str(), nullptr);
    return std::isfinite(value) ? std::optional(negative ? -value : value) : std::nullopt;
}

std::wstring NowText() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    std::array<wchar_t, 80> date{};
    std::array<wchar_t, 80> time{};
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date.data(), date.size());
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, time.data(), time.size());
    return std::wstring(date.data()) + L' ' + time.data();
}

}  // namespace qv
