#include "provider/uDateText.h"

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
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (!left[i] || !right[i]) {
            return -1;
        }
        if (left[i] != right[i]) {
            return left[i] < right[i] ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace qv
