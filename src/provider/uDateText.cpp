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

bool IsEarlierDate(const std::wstring& date, const std::wstring& other) {
    if (date == other || other == L"null") {
        return false;
    }
    const auto left = PartsOf(date);
    const auto right = PartsOf(other);
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (!left[i] || !right[i]) {
            return true;
        }
        if (*left[i] != *right[i]) {
            return *left[i] < *right[i];
        }
    }
    return false;
}

}  // namespace qv
