// The versions, and the action tags that controls carry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline std::wstring GetAddinVersion() {
    return L"2.3.3";
}

// Stamped into documents; it moves only when their stored form does.
inline std::wstring GetDocumentModelVersion() {
    return L"2.3.3";
}

inline constexpr std::wstring_view TagMarker = L"norvel\u00A4";

struct ActionTag {
    std::wstring data;
    std::wstring name;
};

std::wstring MakeTag(std::wstring_view data, std::wstring_view name);
bool IsTag(std::wstring_view text);
// Nothing for a text that is no tag.
std::optional<ActionTag> ParseTag(std::wstring_view text);

}  // namespace qv
