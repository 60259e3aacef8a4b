/*
 * Builds and takes apart the small texts from which expressions, attribute names and formulas are
 * made. The escaping and translating functions share one ordered replacement pass, and the quoting
 * and bracketing ones share one wrapper. CutToken and the two functions that add to a text change
 * the caller's string in place, while the others return a new one.
 */
#include "shared/uQVAddinGeneralUtils.h"

#include <initializer_list>
#include <utility>

#include "platform/uText.h"

namespace qv {
namespace {

using Replacement = std::pair<std::wstring_view, std::wstring_view>;

// Each replacement works on the result of those before it, so the order of a list is part of its
// meaning.
std::wstring ReplaceInOrder(std::wstring_view text, std::initializer_list<Replacement> replacements) {
    std::wstring result(text);
    for (const auto& [pattern, replacement] : replacements) {
        result = ReplaceAll(result, pattern, replacement);
    }
    return result;
}

std::wstring Wrap(wchar_t open, std::wstring_view text, wchar_t close) {
    return open + std::wstring(text) + close;
}

}  // namespace

std::wstring CutToken(std::wstring& text, std::wstring_view separator) {
    // An empty separator counts as not found. Searching for it would match at 0 and cut nothing
    // off, and a loop that runs until the text is empty would not end.
    const std::size_t at = separator.empty() ? std::wstring::npos : text.find(separator);
    if (at == std::wstring::npos) {
        // Handing over the rest also empties the text, which ends such a loop: "a$$$b" gives "a"
        // and then "b". A separator at the very end yields no further empty token.
        return std::exchange(text, {});
    }
    std::wstring token = text.substr(0, at);
    text.erase(0, at + separator.size());
    return token;
}

void AppendIfNotEmpty(std::wstring& text, std::wstring_view suffix) {
    if (!text.empty()) {
        text += suffix;
    }
}

void PrependIfNotEmpty(std::wstring_view prefix, std::wstring& text) {
    if (!text.empty()) {
        text.insert(0, prefix);
    }
}

std::wstring BoolToText(bool value) {
    return value ? L"true" : L"false";
}

std::wstring WrapInBrackets(std::wstring_view text) {
    return Wrap(L'[', text, L']');
}

std::wstring WrapInParentheses(std::wstring_view text) {
    return Wrap(L'(', text, L')');
}

std::wstring WrapInBraces(std::wstring_view text) {
    return Wrap(L'{', text, L'}');
}

std::wstring QuoteText(std::wstring_view text) {
    // Inner quotes are doubled before the outer ones are added, so the outer pair stays single:
    // a"b becomes "a""b".
    return Wrap(L'"', ReplaceAll(text, L"\"", L"\"\""), L'"');
}

std::wstring EscapeXPathLiteral(std::wstring_view text) {
    // Backslashes go first. In the other order the backslash put before a quote would itself be
    // doubled, and the quote would end the literal.
    return ReplaceInOrder(text, {{L"\\", L"\\\\"}, {L"\"", L"\\\""}});
}

std::wstring EncodeAttributeName(std::wstring_view name) {
    // An XML attribute name can't hold spaces or parentheses: "Size (kg)" becomes
    // "SizeChar20Char40kgChar41".
    return ReplaceInOrder(name, {{L" ", L"Char20"}, {L"(", L"Char40"}, {L")", L"Char41"}});
}

// The results are Cyrillic, so the later Latin patterns find nothing in them. IF(ISERROR(A1),0,1)
// becomes ЕСЛИ(ЕОШИБКА(A1),0,1); were ISERR replaced first, the OR left of ISERROR would be
// translated by itself.
std::wstring LocalizeFormulaFunctions(std::wstring_view formula) {
    // A name comes before every shorter one that it contains.
    return ReplaceInOrder(formula, {{L"ISLOGICAL", L"ЕЛОГИЧ"},
                                    {L"ISNONTEXT", L"ЕНЕТЕКСТ"},
                                    {L"ISNUMBER", L"ЕЧИСЛО"},
                                    {L"ISBLANK", L"ЕПУСТО"},
                                    {L"ISERROR", L"ЕОШИБКА"},
                                    {L"ISTEXT", L"ЕТЕКСТ"},
                                    {L"ROUND", L"ОКРУГЛ"},
                                    {L"ISERR", L"ЕОШ"},
                                    {L"ISREF", L"ЕССЫЛКА"},
                                    {L"ISNA", L"ЕНД"},
                                    {L"FALSE", L"ЛОЖЬ"},
                                    {L"TRUE", L"ИСТИНА"},
                                    {L"AND", L"И"},
                                    {L"NOT", L"НЕ"},
                                    {L"IF", L"ЕСЛИ"},
                                    {L"OR", L"ИЛИ"}});
}

}  // namespace qv
