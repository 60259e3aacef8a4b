// What the standard library lacks for wide text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Without the blanks and control characters at both ends.
std::wstring Trim(std::wstring_view text);

std::wstring ToUpper(std::wstring_view text);
std::wstring ToLower(std::wstring_view text);
bool EqualsIgnoringCase(std::wstring_view left, std::wstring_view right);

inline bool Contains(std::wstring_view text, std::wstring_view part) {
    return text.find(part) != std::wstring_view::npos;
}

// Every occurrence, case-sensitive. An empty pattern replaces nothing.
std::wstring ReplaceAll(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement);

// Every occurrence that stands alone: no letter or digit comes just before or after it. An empty pattern replaces
// nothing.
std::wstring ReplaceStandalone(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement);

// With a line feed for each line break, be it CR LF, LF CR, CR or LF.
std::wstring NormalizeLineBreaks(std::wstring_view text);

std::wstring Join(const std::vector<std::wstring>& parts, std::wstring_view separator);

// A decimal integer with an optional sign, after optional blanks; nothing for any other text or one out of range.
std::optional<int> ParseInt(std::wstring_view text);

}  // namespace qv
