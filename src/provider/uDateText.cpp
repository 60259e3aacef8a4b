#include "provider/uDateText.h"

#include <algorithm>
#include <array>

#include "platform/uText.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

// From the year down to the second.
std::array<std::optional<int>, 6> PartsOf(std::wstring text) {
    const auto cut = [&](const wchar_t* separator) { return ParseInt(CutToken(text, separator)); };
    const auto day = cut(L".");
    const auto month = cut(L".");
    return {cut(L" "), month, day, cut(L":"), cut(L":"), ParseInt(text)};
}

}  // namespace

int CompareDateTimeText(const std::wstring& date, const std::wstring& other) {
    if (date == other) {
        return 0;
    }
    if (other == L"null") {
        return 1;
    }
    const auto left = PartsOf(date);
    const auto right = PartsOf(other);
    // A damaged part anywhere puts the date in doubt, even after an earlier part that differs.
    const auto whole = [](const auto& parts) {
        return std::ranges::all_of(parts, [](auto part) { return part.has_value(); });
    };
    if (!whole(left) || !whole(right)) {
        return -1;
    }
    const auto [ours, theirs] = std::ranges::mismatch(left, right);
    return ours == left.end() ? 0 : *ours < *theirs ? -1 : 1;
}

}  // namespace qv
