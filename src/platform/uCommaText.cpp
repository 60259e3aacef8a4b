#include "platform/uCommaText.h"

#include <algorithm>

#include "platform/uText.h"

namespace qv {
namespace {

// Takes a quoted item, with its quotes, off the front of the text.
std::wstring TakeQuoted(std::wstring_view& text) {
    std::wstring item;
    for (text.remove_prefix(1); !text.empty(); text.remove_prefix(1)) {
        if (text.front() == L'"') {
            text.remove_prefix(1);
            if (!text.starts_with(L'"')) {
                break;
            }
        }
        item += text.front();
    }
    return item;
}

template <class Predicate>
std::wstring_view TakeWhile(std::wstring_view& text, Predicate belongs) {
    const std::wstring_view taken(text.begin(), std::ranges::find_if_not(text, belongs));
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

std::vector<std::wstring> ParseCommaText(std::wstring_view text, Blanks blanks) {
    const auto isSpace = [blanks](wchar_t c) { return c < L' ' || (c == L' ' && blanks == Blanks::Separate); };
    const auto isPlain = [&](wchar_t c) { return c != L',' && !isSpace(c); };

    std::vector<std::wstring> items;
    for (TakeWhile(text, isSpace); !text.empty(); TakeWhile(text, isSpace)) {
        items.push_back(text.front() == L'"' ? TakeQuoted(text) : std::wstring(TakeWhile(text, isPlain)));
        TakeWhile(text, isSpace);
        if (text.starts_with(L',')) {
            text.remove_prefix(1);
        }
    }
    return items;
}

std::wstring ToCommaText(const std::vector<std::wstring>& items) {
    const auto isSpecial = [](wchar_t c) { return c <= L' ' || c == L',' || c == L'"'; };
    std::vector<std::wstring> written;
    for (const std::wstring& item : items) {
        const bool quoted = item.empty() || std::ranges::any_of(item, isSpecial);
        written.push_back(quoted ? L'"' + ReplaceAll(item, L"\"", L"\"\"") + L'"' : item);
    }
    return Join(written, L",");
}

}  // namespace qv
