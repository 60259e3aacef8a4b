// How names go into MDX, so that none of them can change a query.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// In square brackets, with each "]" inside doubled.
std::wstring MdxName(std::wstring_view name);
// In single quotes, with those inside doubled.
std::wstring MdxQuoted(std::wstring_view expression);

}  // namespace qv
