// Comma text: a list of texts on one line. An item in double quotes runs to the closing quote, and two quotes
// inside it stand for one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What a blank outside quotes is.
enum class Blanks { Separate, AreText };

// An empty item between two commas stays; a trailing comma adds nothing.
std::vector<std::wstring> ParseCommaText(std::wstring_view text, Blanks blanks = Blanks::Separate);
std::wstring ToCommaText(const std::vector<std::wstring>& items);

}  // namespace qv
