// Between wide text and the bytes of files and of the wire.
#pragma once

#include <string>
#include <string_view>

namespace qv {

inline constexpr unsigned kWindows1251 = 1251;

// A character that the code page lacks becomes "?", never a similar one.
std::string Encode(std::wstring_view text, unsigned codePage);
std::wstring Decode(std::string_view bytes, unsigned codePage);

// Whether every character survives Encode.
bool CanEncode(std::wstring_view text, unsigned codePage);

}  // namespace qv
