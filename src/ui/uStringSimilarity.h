#pragma once

#include <string_view>

namespace qv {

// In percent: how many of the pieces of either text, of 1 to `longest` characters, occur in the other.
// Letter case and blanks at the ends do not count.
int StringSimilarity(std::wstring_view first, std::wstring_view second, int longest);

}  // namespace qv
