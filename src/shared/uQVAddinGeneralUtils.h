// Text helpers on which selection expressions, attribute names and stored documents depend.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Takes the text before the first separator, and the separator, off the front; all of it when there is none.
std::wstring CutToken(std::wstring& text, std::wstring_view separator);

void AppendIfNotEmpty(std::wstring& text, std::wstring_view suffix);
void PrependIfNotEmpty(std::wstring_view prefix, std::wstring& text);

std::wstring BoolToText(bool value);
std::wstring WrapInBrackets(std::wstring_view text);
std::wstring WrapInParentheses(std::wstring_view text);
std::wstring WrapInBraces(std::wstring_view text);
// In double quotes, with those inside doubled.
std::wstring QuoteText(std::wstring_view text);

// For a double-quoted literal of a selection expression.
std::wstring EscapeXPathLiteral(std::wstring_view text);
// The attribute under which a "Member" element carries the member property of that name.
std::wstring EncodeAttributeName(std::wstring_view name);
// English worksheet function names become the Russian ones.
std::wstring LocalizeFormulaFunctions(std::wstring_view formula);

}  // namespace qv
