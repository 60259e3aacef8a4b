// Small member lists, written in one line.
#pragma once

#include <string>
#include <string_view>

#include "shared/uMemberList.h"

namespace qv::test {

// A list from a sketch such as "A+1(B+ C-)": a letter is a member, "+" and "-" are its check, a digit is its
// influence, and parentheses hold its children. `levels` has one state for each level. The levels are named "a", "b"
// and so on.
XmlDocument List(std::wstring_view sketch, std::wstring_view levels = L"111");
std::wstring Sketch(const XmlDocument& list);

}  // namespace qv::test
