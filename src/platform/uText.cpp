#include "platform/uText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/uWin32.h"

namespace qv {

std::wstring Trim(std::wstring_view text) {
    while (!text.empty() && text.front() <= L' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() <= L' ') {
        text.remove_suffix(1);
    }
    return std::wstring(text);
}

std::wstring ToUpper(std::wstring_view text) {
    std::wstring result(text);
    CharUpperBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::wstring ToLower(std::wstring_view text) {
    std::wstring result(text);
    CharLowerBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

bool EqualsIgnoringCase(std::wstring_view left, std::wstring_view right) {
    return left.size() == right.size() && ToUpper(left) == ToUpper(right);
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement) {
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t at = 0; !pattern.empty() && (at = text.find(pattern)) != std::wstring_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + pattern.size());
    }
    result.append(text);
    return result;
}

std::wstring ReplaceStandalone(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement) {
    const auto isWordCharacter = [text](std::size_t at) { return at < text.size() && IsCharAlphaNumericW(text[at]); };
    std::wstring result;
    std::size_t copied = 0;
    for (std::size_t at = 0; !pattern.empty() && (at = text.find(pattern, at)) != std::wstring_view::npos;) {
        const std::size_t end = at + pattern.size();
        if ((at > 0 && isWordCharacter(at - 1)) || isWordCharacter(end)) {
            ++at;
            continue;
        }
        result.append(text.substr(copied, at - copied)).append(replacement);
        at = copied = end;
    }
    result.append(text.substr(copied));
    return result;
}

std::wstring NormalizeLineBreaks(std::wstring_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, L"\r\n", L"\n"), L"\n\r", L"\n"), L"\r", L"\n");
}

std::wstring Join(const std::vector<std::wstring>& parts, std::wstring_view separator) {
    std::wstring result;
    for (std::wstring_view before; const std::wstring& part : parts) {
        result.append(before).append(part);
        before = separator;
    }
    return result;
}

std::optional<int> ParseInt(std::wstring_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) {
        text.remove_prefix(1);
    }
    const std::int64_t largest = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
    std::int64_t value = 0;
    for (const wchar_t digit : text) {
        value = value * 10 + (digit - L'0');
        if (digit < L'0' || digit > L'9' || value > largest) {
            return std::nullopt;
        }
    }
    return text.empty() ? std::nullopt : std::optional(static_cast<int>(negative ? -value : value));
}

}  // namespace qv
